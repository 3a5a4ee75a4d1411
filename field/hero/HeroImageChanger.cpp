/*
 * Turns the stick's direction into a facing, steps the walk frames and poses the weapon. Update
 * plays the frame events first and LateUpdate reads the stick afterwards, so on a turn the weapon
 * changes at once and the character's picture follows at the next frame event. Both sides share
 * stateNumber, which is the facing and also the offset of its three pictures in the list of
 * twelve. Revive runs apart from this, with a blink tween that ends the invincibility.
 */
#include "field/hero/HeroImageChanger.h"

#include <cmath>

#include "core/ui/CommonCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"

namespace game {

// With length 0.6, time 0.55 and dt 0.1, an event at 0 has k = 1 and falls at 0.6, inside [0.55,
// 0.65), so it fires once and the time wraps to 0.05. A step longer than the clip fires the same
// event several times. A length or dt of zero or less fires nothing and leaves the time alone.
int WalkAnimation::Advance(float dt) {
    if (!(length > 0.0f) || !(dt > 0.0f)) return 0;
    // Events in [time, time + dt), counted over the loops the step crosses.
    const float from = time_;
    const float to = time_ + dt;
    int fired = 0;
    for (float e : events) {
        // The first occurrence of e at or after from.
        float k = std::ceil((from - e) / length);
        for (float t = e + k * length; t < to; t += length) {
            // Rounding in e + k * length can land just below from; such an event belongs to the
            // previous step.
            if (t >= from) ++fired;
        }
    }
    time_ = std::fmod(to, length);
    return fired;
}

namespace {

struct PoseRow {
    int state;
    int angle;
    int order;
    int posIndex;
};
// Facing: down, left, right, up.
constexpr PoseRow kPoses[4] = {{0, -224, 0, 0}, {3, -315, 0, 1}, {6, -134, 2, 2}, {9, -45, 0, 3}};

}  // namespace

// Read from the transform, so it includes the wobble added since the pose was set.
float HeroImageChanger::bukiAngle() const {
    engine::SpriteRenderer* b = bukiImage.Get();
    return b ? b->gameObject()->transform().localRotation() : 0.0f;
}

void HeroImageChanger::Update() {
    const int n = anim.Advance(engine::Time::deltaTime());
    for (int i = 0; i < n; ++i) Changer();
}

void HeroImageChanger::LateUpdate() { ImageUpdate(); }

void HeroImageChanger::OnDestroy() {
    if (blink_) blink_->Kill();
}

// The scale is applied only here, so a later change of pixelsPerUnit needs a reload. The picture
// on screen stays until the next Changer.
void HeroImageChanger::LoadFrames(const std::string& path) {
    charaImageList = engine::SpriteLibrary::LoadAll(path);
    for (auto& s : charaImageList) {
        if (s) s->pixelsPerUnit = pixelsPerUnit;
    }
}

// The weapon reset must come last, since ImageUpdate may pose it. It leaves stateNumber alone; the
// next ImageUpdate with the stick pushed restores the facing's pose.
void HeroImageChanger::SetCharacterImage(const std::string& imagePass) {
    LoadFrames(imagePass);
    ImageUpdate();
    ChangeBukiImage(-134, 0, 0);
}

void HeroImageChanger::Pose(int facing) {
    for (const PoseRow& p : kPoses) {
        if (p.state == facing) {
            stateNumber = p.state;
            ChangeBukiImage(p.angle, p.order, p.posIndex);
            return;
        }
    }
}

// The larger axis wins and a tie goes to the vertical: (0.5, 0.5) faces up. A centred stick keeps
// the last facing. While the stick is pushed the pose is set again on each call, which also puts
// the weapon back to its base angle.
void HeroImageChanger::ImageUpdate() {
    if (CommonCanvas::isSomeThingPanelOpen()) return;
    float x = 0.0f, y = 0.0f;
    if (FloatingJoystick* j = Hero::Joystick()) {
        x = j->horizontal();
        y = j->vertical();
    }
    const int before = stateNumber;
    if (std::fabs(x) > std::fabs(y)) {
        if (x > 0.0f) Pose(kRight);
        else if (x < 0.0f) Pose(kLeft);
    } else if (y > 0.0f) {
        Pose(kUp);
    } else if (y < 0.0f) {
        Pose(kDown);
    }
    if (stateNumber != before) {
        // Jumps to the clip's end, where an event at 0 is due again, so the new facing's picture
        // comes with the next advance.
        anim.Play(1.0f);
        ++animRestarts_;
    }
}

void HeroImageChanger::ChangeBukiImage(int addRotate, int orderNum, int posListNum) {
    bukiOrder_ = orderNum;
    bukiPosIndex_ = posListNum;
    engine::SpriteRenderer* b = bukiImage.Get();
    if (!b) return;
    engine::Transform& t = b->gameObject()->transform();
    t.SetLocalRotation(static_cast<float>(addRotate));
    // With the base at 101, order 0 draws at 100, behind the character, and order 2 at 102, in
    // front.
    b->sortingOrder = baseSortingOrder - 1 + orderNum;
    engine::Vector2 p{};
    if (posListNum >= 0 && posListNum < static_cast<int>(bukiPosList.size())) p = bukiPosList[static_cast<size_t>(posListNum)];
    t.SetLocalPosition({p.x, p.y, 0.0f});
}

// Facing right (6) runs through pictures 7, 6, 7, 8. A missing picture keeps the old one on
// screen, but the cycle still moves on.
void HeroImageChanger::Changer() {
    const int index = stateNumber + intList[static_cast<size_t>(spriteNum)];
    if (engine::SpriteRenderer* c = charaImage.Get()) {
        if (index >= 0 && index < static_cast<int>(charaImageList.size()) && charaImageList[static_cast<size_t>(index)]) {
            c->sprite = charaImageList[static_cast<size_t>(index)];
        }
    }
    spriteNum = (spriteNum + 1) % 4;
    RotateSprite();
}

void HeroImageChanger::RotateSprite() {
    if (engine::SpriteRenderer* b = bukiImage.Get()) {
        engine::Transform& t = b->gameObject()->transform();
        t.SetLocalRotation(t.localRotation() + (rotateClockwise ? 5.0f : -5.0f));
    }
    rotateClockwise = !rotateClockwise;
}

void HeroImageChanger::ChangeSkin(int skinNum) { LoadFrames("Hero/hero_" + std::to_string(skinNum)); }

void HeroImageChanger::PositionInit() {
    if (engine::SpriteRenderer* c = charaImage.Get()) c->gameObject()->transform().SetLocalPosition({0, 0, 0});
    if (Hero* h = Hero::Instance()) {
        if (engine::GameObject* p = h->imageParent.Get()) p->transform().SetLocalPosition({0.5f, 0.63f, 0.0f});
    }
}

engine::SpritePtr HeroImageChanger::GetCurrentHeroImage() const {
    return charaImageList.size() > 1 ? charaImageList[1] : nullptr;
}

void HeroImageChanger::SetState0() { Pose(kDown); }

// Invincibility is kept twice, here and as the hero's isMuteki; the end of the blink clears both.
void HeroImageChanger::Revive() {
    Hero* hero = Hero::Instance();
    if (hero) {
        if (HeroStatusManager* s = hero->heroStatusManager.Get()) s->SetHpInit();
        hero->isMuteki = true;
    }
    isInvincible = true;
    engine::SpriteRenderer* c = charaImage.Get();
    if (!c) return;
    c->color.a = 1.0f;
    // An older blink left running would fight over the alpha, and its completion would end the new
    // invincibility early.
    if (blink_) blink_->Kill();
    // 2.0 / 0.08 gives 25 fades. An odd number of yoyo loops ends at alpha 0, which is why the
    // completion sets it back to 1.
    const int loops = static_cast<int>(invincibleDuration / blinkInterval);
    engine::Ref<HeroImageChanger> self(this);
    blink_ = engine::Tweens::Fade(c, 0.0f, blinkInterval)->SetLoops(loops, engine::LoopType::Yoyo)->OnComplete([self] {
        HeroImageChanger* me = self.Get();
        if (!me) return;
        me->isInvincible = false;
        if (engine::SpriteRenderer* r = me->charaImage.Get()) r->color.a = 1.0f;
        if (Hero::Instance()) Hero::Instance()->isMuteki = false;
    });
}

}  // namespace game
