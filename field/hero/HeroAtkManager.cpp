/*
 * Runs the hero's automatic attack on the stones he is pushing against. While the target list
 * holds something, Update fills the timer and the bar, and calls Attack when the interval has
 * passed. Targets are stored as grid positions, not pointers, and are tied to one build of the
 * field: CheckGrid compares the build token and empties the list when the field has been replaced.
 * Attack then strikes a pattern of cells around the hero once per valid target.
 */
#include "field/hero/HeroAtkManager.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SoundManager.h"
#include "core/masterdata/StoneData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroBar.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

namespace {
// Every new field starts a build; its start frame names the grid.
int64_t GridToken() {
    StoneManager* sm = StoneManager::Instance();
    // The value without a manager equals the initial gridBuild_, so an untouched list does not
    // look outdated.
    return sm ? sm->buildStartFrame() : -2;
}
}  // namespace

void HeroAtkManager::Init() { TargetStoneListInit(); }

HeroAtkManager::Interval HeroAtkManager::IntervalFor(float s) {
    Interval r{1.0f, 1};
    if (s <= 0.0f) {
        r.actionTime = 1.0f - 0.01f * s;
    } else if (s <= 1000.0f) {
        r.actionTime = 0.7f * std::exp2(-3.0f * (s - 1.0f) / 999.0f);
    } else if (s <= 10000.0f) {
        r.actionTime = 0.05f + 0.038f * std::exp2(-(s - 1001.0f) / 8998.0f);
    } else {
        r.actionTime = 0.05f;
        // Speed 25000 gives 2 + 1 = 3 hits, and from 90000 on the count stays at 10. Attack does
        // not loop over this count; it reaches the hits through GetAtkCount in the hero's hit
        // values.
        r.atkCount = std::min(10, engine::math::TruncToInt<int>(s / 10000.0f) + 1);
    }
    return r;
}

void HeroAtkManager::SetAtkSpeed(float speed) {
    atkSpeed = speed;
    const Interval r = IntervalFor(speed);
    actionTime = r.actionTime;
    atkCount = r.atkCount;
}

void HeroAtkManager::TargetStoneListInit() {
    targets_.clear();
    gridBuild_ = GridToken();
}

// Called before the list is read or extended, since old positions would name unrelated cells of
// the new field.
void HeroAtkManager::CheckGrid() {
    if (GridToken() != gridBuild_) TargetStoneListInit();
}

const std::vector<engine::Vector2Int>& HeroAtkManager::targetStoneParentList() {
    CheckGrid();
    return targets_;
}

std::vector<StoneParent*> HeroAtkManager::TargetStones() {
    CheckGrid();
    std::vector<StoneParent*> out;
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return out;
    for (engine::Vector2Int p : targets_) {
        if (StoneParent* c = sm->GetParent(p.x, p.y)) out.push_back(c);
    }
    return out;
}

bool HeroAtkManager::HoldsTarget(engine::Vector2Int origin) {
    CheckGrid();
    return std::find(targets_.begin(), targets_.end(), origin) != targets_.end();
}

// Duplicates are not filtered: a position added twice would be attacked twice, so HoldsTarget is
// the test to make first. RemoveTarget takes out all copies.
void HeroAtkManager::AddTarget(engine::Vector2Int origin) {
    CheckGrid();
    targets_.push_back(origin);
}

void HeroAtkManager::RemoveTarget(engine::Vector2Int origin) {
    targets_.erase(std::remove(targets_.begin(), targets_.end(), origin), targets_.end());
}

// A stone can cover several cells, so the rank is read from the original parent, not from the cell
// itself. With story rank 3, a stone of rank 3 passes and one of rank 4 does not. Without a save
// slot the story rank counts as 0, and a cell without stone data is no target.
bool HeroAtkManager::IsTargetStone(engine::Vector2Int cell) const {
    StoneManager* sm = StoneManager::Instance();
    StoneParent* p = sm ? sm->GetParent(cell.x, cell.y) : nullptr;
    StoneParent* o = p ? p->GetOriginalParent() : nullptr;
    const StoneData* data = o ? o->stoneData() : nullptr;
    if (!data) return false;
    SaveSlot* slot = FrameHooks::Slot();
    return data->StoneRank <= (slot ? slot->storyRank : 0);
}

void HeroAtkManager::SetBar(float v) {
    // The raw value is kept, which can pass 1 in the frame the attack falls due; the bar clamps
    // its own fill.
    atkBarValue_ = v;
    if (HeroBar* b = atkSlider.Get()) b->SetValue(v);
}

int HeroAtkManager::Facing() const {
    Hero* h = Hero::Instance();
    HeroImageChanger* c = h ? h->heroImageChanger.Get() : nullptr;
    return c ? c->stateNumber : HeroImageChanger::kDown;
}

