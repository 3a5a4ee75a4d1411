/*
 * Changes a drill's save record according to numbered enchant effects, each made of rows from a
 * constant table. ApplyEffect walks the rows, and ApplyRule first adds any share of the other
 * equipped drills, then writes to all status values, one integer field or one flag. The target
 * helpers return a pointer to the field or nullptr, and nullptr moves ApplyRule on to the next
 * kind of target. Numeric rows mostly build on the value already in the record, so the order of
 * effects and the number of calls both affect the result.
 */
#include "core/masterdata/EnchantEffect.h"

#include <cstddef>

#include "core/masterdata/EffectMath.h"
#include "core/masterdata/EffectSeams.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"

namespace game {

namespace {

using T = EnchantTarget;
// Marks a row that sets nothing. It is the lowest 32-bit integer rather than 0, so that 0 stays
// available as a real value to set, for instance to clear a flag.
constexpr int32_t NO = EnchantRule::NO_SET;

// The table's columns are aligned by hand.
// clang-format off
// Within each block of five adds the amounts are 10, 20, 40, 80 and 80 (the two top grades
// add the same); the multiplying blocks use 1.08, 1.15, 1.25, 1.4 and 1.8, except Mining's
// top grade (effect 54), 1.48.
constexpr EnchantRule kRules[] = {
//  class name           number  target                      add     multiply  set     share
    {"EnchantEffect000",     0, T::Health,                      10, 0.0f,     NO,       0},
    {"EnchantEffect001",     1, T::Health,                      20, 0.0f,     NO,       0},
    {"EnchantEffect002",     2, T::Health,                      40, 0.0f,     NO,       0},
    {"EnchantEffect003",     3, T::Health,                      80, 0.0f,     NO,       0},
    {"EnchantEffect004",     4, T::Health,                      80, 0.0f,     NO,       0},
    {"EnchantEffect005",     5, T::Mining,                      10, 0.0f,     NO,       0},
    {"EnchantEffect006",     6, T::Mining,                      20, 0.0f,     NO,       0},
    {"EnchantEffect007",     7, T::Mining,                      40, 0.0f,     NO,       0},
    {"EnchantEffect008",     8, T::Mining,                      80, 0.0f,     NO,       0},
    {"EnchantEffect009",     9, T::Mining,                      80, 0.0f,     NO,       0},
    {"EnchantEffect010",    10, T::Attack,                      10, 0.0f,     NO,       0},
    {"EnchantEffect011",    11, T::Attack,                      20, 0.0f,     NO,       0},
    {"EnchantEffect012",    12, T::Attack,                      40, 0.0f,     NO,       0},
    {"EnchantEffect013",    13, T::Attack,                      80, 0.0f,     NO,       0},
    {"EnchantEffect014",    14, T::Attack,                      80, 0.0f,     NO,       0},
    {"EnchantEffect015",    15, T::AttackSpeed,                 10, 0.0f,     NO,       0},
    {"EnchantEffect016",    16, T::AttackSpeed,                 20, 0.0f,     NO,       0},
    {"EnchantEffect017",    17, T::AttackSpeed,                 40, 0.0f,     NO,       0},
    {"EnchantEffect018",    18, T::AttackSpeed,                 80, 0.0f,     NO,       0},
    {"EnchantEffect019",    19, T::AttackSpeed,                 80, 0.0f,     NO,       0},
    {"EnchantEffect020",    20, T::MoveSpeed,                   10, 0.0f,     NO,       0},
    {"EnchantEffect021",    21, T::MoveSpeed,                   20, 0.0f,     NO,       0},
    {"EnchantEffect022",    22, T::MoveSpeed,                   40, 0.0f,     NO,       0},
    {"EnchantEffect023",    23, T::MoveSpeed,                   80, 0.0f,     NO,       0},
    {"EnchantEffect024",    24, T::MoveSpeed,                   80, 0.0f,     NO,       0},
    {"EnchantEffect025",    25, T::Defense,                     10, 0.0f,     NO,       0},
    {"EnchantEffect026",    26, T::Defense,                     20, 0.0f,     NO,       0},
    {"EnchantEffect027",    27, T::Defense,                     40, 0.0f,     NO,       0},
    {"EnchantEffect028",    28, T::Defense,                     80, 0.0f,     NO,       0},
    {"EnchantEffect029",    29, T::Defense,                     80, 0.0f,     NO,       0},
    {"EnchantEffect030",    30, T::Luck,                        10, 0.0f,     NO,       0},
    {"EnchantEffect031",    31, T::Luck,                        20, 0.0f,     NO,       0},
    {"EnchantEffect032",    32, T::Luck,                        40, 0.0f,     NO,       0},
    {"EnchantEffect033",    33, T::Luck,                        80, 0.0f,     NO,       0},
    {"EnchantEffect034",    34, T::Luck,                        80, 0.0f,     NO,       0},
    {"EnchantEffect035",    35, T::Fishing,                     10, 0.0f,     NO,       0},
    {"EnchantEffect036",    36, T::Fishing,                     20, 0.0f,     NO,       0},
    {"EnchantEffect037",    37, T::Fishing,                     40, 0.0f,     NO,       0},
    {"EnchantEffect038",    38, T::Fishing,                     80, 0.0f,     NO,       0},
    {"EnchantEffect039",    39, T::Fishing,                     80, 0.0f,     NO,       0},
    {"EnchantEffect040",    40, T::MaxDurability,              200, 0.0f,     NO,       0},
    {"EnchantEffect041",    41, T::MaxDurability,              400, 0.0f,     NO,       0},
    {"EnchantEffect042",    42, T::MaxDurability,              700, 0.0f,     NO,       0},
    {"EnchantEffect043",    43, T::MaxDurability,             1000, 0.0f,     NO,       0},
    {"EnchantEffect044",    44, T::MaxDurability,             2000, 0.0f,     NO,       0},
    {"EnchantEffect045",    45, T::Health,                       0, 1.08f,    NO,       0},
    {"EnchantEffect046",    46, T::Health,                       0, 1.15f,    NO,       0},
    {"EnchantEffect047",    47, T::Health,                       0, 1.25f,    NO,       0},
    {"EnchantEffect048",    48, T::Health,                       0, 1.4f,     NO,       0},
    {"EnchantEffect049",    49, T::Health,                       0, 1.8f,     NO,       0},
    {"EnchantEffect050",    50, T::Mining,                       0, 1.08f,    NO,       0},
    {"EnchantEffect051",    51, T::Mining,                       0, 1.15f,    NO,       0},
    {"EnchantEffect052",    52, T::Mining,                       0, 1.25f,    NO,       0},
    {"EnchantEffect053",    53, T::Mining,                       0, 1.4f,     NO,       0},
    {"EnchantEffect054",    54, T::Mining,                       0, 1.48f,    NO,       0},
    {"EnchantEffect055",    55, T::Attack,                       0, 1.08f,    NO,       0},
    {"EnchantEffect056",    56, T::Attack,                       0, 1.15f,    NO,       0},
    {"EnchantEffect057",    57, T::Attack,                       0, 1.25f,    NO,       0},
    {"EnchantEffect058",    58, T::Attack,                       0, 1.4f,     NO,       0},
    {"EnchantEffect059",    59, T::Attack,                       0, 1.8f,     NO,       0},
    {"EnchantEffect060",    60, T::AttackSpeed,                  0, 1.08f,    NO,       0},
    {"EnchantEffect061",    61, T::AttackSpeed,                  0, 1.15f,    NO,       0},
    {"EnchantEffect062",    62, T::AttackSpeed,                  0, 1.25f,    NO,       0},
    {"EnchantEffect063",    63, T::AttackSpeed,                  0, 1.4f,     NO,       0},
    {"EnchantEffect064",    64, T::AttackSpeed,                  0, 1.8f,     NO,       0},
    {"EnchantEffect065",    65, T::MoveSpeed,                    0, 1.08f,    NO,       0},
    {"EnchantEffect066",    66, T::MoveSpeed,                    0, 1.15f,    NO,       0},
    {"EnchantEffect067",    67, T::MoveSpeed,                    0, 1.25f,    NO,       0},
    {"EnchantEffect068",    68, T::MoveSpeed,                    0, 1.4f,     NO,       0},
    {"EnchantEffect069",    69, T::MoveSpeed,                    0, 1.8f,     NO,       0},
    {"EnchantEffect070",    70, T::Defense,                      0, 1.08f,    NO,       0},
    {"EnchantEffect071",    71, T::Defense,                      0, 1.15f,    NO,       0},
    {"EnchantEffect072",    72, T::Defense,                      0, 1.25f,    NO,       0},
    {"EnchantEffect073",    73, T::Defense,                      0, 1.4f,     NO,       0},
    {"EnchantEffect074",    74, T::Defense,                      0, 1.8f,     NO,       0},
    {"EnchantEffect075",    75, T::Luck,                         0, 1.08f,    NO,       0},
    {"EnchantEffect076",    76, T::Luck,                         0, 1.15f,    NO,       0},
    {"EnchantEffect077",    77, T::Luck,                         0, 1.25f,    NO,       0},
    {"EnchantEffect078",    78, T::Luck,                         0, 1.4f,     NO,       0},
    {"EnchantEffect079",    79, T::Luck,                         0, 1.8f,     NO,       0},
    {"EnchantEffect080",    80, T::Fishing,                      0, 1.08f,    NO,       0},
    {"EnchantEffect081",    81, T::Fishing,                      0, 1.15f,    NO,       0},
    {"EnchantEffect082",    82, T::Fishing,                      0, 1.25f,    NO,       0},
    {"EnchantEffect083",    83, T::Fishing,                      0, 1.4f,     NO,       0},
    {"EnchantEffect084",    84, T::Fishing,                      0, 1.8f,     NO,       0},
    {"EnchantEffect085",    85, T::MaxDurability,                0, 1.08f,    NO,       0},
    {"EnchantEffect086",    86, T::MaxDurability,                0, 1.15f,    NO,       0},
    {"EnchantEffect087",    87, T::MaxDurability,                0, 1.25f,    NO,       0},
    {"EnchantEffect088",    88, T::MaxDurability,                0, 1.4f,     NO,       0},
    {"EnchantEffect089",    89, T::MaxDurability,                0, 1.8f,     NO,       0},
    {"EnchantEffect090",    90, T::NoneDestroy,                  0, 0.0f,     1,        0},
    {"EnchantEffect091",    91, T::LightAmount,                  0, 0.0f,     1,        0},
    {"EnchantEffect092",    92, T::LightAmount,                  0, 0.0f,     2,        0},
    {"EnchantEffect093",    93, T::LightAmount,                  0, 0.0f,     3,        0},
    {"EnchantEffect094",    94, T::LightAmount,                  0, 0.0f,     4,        0},
    {"EnchantEffect095",    95, T::LightAmount,                  0, 0.0f,     5,        0},
    {"EnchantEffect096",    96, T::SeireLevel,                   0, 0.0f,     1,        0},
    {"EnchantEffect097",    97, T::SeireLevel,                   0, 0.0f,     2,        0},
    {"EnchantEffect098",    98, T::SeireLevel,                   0, 0.0f,     3,        0},
    {"EnchantEffect099",    99, T::SeireLevel,                   0, 0.0f,     4,        0},
    {"EnchantEffect100",   100, T::SeireLevel,                   0, 0.0f,     5,        0},
    {"EnchantEffect101",   101, T::ExpAmount,                    2, 0.0f,     NO,       0},
    {"EnchantEffect102",   102, T::ExpAmount,                    5, 0.0f,     NO,       0},
    {"EnchantEffect103",   103, T::ExpAmount,                   10, 0.0f,     NO,       0},
    {"EnchantEffect104",   104, T::ExpAmount,                   20, 0.0f,     NO,       0},
    {"EnchantEffect105",   105, T::ExpAmount,                  100, 0.0f,     NO,       0},
    {"EnchantEffect106",   106, T::GoldAmount,                   3, 0.0f,     NO,       0},
    {"EnchantEffect107",   107, T::GoldAmount,                   6, 0.0f,     NO,       0},
    {"EnchantEffect108",   108, T::GoldAmount,                  12, 0.0f,     NO,       0},
    {"EnchantEffect109",   109, T::GoldAmount,                  30, 0.0f,     NO,       0},
    {"EnchantEffect110",   110, T::GoldAmount,                 100, 0.0f,     NO,       0},
    {"EnchantEffect111",   111, T::AllStatus,                    0, 0.0f,     NO,     110},
    {"EnchantEffect112",   112, T::AllStatus,                    0, 0.0f,     NO,     130},
    {"EnchantEffect113",   113, T::Nothing,                      0, 0.0f,     NO,       0},
    {"EnchantEffect114",   114, T::Nothing,                      0, 0.0f,     NO,       0},
    {"EnchantEffect115",   115, T::Nothing,                      0, 0.0f,     NO,       0},
    {"EnchantEffect116",   116, T::AllStatus,                   30, 0.0f,     NO,       0},
    {"EnchantEffect117",   117, T::AllStatus,                  100, 0.0f,     NO,       0},
    {"EnchantEffect118",   118, T::AllStatus,                  150, 0.0f,     NO,       0},
    {"EnchantEffect119",   119, T::AllStatus,                  200, 0.0f,     NO,       0},
    {"EnchantEffect120",   120, T::AllStatus,                  300, 0.0f,     NO,       0},
    {"EnchantEffect121",   121, T::AddVision,                    0, 0.0f,     2,        0},
    {"EnchantEffect122",   122, T::AddVision,                    0, 0.0f,     3,        0},
    {"EnchantEffect123",   123, T::AddVision,                    0, 0.0f,     4,        0},
    {"EnchantEffect124",   124, T::AddVision,                    0, 0.0f,     5,        0},
    {"EnchantEffect125",   125, T::AddVision,                    0, 0.0f,     6,        0},
    {"EnchantEffect126",   126, T::SyurikenLevel,                0, 0.0f,     1,        0},
    {"EnchantEffect127",   127, T::SyurikenLevel,                0, 0.0f,     2,        0},
    {"EnchantEffect128",   128, T::SyurikenLevel,                0, 0.0f,     3,        0},
    {"EnchantEffect129",   129, T::AddVision,                    0, 0.0f,     5,        0},
    {"EnchantEffect129",   129, T::LightAmount,                  0, 0.0f,     4,        0},
    {"EnchantEffect130",   130, T::Mining,                       0, 1.4f,     NO,       0},
    {"EnchantEffect130",   130, T::AttackSpeed,                  0, 1.4f,     NO,       0},
    {"EnchantEffect131",   131, T::Attack,                       0, 1.4f,     NO,       0},
    {"EnchantEffect131",   131, T::AttackSpeed,                  0, 1.4f,     NO,       0},
    {"EnchantEffect132",   132, T::Health,                       0, 1.4f,     NO,       0},
    {"EnchantEffect132",   132, T::Defense,                      0, 1.4f,     NO,       0},
    {"EnchantEffect133",   133, T::Luck,                         0, 1.4f,     NO,       0},
    {"EnchantEffect133",   133, T::Fishing,                      0, 1.4f,     NO,       0},
    {"EnchantEffect134",   134, T::MaxDurability,            99999, 0.0f,     NO,       0},
    {"EnchantEffect135",   135, T::Attack,                       0, 2.0f,     NO,       0},
    {"EnchantEffect135",   135, T::Defense,                  -9999, 0.0f,     NO,       0},
    {"EnchantEffect136",   136, T::AllStatus,                    0, 1.3f,     NO,       0},
    {"EnchantEffect137",   137, T::AttackSpeed,               9999, 0.0f,     NO,       0},
    {"EnchantEffect138",   138, T::AddHori8,                     0, 0.0f,     1,        0},
    {"EnchantEffect139",   139, T::AddHori44,                    0, 0.0f,     1,        0},
};
// clang-format on

// The first owned drill with this id, or nullptr.
const DrillSaveData* FindDrill(const SaveSlot& slot, int id) {
    // The result points into the slot's own list, so it is good only while that list stays
    // unchanged. AddShare reads it at once and does not keep it.
    for (const DrillSaveData& d : slot.drillSaveList) {
        if (d.uniqueId == id) return &d;
    }
    return nullptr;
}

// Adds a part of the other equipped drills' status values to this drill, in thousandths: effect
// 111 passes 110, which is 11 percent. It works only for the drill in hand. The other drills'
// calcStatusList is read as it stands at this moment, so they need their values worked out before
// this call for the share to reflect them.
void AddShare(DrillSaveData& dsd, int32_t perMille) {
    const SaveSlot* slot = EffectSeams::Slot();
    if (!slot) return;
    const HeroStatusSaveData& hero = slot->heroData;
    // The index comes from save data and is checked before it is used on the list below. Out of
    // range is treated as having no drill in hand.
    if (hero.setDrillIndex < 0 || hero.setDrillIndex >= HeroStatusSaveData::EQUIP_SLOT_COUNT) return;
    const int inHand = hero.activeDrillUniqueIdList[static_cast<size_t>(hero.setDrillIndex)];
    // An id of 0 stands for an empty equip slot. The drill is matched by id and not by address, so
    // a copy of the record in hand also receives the share.
    if (inHand == 0 || inHand != dsd.uniqueId) return;
    for (int id : hero.activeDrillUniqueIdList) {
        // Empty slots and the drill itself give nothing, so a drill never takes a share of its own
        // values. An id listed in two slots is counted once for each.
        if (id == 0 || id == dsd.uniqueId) continue;
        const DrillSaveData* other = FindDrill(*slot, id);
        // An equipped id with no matching owned drill is passed over, and the remaining slots
        // still count.
        if (!other || other == &dsd) continue;
        // Position j is the same status in both records, so Attack feeds Attack and Luck feeds
        // Luck.
        for (size_t j = 0; j < dsd.calcStatusList.size(); ++j) {
            int& v = dsd.calcStatusList[j];
            // Widening before the product matters: 20000000 x 130 is 2600000000, more than 32 bits
            // can hold. The division drops the fraction for each drill separately. With share 110,
            // a value of 250 gives 27500 / 1000 = 27, so two such drills add 54, not the 55 that
            // one division of their sum would give.
            v = effectmath::Add(v, static_cast<int64_t>(other->calcStatusList[j]) * perMille / 1000);
        }
    }
}

// Finds the integer field a target stands for. Flag targets must yield nullptr here, or ApplyRule
// would not get as far as FlagTarget.
int* IntTarget(DrillSaveData& d, EnchantTarget t) {
    switch (t) {
        case T::MaxDurability: return &d.maxDurability;
        case T::LightAmount: return &d.lightAmount;
        case T::SeireLevel: return &d.seireLevel;
        case T::SyurikenLevel: return &d.syurikenLevel;
        case T::ExpAmount: return &d.expAmount;
        case T::GoldAmount: return &d.goldAmount;
        case T::AddVision: return &d.addVision;
        default: break;
    }
    // Needs the eight status targets to be declared first in EnchantTarget, in the order of
    // calcStatusList, because the enum value is used directly as the position. A new target
    // belongs after them, with its own case above if it has an integer field.
    if (t <= T::Fishing) return &d.calcStatusList[static_cast<size_t>(t)];
    return nullptr;
}

// Kept apart from IntTarget because these fields are bool and take no arithmetic; just a row's set
// value matters to them.
bool* FlagTarget(DrillSaveData& d, EnchantTarget t) {
    switch (t) {
        case T::NoneDestroy: return &d.isNoneDestroy;
        case T::AddHori8: return &d.isAddHori8;
        case T::AddHori44: return &d.isAddHori44;
        default: return nullptr;
    }
}

// Runs the row's steps in a fixed order: multiply, add, set. Each table row uses at most one of
// them, so the order would matter only for a row that combined them, where set would override the
// other two.
void ApplyToValue(const EnchantRule& r, int& v) {
    // A multiply of 0 means no multiplication, so it cannot be used to bring a value to zero. The
    // result is cut toward zero: 55 under effect 47 becomes 55 x 1.25 = 68.75, stored as 68.
    if (r.multiply != 0.0f) v = effectmath::Multiply(v, r.multiply);
    // The amount may be negative, and the result is not held at zero: effect 135 takes a Defense
    // of 50 to -9949. The sum saturates at the 32-bit limits.
    if (r.add != 0) v = effectmath::Add(v, r.add);
    // The earlier value is dropped, not compared. After effect 95 has set lightAmount to 5, effect
    // 91 brings it down to 1, so the last one applied wins.
    if (r.set != NO) v = r.set;
}

}  // namespace

// Rows with the same number must stay next to each other. An EffectRegistry built from such a
// table takes each run of equal numbers as one effect, and a later run with the same number would
// replace the earlier one. Effect 130, for example, needs its Mining and AttackSpeed rows
// together.
std::span<const EnchantRule> EnchantEffect::Table() { return kRules; }

void EnchantEffect::ApplyRule(const EnchantRule& r, DrillSaveData& dsd) {
    // The share goes in before the row's other steps. The rows of effects 111 and 112 then pass
    // through the AllStatus branch without change, as they have no add, multiply or set. A row
    // with both a share and a multiply would multiply the shared amount too.
    if (r.share != 0) AddShare(dsd, r.share);
    // Tested first because AllStatus stands for the whole list and has no single field for
    // IntTarget to return. Each value is worked out separately: under effect 136, 10 becomes 13
    // while 0 stays 0.
    if (r.target == T::AllStatus) {
        for (int& v : dsd.calcStatusList) ApplyToValue(r, v);
    } else if (int* v = IntTarget(dsd, r.target)) {
        ApplyToValue(r, *v);
    } else if (bool* flag = FlagTarget(dsd, r.target)) {
        // Any set value other than 0 turns the flag on, and NO leaves it alone. Rows that target
        // Nothing match no branch and change nothing.
        if (r.set != NO) *flag = r.set != 0;
    }
}

// Rows run in table order on the record's current values, so effects build on one another. From a
// Mining of 100, effect 7 and then effect 52 give (100 + 40) x 1.25 = 175, while the reverse order
// gives 125 + 40 = 165. Applying an effect again adds or multiplies again, so a recalculation has
// to start from fresh values.
void EnchantEffect::ApplyEffect(DrillSaveData& dsd) const {
    for (const EnchantRule& r : rules_) ApplyRule(r, dsd);
}

}  // namespace game
