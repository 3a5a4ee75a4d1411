/*
 * Turns an NPC towards the hero on contact, steps its walk cycle and turns it back after the talk.
 * Awake settles the sheet and the facing at rest; after that the contact, the talk watch and
 * Changer work on stateNumber, the index of a facing's first picture in the sheet. Update watches
 * the talk before it advances the pictures, so a turn back can show in the same frame.
 */
#include "field/npc/NPC.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/npc/NpcTalk.h"

namespace game {

float NPC::GetAim(engine::Vector2 p1, engine::Vector2 p2) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    return std::atan2(dy, dx) * 57.29578f;
}

int NPC::FacingForAngle(float a) {
    // With 0 to the right, a hero straight below (dx 0, dy -2) gives -90 and so facing 0; two
    // equal points give 0 and so facing 6.
    if (a > -135.0f && a < -45.0f) return 0;
    if (a <= -135.0f || a >= 135.0f) return 3;
    if (a > 45.0f && a < 135.0f) return 9;
    return 6;
}

std::string NPC::SheetName(const std::string& name) {
    if (name.empty()) return DEFAULT_IMAGE;
    if (engine::SpriteLibrary::LoadAll(IMAGE_PASS_NAME + name).size() < SHEET_SIZE) {
        spdlog::warn("NPC: the sheet \"{}\" has fewer than {} pictures; using \"{}\"", name, SHEET_SIZE, DEFAULT_IMAGE);
        return DEFAULT_IMAGE;
    }
    return name;
}

int NPC::ValidFacing(int state) {
    if (state == 0 || state == 3 || state == 6 || state == 9) return state;
    spdlog::warn("NPC: facing {} is not one of 0, 3, 6, 9; using 0", state);
    return 0;
}

void NPC::Awake() {
    if (engine::Transform* t = transform().Find("NPCImage")) sp = t->gameObject()->GetComponent<engine::SpriteRenderer>();
    npcImageName = SheetName(npcImageName);
    charaImageList = engine::SpriteLibrary::LoadAll(IMAGE_PASS_NAME + npcImageName);
    // The sheet is indexed up to 11 below: a short default sheet shows nothing.
    if (charaImageList.size() < SHEET_SIZE) charaImageList.clear();
    for (const engine::SpritePtr& s : charaImageList)
        if (s) s->pixelsPerUnit = PIXELS_PER_UNIT;
    defaultStateNumber = ValidFacing(defaultStateNumber);
    stateNumber = defaultStateNumber;
    Changer();
}

void NPC::Update() {
    WatchTalk();
    changeTimer_ += engine::Time::deltaTime();
    if (changeTimer_ < CHANGE_INTERVAL) return;
    // Subtracting keeps the overshoot: a timer at 0.27 goes on from 0.02, so uneven frames do not
    // slow the cycle.
    changeTimer_ -= CHANGE_INTERVAL;
    Changer();
}

void NPC::OnCollisionEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Hero")) return;
    const engine::Vector3 me = transform().position();
    const engine::Vector3 hero = other->gameObject()->transform().position();
    stateNumber = FacingForAngle(GetAim({me.x, me.y}, {hero.x, hero.y}));
    facingHero_ = true;
    // Read before HitedHero: a talk already open counts as seen, one opened by HitedHero is
    // noticed by WatchTalk.
    talkSeen_ = npc::TalkOpen();
    facingSeconds_ = 0.0f;
    HitedHero();
}

void NPC::WatchTalk() {
    if (!facingHero_) return;
    if (npc::TalkOpen()) {
        talkSeen_ = true;
        return;
    }
    if (talkSeen_) {
        facingHero_ = false;
        TalkCallBack();
        return;
    }
    facingSeconds_ += engine::Time::deltaTime();
    if (facingSeconds_ >= NO_TALK_SECONDS) {
        facingHero_ = false;
        StateInit();
    }
}

void NPC::Changer() {
    // With stateNumber 3 the cycle shows 4, 3, 4, 5. A negative sum becomes a huge index and fails
    // the bounds check.
    const size_t index = static_cast<size_t>(stateNumber + intList[static_cast<size_t>(spriteNum)]);
    if (engine::SpriteRenderer* r = sp.Get(); r && index < charaImageList.size()) r->sprite = charaImageList[index];
    spriteNum = spriteNum + 1 > 3 ? 0 : spriteNum + 1;
}

}  // namespace game