void HeroAtkManager::Update() {
    StoneManager* sm = StoneManager::Instance();
    // An open panel or an unfinished field pauses the timer without clearing it, while an empty
    // target list below resets it.
    if (CommonCanvas::isSomeThingPanelOpen() || !sm || !sm->isStoneInited) return;
    CheckGrid();
    if (targets_.empty()) {
        SetBar(0.0f);
        timer = 0.0f;
        return;
    }
    timer += engine::Time::deltaTime();
    SetBar(timer / actionTime);
    if (timer > actionTime) {
        SetBar(0.0f);
        // The timer restarts from zero instead of keeping the excess, so a long frame causes one
        // attack, not several.
        timer = 0.0f;
        Attack();
    }
}

std::vector<engine::Vector2Int> HeroAtkManager::AttackCells(int n, int hx, int hy, int facing, bool hori8,
                                                            bool hori44) const {
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return {};
    // The pattern's cells come first and the extra lines add just the cells not yet held, so
    // overlapping lines do not damage a stone twice.
    std::vector<engine::Vector2Int> cells = sm->GetPatternPositions(n, hx, hy, facing);
    auto append = [&cells](const std::vector<engine::Vector2Int>& more) {
        for (engine::Vector2Int c : more) {
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        }
    };
    if (hori8) append(sm->GetAmountPositions(hx, hy, 9, facing));
    if (hori44) append(sm->Get77Positions(hx, hy, facing));
    return cells;
}

// Works through the whole sequence once per target: two valid targets use the drill twice and
// strike the pattern twice. The pattern is laid around the hero's own cell and facing, not around
// the target.
void HeroAtkManager::Attack() {
    Hero* hero = Hero::Instance();
    HeroStatusManager* status = hero ? hero->heroStatusManager.Get() : nullptr;
    // A copy: a hit may destroy a target (it leaves the list) or kill the hero (the list
    // is emptied).
    CheckGrid();
    const std::vector<engine::Vector2Int> targets = targets_;
    for (engine::Vector2Int target : targets) {
        StoneManager* sm = StoneManager::Instance();
        if (!sm) break;
        // 1.
        if (!IsTargetStone(target)) {
            if (hero && hero->heroDisplayText) {
                LocalizationManager* l = LocalizationManager::Instance();
                hero->heroDisplayText->ShowText(l ? l->GetLocalizedCautionValue("未実装") : std::string());
            }
            // A refused target costs no drill use, and the remaining targets still get their turn.
            continue;
        }
        // 2, 3.
        if (status) status->UseDrill(nullptr);
        // The pattern number and the drill are read after UseDrill, so they reflect the state that
        // this use leaves behind.
        const int n = status ? status->GetNowDrillAtkCount() : 1;
        const engine::Vector3 pos = gameObject()->transform().position();
        const int hx = engine::math::TruncToInt<int>(pos.x);
        const int hy = engine::math::TruncToInt<int>(pos.y);
        // 4, 5.
        const DrillSaveData* drill = status ? status->GetCurrentDrill() : nullptr;
        const std::vector<engine::Vector2Int> cells =
            AttackCells(n, hx, hy, Facing(), drill && drill->isAddHori8, drill && drill->isAddHori44);
        // 6. Each cell's stone is looked up when its turn comes (the hit before may have
        // destroyed or cleared it).
        for (engine::Vector2Int c : cells) {
            // The pattern may reach stones above the story rank even when the target itself is
            // allowed, so the cells are tested again one by one.
            if (!IsTargetStone(c)) continue;
            StoneParent* cell = sm->GetParent(c.x, c.y);
            if (Stone* s = cell ? cell->GetMyStone() : nullptr) s->AddDamage();
        }
        // 7.
        const float r = engine::Random::Range(0.0f, 1.0f);
        // The rate is a chance from 0 to 1: at 0.25 the blast comes when the roll is below 0.25,
        // and at 0 it cannot come, as the roll is not negative.
        if (status && status->lastAtkBombRate > r) {
            if (SoundManager* snd = SoundManager::Instance()) snd->PlayLongSE(16);
            const engine::Vector2Int center = StoneManager::ToCell(pos.x, pos.y);
            for (engine::Vector2Int c : sm->GetCircularGrid(center, 2)) {
                StoneParent* cell = sm->GetParent(c.x, c.y);
                if (Stone* s = cell ? cell->GetMyStone() : nullptr) s->AddDamage();
            }
        }
        // 8.
        if (SoundManager* snd = SoundManager::Instance()) snd->PlayBattleSE(engine::Random::Range(0, 2));
    }
    // Counted once per call, however many targets were struck; the swing is triggered once as
    // well.
    ++attacks_;
    if (engine::Animator* a = atkAnim.Get()) a->SetTrigger("Atk");
}

}  // namespace game
