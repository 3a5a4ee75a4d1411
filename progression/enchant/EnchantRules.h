#pragma once
// The rules the enchant panels share: the rank pools of the draws, the upgrade row of an
// enchant, how much a synthesis may merge, and purification into dark stars.
#include <string>
#include <vector>

namespace game {

class SaveSlot;
class EnchantData;

namespace enchant {

constexpr int STAR_COIN = 59;      // material: the ten draw's payment
constexpr int DARK_STAR = 61;      // material: the dark draw's payment, won by purification
constexpr int REMOVAL_STONE = 62;  // material: removing an enchant from a drill
constexpr int TREASURE_BOX = 8;    // item RandomEnchant
constexpr int GOLDEN_BOX = 9;      // item AllEnchant
constexpr int RAINBOW_ITEM = 18;   // item whose picture is the six-star box
constexpr int RECALL_ITEM = 17;    // item Sokan

// The star-coin draws take pool B when r < 1.201 (the float nearest it); treasure boxes
// never (0), golden boxes always (101).
constexpr float STAR_COIN_THRESHOLD = 1.201f;
constexpr float TREASURE_THRESHOLD = 0.0f;
constexpr float GOLDEN_THRESHOLD = 101.0f;

// The pools: A rank 0, B ranks 1 to 4, C ranks 2 to 5 (released rows only).
enum class Pool {
    A,
    B,
    C
};

// Whether a draw of random number r (0 to 100) takes pool B under threshold.
inline bool TakesPoolB(float r, float threshold) { return r < threshold; }

// The released rows of a pool, in table order.
std::vector<int> PoolRows(Pool pool);
// One row of the pool (engine random source); -1 when the pool is empty.
int Draw(Pool pool);
// The pool of a draw between A and B by the threshold, drawing r on the engine source.
Pool PickAorB(float threshold);

// The upgrade row of an enchant, or -1: UpGrade counts only when it names another row of
// the table.
int UpgradeRow(int row);
// What a synthesis merges of a stock into an upgrade row holding upgradeStock: half the
// stock, no more than the upgrade row can still hold (999).
int MergeAmount(int stock, int upgradeStock);

// The outcome of a purification.
struct Purification {
    int starsWon = 0;     // total / 100
    int starsKept = 0;    // what the material limit let in
    int kegarePoint = 0;  // the rest, with 100 for every star that did not fit
};
// Destroys the stock of every non-favourite enchant for (rank + 1) points a copy, adds
// the dark stars to the slot and returns what happened.
Purification Purify(SaveSlot& slot);

// A held amount as the panels show it: "(" N0 ")".
std::string HeldText(int amount);
// "x" and the amount, plain digits.
std::string TimesText(int amount);

// "★..." of a rank (empty beyond the list).
std::string RankStars(int rank);
// The enchant's localized name (empty for a row not in the table).
std::string Name(int row);
std::string Disc(int row);

}  // namespace enchant
}  // namespace game
