/*
 * Loads the master tables over several frames, computes the limits that depend on the save slot,
 * and keeps a cycling hue. Awake claims the single instance, and Start, Update and OnDestroy do
 * their work only for the object that holds it. Start runs LoadRoutine, which calls RunTableStep
 * for steps 1 to 7, then the hooks, and sets isLoaded last. A failed step ends the routine there,
 * so isLoaded stays false and failedStep_ and failureReason_ tell why.
 */
#include "core/masterdata/ResourcesMaster.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#ifdef VELMORA_HAVE_DEVICE
#include "engine/device/Device.h"
#endif
#include "engine/runtime/Time.h"

namespace game {

ResourcesMaster::Hooks ResourcesMaster::hooks;

// The sum is made in 64 bits and clamped afterwards, so a huge level stops at INT32_MAX instead of
// overflowing and a very negative one gives 0. Level 5 gives 1000 + 500 = 1500.
int32_t ResourcesMaster::SozaiMaxAmountFor(int kokuin9Level) {
    return static_cast<int32_t>(std::clamp<int64_t>(SOZAI_MAX_AMOUNT + 100LL * kokuin9Level, 0, INT32_MAX));
}

int32_t ResourcesMaster::DrillMaxAmountFor(int rareItem3Amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(DRILL_MAX_AMOUNT + 10LL * rareItem3Amount, 0, INT32_MAX));
}

int32_t ResourcesMaster::MaxFuriwakeFor(int rareItem6Amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(MAX_HERO_FURIWAKE + 10LL * rareItem6Amount, 0, INT32_MAX));
}

