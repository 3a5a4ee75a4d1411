#pragma once
// One owned drill: a plain serialisable record in SaveSlot::drillSaveList,
// identified by its uniqueId. The fields are the save document's keys; the operations roll
// the base values of a new drill, answer the slot and label questions, and recompute the
// values and extras from the base values, the awakening state and the attached enchants.
//
// What the record reads from elsewhere:
// - the drill table row (ResourcesMaster::Instance()->drillTable) of drillTableNumber;
// - the slot in play through EffectSeams::slot (core/masterdata/EffectSeams.h): artifact 19
//   and makeDrillAmount for a new drill; none when unset;
// - the random source through EffectSeams::randomRange / randomRangeF.
#include <array>
#include <functional>
#include <string>

#include "engine/runtime/Seam.h"

namespace game {

class DrillData;
class SaveSlot;

class DrillSaveData {
public:
    static constexpr int STATUS_COUNT = 8;
    static constexpr int ENCHANT_SLOT_COUNT = 5;
    // The artifact whose level raises one rolled base value by 10 per level.
    static constexpr int ADD_AMOUNT_KOKUIN = 19;

    int drillTableNumber = 0;
    std::string drillName;  // Base64 of the UTF-8 nickname; empty shows the row's name
    bool isRock = false;
    int maxDurability = 0;
    float nowDurability = 0.0f;
    int uniqueId = 0;
    int creationIndex = 0;
    int plusAmount = 0;
    bool isNoneDestroy = false;
    int lightAmount = 0;
    int seireLevel = 0;
    int syurikenLevel = 0;
    int expAmount = 0;
    int goldAmount = 0;
    int addVision = 0;
    bool isAddHori8 = false;
    bool isAddHori44 = false;
    std::array<int, STATUS_COUNT> drillKisoStatusList{};
    std::array<int, STATUS_COUNT> calcStatusList{};
    std::array<int, ENCHANT_SLOT_COUNT> enchantNumList{-1, -1, -1, -1, -1};
    bool isSokan = false;

    // DrillCreatePanel.addAmountSelectNumber: the status (0 to 7) that artifact
    // 19 raises in the next roll, -1 for "draw one". The creation panel sets it; every roll
    // sets it back to -1.
    static int addAmountSelectNumber;

    // What computing a drill hands to the hero and the camera (steps 7 and 8 of
    // CalcAddKouka). The hero fills them; each does nothing while unset.
    struct Hooks {
        engine::Seam<void(int level)> setReise{"DrillSaveData::hooks.setReise"};                     // Hero::SetReise: show the level-th spirit, 0 none
        engine::Seam<void(int level)> setSyuriken{"DrillSaveData::hooks.setSyuriken"};               // Hero::SetSyuriken: the level-th shuriken, 0 none
        engine::Seam<void(float size)> setCameraViewSize{"DrillSaveData::hooks.setCameraViewSize"};  // the main camera's view size
    };
    static Hooks hooks;
    static constexpr int BASE_VIEW_SIZE = 12;  // the view size is 12 + addVision

    // A record with the defaults above, as the save reader fills it (no roll).
    DrillSaveData() = default;
    // A new drill of drill table row drillTableNumber (creation and gifts):
    // maxDurability and nowDurability = the row's Durability, a new non-zero uniqueId (one
    // no owned drill of the slot in play has), creationIndex = the slot's makeDrillAmount,
    // no nickname, empty slots, then the roll. A row the loaded table does not hold is
    // logged and rolls from base values of 0 (durability 0).
    explicit DrillSaveData(int drillTableNumber);

    // The roll of the base values (run by the constructor only):
    // with artifact 19 switched on (the slot's KokuinToggleBool[19]) and
    // addAmountSelectNumber -1, addAmountSelectNumber = a random integer 0 to 7 (not drawn
    // otherwise). Then for each status i in order: r = a random float 0.8 to 1.2 (drawn for
    // every status); v = the row's base value, + 10 x the stored level of artifact 19 when
    // it is on and addAmountSelectNumber is i; a v above 0 becomes r x v in single
    // precision, rounded half to even (std::nearbyint) through the saturating conversion;
    // 0 and below stay. addAmountSelectNumber = -1; calcStatusList = the base values.
    void InitializeRandomizedStatus();

    // Rebuilds the computed fields, in this order: calcStatusList = the base values;
    // maxDurability = the row's AD when plusAmount is not 0, else its Durability; the extras
    // reset (isNoneDestroy, lightAmount, syurikenLevel, seireLevel, expAmount, goldAmount,
    // addVision, isAddHori8, isAddHori44); the enchant rows of the slots holding 0 or more
    // are sorted by Category (two rows: one compare-and-swap; three: compare-and-swap on
    // positions (1, 2), (1, 3), (2, 3), so equal categories can change places; four or five:
    // a stable insertion sort) and their effects applied in that order (EnchantFactory), so an
    // add of a lower Category counts into a later multiply; then hooks.setReise(seireLevel),
    // hooks.setSyuriken(syurikenLevel) and hooks.setCameraViewSize(12 + addVision), for
    // whichever drill is computed. nowDurability, isSokan, isRock, plusAmount and the slots are
    // left alone. A slot naming a row the loaded enchant table does not hold is skipped, and a
    // drill row the drill table does not hold keeps its durability cap; each is logged.
    void CalcAddKouka();
    // Runs CalcAddKouka and returns calcStatusList itself (not a copy): valid until the next
    // computation of this drill.
    std::array<int, STATUS_COUNT>& GetCalcStatusList();

    // True when some enchant slot holds -1.
    bool IsSlotAvailable() const;
    // The number of slots holding 0 or more.
    int GetEnchantAmount() const;
    // Writes enchantNumber into the first slot holding -1, then sorts the five slots
    // ascending; nothing when no slot holds -1 (callers check IsSlotAvailable first).
    void AddEnchant(int enchantNumber);
    // The name to show: the nickname decoded from Base64 as UTF-8; the row's localized
    // name (DrillData::drillName) when there is none or it is not valid Base64 or UTF-8;
    // empty (logged) when the row is not in the loaded table either.
    std::string GetDrillNickName() const;
    // The awakening label: "" for 0, "MAX" for 100 and more, else "+" and the number.
    std::string GetPlusAmountText() const;

    // The drill table row, or nullptr when the loaded table does not hold it.
    const DrillData* GetDrillData() const;

    // The slot in play of the save model (SaveModel::Instance()), or nullptr: the function
    // the game installs as EffectSeams::slot.
    static SaveSlot* NowSlot();
};

}  // namespace game
