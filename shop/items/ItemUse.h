#pragma once
// What every item kind does when it is used from the item list, as one table of rows:
// whether it acts on the press or asks first, what it checks and the caution it refuses
// with, its effect, its sound, whether one is taken and whether the slot is saved at
// once. The row's use button and the confirmation's button both come here.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace game {

class ItemConfirmPanel;
class ItemContent;
class ItemData;
class SaveSlot;

// The item kinds: a kind's number is its item table row and its index in the slot's
// item records and boost switches.
enum ItemName : int {
    Heel_0 = 0,
    Heel_1,
    Heel_2,
    Heel_MAX,
    BackHome,
    Warp,
    Memory,
    PointReset,
    RandomEnchant,
    AllEnchant,
    Mining,
    Drop,
    Speed,
    Exp,
    item14,
    item15,
    Compass,
    Sokan,
    Rainbow,
    Ball,
};

namespace items {

inline constexpr int BACK_HOME = BackHome;
inline constexpr int KIND_COUNT = 20;
inline constexpr int WARP_LIMIT_PER_MAP = 12;
inline constexpr int TICKET_SOZAI = 59;  // the material a ticket gives for an enchantment held in full
inline constexpr int HEAL_BASE = 500;

enum class Press {
    Direct,
    Confirm,
    MessageOnly
};
enum class SoundGroup {
    None,
    System,
    Long
};
struct Sound {
    SoundGroup group = SoundGroup::None;
    int number = 0;
};
// When the one item is taken: with the effect, by the kind's trip or reveal as it
// runs, or never.
enum class Taken {
    Now,
    ByRoutine,
    Never
};

// A refusal: the caution shown in the message box, only system sound 1, or nothing
// at all (a press that is ignored).
struct Refusal {
    std::string cautionKey;
    bool soundOnly = false;
    bool ignored = false;
    bool refused() const { return soundOnly || ignored || !cautionKey.empty(); }
    static Refusal None() { return {}; }
    static Refusal Caution(std::string key) { return {std::move(key), false, false}; }
    static Refusal Quiet() { return {"", true, false}; }
    static Refusal Ignore() { return {"", false, true}; }
};

using Check = Refusal (*)(SaveSlot&);
// False when the effect could not start (a trip while another runs): nothing is taken.
using Effect = bool (*)(SaveSlot&, int kind);

struct ItemRow {
    int kind = 0;
    Press press = Press::Direct;
    Check check = nullptr;      // before the effect (on confirm for the kinds that ask)
    bool checkOnPress = false;  // tested on the press as well (the warp item)
    Effect effect = nullptr;
    Sound sound;
    bool soundFirst = false;  // the sound goes before the checks
    Taken taken = Taken::Now;
    bool saved = false;  // the slot is saved at once after the use
};

const std::vector<ItemRow>& Rows();
const ItemRow* RowOf(int kind);
// The item table row of a kind (null when the table is not loaded or lacks it).
const ItemData* ItemRowOf(int kind);

void PressRow(ItemContent& row);
void Confirm(ItemConfirmPanel& panel);

// "x " and the count below 100, else "MAX".
std::string CountText(int have);
// 500 + the header's heal bonus for artifact 10 at level L.
int HealAmount(int kokuin10Level);
// The warp checks in their order (the first refusal, or none).
Refusal WarpChecks(SaveSlot& slot);
// One line "x:" (x - W / 2) " z: " (H - y) "\n" per boss still standing; "" for none.
std::string CompassText(const std::vector<engine::Vector2Int>& bosses, engine::Vector2Int mapSize,
                        const std::function<bool(engine::Vector2Int)>& standing);
// Takes one item of the kind when one is held; false (nothing taken) otherwise.
bool TakeOne(SaveSlot& slot, int kind);
// The item list's rows and the header, after a use.
void RefreshAfterUse();

}  // namespace items
}  // namespace game