int64_t ResourcesMaster::MaxMoneyFor(int storedKokuin18Level) {
    using engine::math::SaturatingAdd;
    using engine::math::SaturatingMul;
    int64_t level = storedKokuin18Level;
    int64_t limit = SaturatingAdd(MAX_MONEY_AMOUNT, SaturatingMul(level, 10'000'000'000LL));
    // The second bonus starts at level 30; below that the product is zero or negative and max
    // drops it. Level 29 gives 299,999,999,999, and level 30 gives 9,999,999,999 + 300,000,000,000
    // + 90,000,000,000 = 399,999,999,999.
    return SaturatingAdd(limit, std::max<int64_t>(0, SaturatingMul(level - 29, 90'000'000'000LL)));
}

int32_t ResourcesMaster::GetSozaiMaxAmount() { return SozaiMaxAmountFor(MasterSeams::KokuinLevel(9)); }
int32_t ResourcesMaster::GetDrillMaxAmount() { return DrillMaxAmountFor(MasterSeams::RareItemAmount(3)); }
int32_t ResourcesMaster::GetMaxFuriwake() { return MaxFuriwakeFor(MasterSeams::RareItemAmount(6)); }
// Uses the stored level, so switching artifact 18 off does not lower the money limit, while
// switching artifact 9 off takes the sozai limit back to 1000.
int64_t ResourcesMaster::GetMaxMoney() { return MaxMoneyFor(MasterSeams::StoredKokuinLevel(18)); }

int ResourcesMaster::BackPositionEntry(int m) {
    if (m == 0) return 0;
    if (m >= 1 && m <= 49) return 2;
    if (m >= 50 && m <= 99) return 3;
    if (m >= 100 && m <= 199) return 6;
    if (m >= 200 && m <= 299) return 1;
    if (m >= 300 && m <= 399) return 5;
    if (m == 9999) return 4;
    return -1;
}

engine::Color ResourcesMaster::RainbowColor() const { return engine::Color::HSVToRGB(floatCount_, 0.8f, 1.0f); }

void ResourcesMaster::SetBeforeHeroPos() {
    auto map = MasterSeams::currentMapNumber ? MasterSeams::currentMapNumber() : std::nullopt;
    if (!map) {
        spdlog::warn("SetBeforeHeroPos: no current map");
        return;
    }
    int entry = BackPositionEntry(*map);
    // Map 400, for instance, has no entry and gives -1. Leaving here keeps the position stored
    // earlier and stops -1 from turning into a huge index in the cast below.
    if (entry < 0) return;
    if (MasterSeams::slot.setBackVelmoraCavePos) {
        MasterSeams::slot.setBackVelmoraCavePos(backPositionList[static_cast<size_t>(entry)]);
    }
}

void ResourcesMaster::DeleteData() {
    if (MasterSeams::slot.deleteSaveData) MasterSeams::slot.deleteSaveData();
}

void ResourcesMaster::OnApplicationFocus(bool /*focused*/) {
    if (hooks.releaseJoystick) hooks.releaseJoystick();
}

void ResourcesMaster::Awake() {
    if (!ClaimInstance(this)) return;
        // Going to the background and back is the focus change the device reports.
#ifdef VELMORA_HAVE_DEVICE
    pauseListener_ = engine::Device::AddPauseListener([](bool paused) {
        // Looks the instance up at each call instead of capturing this, so the listener does not
        // hold a pointer to an object that may be gone.
        if (ResourcesMaster* m = Instance()) m->OnApplicationFocus(!paused);
    });
#endif
}

void ResourcesMaster::Start() {
    if (!IsInstance(this)) return;
    StartRoutine(LoadRoutine());
}

void ResourcesMaster::Update() {
    if (!IsInstance(this)) return;
    floatCount_ += 1.5f * engine::Time::deltaTime();
    // Starts again at 0 and drops the excess, which keeps the hue within 0 to 1. At 1.5 per second
    // one cycle takes about two thirds of a second.
    if (floatCount_ > 1.0f) floatCount_ = 0.0f;
}

void ResourcesMaster::OnDestroy() {
    // A duplicate that failed to claim the instance left Awake before adding a listener, so it has
    // nothing to undo here.
    if (IsInstance(this)) {
        ReleaseInstance(this);
#ifdef VELMORA_HAVE_DEVICE
        if (pauseListener_) engine::Device::RemovePauseListener(pauseListener_);
#endif
    }
}

// Each table is stored in its member before its Load() runs, so a table whose load throws is left
// non-null; a set pointer alone does not prove that rows were read. In the steps with two tables,
// a fault in the first leaves the second null.
bool ResourcesMaster::RunTableStep(int step) {
    try {
        switch (step) {
            case 1:
                stoneTable = std::make_unique<StoneTable>();
                stoneTable->Load();
                break;
            case 2:
                sozaiTable = std::make_unique<SozaiTable>();
                sozaiTable->Load();
                break;
            case 3:
                fishTable = std::make_unique<FishTable>();
                fishTable->Load();
                break;
            case 4:
                itemTable = std::make_unique<ItemTable>();
                itemTable->Load();
                drillTable = std::make_unique<DrillTable>();
                drillTable->Load();
                break;
            case 5:
                mapGateTable = std::make_unique<MapGateTable>();
                mapGateTable->Load();
                mapStoneTable = std::make_unique<MapStoneTable>();
                mapStoneTable->Load();
                break;
            case 6:
                enchantTable = std::make_unique<EnchantTable>();
                enchantTable->Load();
                break;
            case 7:
                accessoryTable = std::make_unique<AccessoryTable>();
                accessoryTable->Load();
                rareItemTable = std::make_unique<RareItemTable>();
                rareItemTable->Load();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        failedStep_ = step;
        failureReason_ = e.what();
        spdlog::error("master data: loading stopped at step {}: {}", step, e.what());
        return false;
    }
    return true;
}

engine::Routine ResourcesMaster::LoadRoutine() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    for (int step = 1; step <= 7; ++step) {
        if (!RunTableStep(step)) co_return;
        co_await engine::NextFrame();
    }
    // Reached only when all seven steps succeeded, so the hooks run with every table loaded.
    if (hooks.heroInit) hooks.heroInit();
    if (hooks.commonInit) hooks.commonInit();
    co_await engine::NextFrame();
    if (hooks.destroyLoadObject) hooks.destroyLoadObject();
    co_await engine::NextFrame();
    if (hooks.owabiInit) hooks.owabiInit();
    co_await engine::NextFrame();
    isLoaded = true;
}

}  // namespace game
