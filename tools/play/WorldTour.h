#pragma once
// The world tour: the places and screens beyond the first ten milestones, each taken as
// soon as a player could take it, in this order of reach (what it waits for in brackets):
//   - a material sold in the shop's sale (a material held beyond the next recipes);
//   - a gift code redeemed at the online screen (the local server's first code);
//   - an item bought in the crystal shop and used from the item list (a crystal);
//   - an artifact unlocked, bought and switched on (the first whose cover opens, gold);
//   - an enchant purified (an enchant in stock: a fresh one is favoured, so the mark of
//     the lowest-ranked kind held is taken off first);
//   - a bomb made in the status menu and dropped by the header's button (its recipe);
//   - an elf warp to the Elf Garden and home by its stairs;
//   - a race course: paid at the time attack point, dug down to the goal, the time sent
//     and read back as the own row of the race ranking (the course's gold);
//   - an accessory worn from the status menu and the preset named (an accessory held);
//   - a drill awakened, a base value retuned (their materials: awakening material, Tuning
//     Point);
//   - the vault by its portal (story rank 6), a bank deposit and withdrawal;
//   - an under-map entered from the bottom of the home map and its guardian beaten
//     (listed from story rank 6, gone to from rank 7, when that rank's gate maps are
//     behind him);
//   - a take-over (story rank 1): crystals bought once in the crystal shop (the store's
//     test purchase, yes in its dialog) open the settings' take-over entry; the ID and
//     password the take-over panel shows are typed into the title's transfer on a
//     second, fresh save folder, which comes into the home map with the first one's
//     gold, crystals and drills; the milestone is met after a minute of play there, and
//     the rest of the play goes on in that folder (the first one stays locked).
// Each one checks its effect in the save (gold, counts, levels, flags), not only that a
// button took the press. A milestone whose wait is not over is passed by; while the hero
// is on a gate map the materials the tour still lacks are dug for as well.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/play/PlayerHands.h"
#include "tools/play/StoryPlan.h"

namespace play {

class WorldTour {
public:
    static constexpr int kFirst = 11;  // the first milestone number of the tour
    enum : int {
        kSell = 11,
        kGift,
        kShop,
        kArtifact,
        kPurify,
        kBomb,
        kElf,
        kRace,
        kAccessory,
        kAwaken,
        kRetune,
        kVault,
        kUnder,
        kTakeOver,
        kEnd
    };
    static const std::vector<std::string>& Names();  // kFirst to kEnd - 1

    // The story is told which ranks an under-map's guardian raised.
    WorldTour(Hands& hands, StoryPlan& story) : h_(hands), story_(story) {}
    // One step toward the next milestone of the tour that can be taken now (on the home
    // map); false when none can.
    bool Step();
    // The materials the tour's milestones still wait for.
    std::map<int, int> Wanted() const;
    // A world panel opened by walking past its point and not wanted now: closed.
    bool CloseStray();
    // Why each milestone not reached waits, for the end of the table.
    std::string Waiting() const;

private:
    Hands& h_;
    StoryPlan& story_;
    std::map<int, double> retryAt_;  // a milestone tried and refused: not before this game time
    int wantPanel_ = 0;              // the milestone whose panel the walk is for

    bool Due(int m) const;
    void Later(int m, const std::string& why, double seconds = 300);
    std::map<int, std::string> why_;

    bool Sell();
    bool Gift();
    bool Shop();
    bool Artifact();
    bool Purify();
    bool Bomb();
    bool Elf();
    bool Race();
    bool Accessory();
    bool Awaken();
    bool Retune();
    bool Vault();
    bool Under();
    bool TakeOver();
    bool BuyCrystals();
    // What the take-over carries, read on both sides.
    struct Carried {
        int64_t gold = 0;
        int crystals = 0;
        std::vector<std::string> drills;
        bool operator==(const Carried&) const = default;
    };
    static Carried Carry();
    static std::string Text(const Carried& c);
    Carried carried_;
    double takenInAt_ = -1;  // game time the second folder entered the home map
    std::string takeOverNote_;
    bool HomeByStairs(int from);
};

}  // namespace play
