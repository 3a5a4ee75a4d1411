/*
 * Plays the tour's milestones one at a time from the home map, by pressing named buttons and then
 * reading the save to see whether the press told. Step runs the first due milestone that has
 * something to do; the milestone then reports Reached, puts itself off through Later with a
 * reason, or returns unfinished and is taken up again at the next step. Wanted tells the caller
 * which materials are still short, and CloseStray shuts panels he merely walked into. The retry
 * times, the reasons and the panel being headed for are shared between steps, so a journey may
 * spread over several of them.
 */
#include "tools/play/WorldTour.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/DrillSaveData.h"
#include "core/save/CommonSaveData.h"
#include "core/util/FloatForString.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "engine/ui/Button.h"
#include "core/ui/CommonCanvas.h"
#include "field/travel/BackHomeKaidan.h"
#include "shop/store/NewKakinManager.h"
#include "field/npc/Map9999_BankNPC.h"
#include "field/world/ElfPoint.h"
#include "field/world/KinkoPoint.h"
#include "field/world/UnderMapPoint.h"
#include "field/world/RaceMapGoal.h"
#include "field/world/WorldSceneData.h"
#include "shop/online/RaceRankingContent.h"
#include "tools/play/GameView.h"

namespace play {

using namespace view;
using engine::Vector2Int;

namespace {

constexpr int kHome = 0;
constexpr int kElfGarden = 200;
constexpr int kVaultMap = game::KinkoPoint::VAULT_MAP;
constexpr const char* kGiftCode = "WELC100";  // the local server's welcome code
constexpr int kPotion = 0;                    // the crystal shop's first row
constexpr int kFeather = 4;                   // the Return Feather: home from anywhere
// The elf and the time attack point stand on the home map's surface, where a walk
// onto the cell shows their panels.
const Vector2Int kElfCell{90, 513};
const Vector2Int kTimeAtkCell{94, 513};
// Materials a player keeps whatever their count: what gates, repairs, bombs, draws and
// enchants take.
bool Kept(int m) { return m == 5 || m == 51 || m == 52 || m == 53 || (m >= 59 && m <= 72) || m >= 88; }

// The scene's name is not enough: the hero and his status manager must exist too. Callers use
// Hero::Instance() without a check of their own once this has returned true.
bool InMap(int n) {
    return InScene("Map" + std::to_string(n)) && game::Hero::Instance() && game::Hero::Instance()->heroStatusManager;
}
// Adding a half before the cast rounds to the nearest cell: 12.4 gives 12 and 12.6 gives 13. The
// cast cuts toward zero, so this holds for coordinates from 0 up.
Vector2Int Cell(const engine::GameObject& o) {
    const engine::Vector3 p = o.transform().position();
    return {static_cast<int>(p.x + 0.5f), static_cast<int>(p.y + 0.5f)};
}
template <class C>
engine::GameObject* Find() {
    // An object on its way out can still be in the list, and a hidden one stays in it, so both are
    // passed over. The first match in list order wins, and null means there is none.
    for (auto& o : engine::World::Get().objects())
        if (!o->IsDestroying() && o->activeInHierarchy() && o->GetComponent<C>()) return o.get();
    return nullptr;
}
// With unFavouredOnly set, the sum leaves out the rows that carry the favourite mark. Purify
// counts this way before and after its long press to see how many went.
int EnchantStock(bool unFavouredOnly) {
    int n = 0;
    for (const auto& e : Slot().enchantSaveList)
        if (!unFavouredOnly || !e.isFab) n += e.haveAmount;
    return n;
}
// A row outside the table counts as rank 0 instead of being read.
int EnchantRank(int row) {
    const auto& rows = game::ResourcesMaster::Instance()->enchantTable->masters;
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)].Rank : 0;
}
// Takes null and gives null back, so RowOf(InSlot0()) needs one check for an empty slot and for a
// table number that is out of range.
const game::DrillData* RowOf(const game::DrillSaveData* d) {
    const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
    if (!d || d->drillTableNumber < 0 || static_cast<size_t>(d->drillTableNumber) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(d->drillTableNumber)];
}
// An id of 0 marks an empty slot, which is why it is not looked up.
game::DrillSaveData* InSlot0() {
    const int id = Slot().heroData.activeDrillUniqueIdList[0];
    return id != 0 ? Slot().GetDrillData(id) : nullptr;
}

}  // namespace

// Indexed by milestone number less kFirst, so the order here has to follow the numbering of the
// milestones. A name put in the wrong place would label another milestone's log lines and waiting
// reasons.
const std::vector<std::string>& WorldTour::Names() {
    static const std::vector<std::string> names = {
        "a material sold",
        "a gift code redeemed",
        "an item bought in a shop and used",
        "an artifact bought and switched on",
        "an enchant purified",
        "a bomb made and dropped",
        "an elf warp and back",
        "a race course, its time in the ranking",
        "an accessory worn, a preset saved",
        "a drill awakened",
        "a base value retuned",
        "the vault by its portal, bank in and out",
        "an under-map and its guardian beaten",
        "a take-over issued, taken in, played on",
    };
    return names;
}

// A milestone without an entry in retryAt_ has not been put off yet and is due at once. One that
// was put off is due again from the exact second Later noted.
bool WorldTour::Due(int m) const {
    if (h_.Has(m)) return false;
    auto it = retryAt_.find(m);
    return it == retryAt_.end() || h_.GameSeconds() >= it->second;
}
// Puts the milestone off and keeps the reason for the final report. The log line appears only when
// the reason differs from the last one, so a milestone that fails the same way at every retry is
// logged once; a reason with a changing count in it is logged each time the count moves.
void WorldTour::Later(int m, const std::string& why, double seconds) {
    retryAt_[m] = h_.GameSeconds() + seconds;
    // The comparison has to come before the new reason is stored, or no change would ever be seen.
    if (why_[m] != why) h_.Say("the tour waits: " + Names()[static_cast<size_t>(m - kFirst)] + ": " + why);
    why_[m] = why;
}

// Lists the milestones not reached, each with the last reason given to Later. "not tried" also
// covers one that was begun but has not put itself off so far.
std::string WorldTour::Waiting() const {
    std::ostringstream o;
    for (int m = kFirst; m < kEnd; ++m) {
        if (h_.Has(m)) continue;
        auto it = why_.find(m);
        o << "  " << m << " " << Names()[static_cast<size_t>(m - kFirst)] << ": "
          << (it != why_.end() ? it->second : std::string("not tried")) << "\n";
    }
    return o.str();
}

// Gives the shortfall for each material, not the full amount: with one gunpowder held and the bomb
// still open, material 5 is wanted twice. Materials held in sufficient number get no entry, so an
// empty map means nothing has to be dug for the tour.
std::map<int, int> WorldTour::Wanted() const {
    std::map<int, int> want;
    auto need = [&](int m, int n) {
        // Two milestones asking for the same material share the larger shortfall; the two are not
        // added up.
        if (Held(m) < n) want[m] = std::max(want[m], n - Held(m));
    };
    if (!h_.Has(kBomb)) {  // the bomb's recipe: a stone, three gunpowder, a fuse
        need(1, 1);
        need(5, 3);
        need(51, 1);
    }
    if (!h_.Has(kRetune)) need(90, 1);
    // This need follows the drill now in slot 0, so it can change when another drill is put there.
    // An empty slot, or a drill with a negative AwakenSozai, asks for nothing.
    if (!h_.Has(kAwaken))
        if (const game::DrillData* r = RowOf(InSlot0()); r && r->AwakenSozai >= 0) need(r->AwakenSozai, 1);
    return want;
}

// Closes at most one panel per call and returns true if it pressed something. The panel named by
// wantPanel_ is left open because a milestone is walking to it; with wantPanel_ at 0 all three
// count as stray.
bool WorldTour::CloseStray() {
    struct Stray {
        const char* panel;
        const char* close;
        int wanted;
    };
    for (const Stray& s : {Stray{"ElfPanel", "ElfCloseButton", kElf}, Stray{"TimeAtkPanel", "TimeAtkCloseButton", kRace},
                           Stray{"UnderMapPanel", "UnderMapCloseButton", kUnder}}) {
        if (Shown(s.panel) && wantPanel_ != s.wanted) {
            h_.Press(s.close);
            return true;
        }
    }
    return false;
}

// Gives the tour one turn, and true means the turn was used. A milestone that returns false has
// left the screen as it was, so the next one in the list can start from the same home view.
// Whatever opens panels has to close them again, since a hidden menu bar stops the whole tour at
// this check.
bool WorldTour::Step() {
    // On the home map with the menu bar in view (no veil, no panel, no notice over it).
    if (!InMap(kHome) || !Shown("MenuBarStatusButton")) return false;
    using Fn = bool (WorldTour::*)();
    // The order is the priority: the sale stands first because the artifact and the race course
    // are paid with its gold. The numbers are paired with the methods by hand, and Due and the
    // method must speak of the same milestone.
    const std::pair<int, Fn> order[] = {{kSell, &WorldTour::Sell}, {kGift, &WorldTour::Gift}, {kShop, &WorldTour::Shop}, {kArtifact, &WorldTour::Artifact}, {kPurify, &WorldTour::Purify}, {kBomb, &WorldTour::Bomb}, {kElf, &WorldTour::Elf}, {kRace, &WorldTour::Race}, {kAccessory, &WorldTour::Accessory}, {kAwaken, &WorldTour::Awaken}, {kRetune, &WorldTour::Retune}, {kVault, &WorldTour::Vault}, {kUnder, &WorldTour::Under}, {kTakeOver, &WorldTour::TakeOver}};
    for (const auto& [m, fn] : order) {
        if (!Due(m)) continue;
        // A method that returns true without calling Reached or Later stays due and is called
        // again at the next step. The long walks to the elf, the course, the vault and the
        // under-maps go on in this way.
        if ((this->*fn)()) return true;
    }
    return false;
}

// ---- the shop's sale ----

bool WorldTour::Sell() {
    // The material held most that no recipe keeps: one step of it.
    int best = -1;
    // Among materials 0 to 49 Kept holds back just number 5, the bomb's gunpowder. At least 30
    // must be held, and on a tie the lower number stays chosen.
    for (int m = 0; m < 50; ++m)
        if (!Kept(m) && Held(m) >= 30 && (best < 0 || Held(m) > Held(best))) best = m;
    if (best < 0) {
        Later(kSell, "no material is held 30 times over");
        return false;
    }
    h_.Lift();
    h_.Aim("selling material " + std::to_string(best));
    // Gold and count are noted before the shop opens, because the verdict at the end compares both
    // with the save.
    const int64_t gold = Slot().gold;
    const int held = Held(best);
    h_.MustPress("MenuBarShopButton");
    h_.MustPress("ShopSelectSellButton");
    const std::string row = "SozaiSellContentAdd" + std::to_string(best);
    h_.ScrollTo(row);
    // A larger step, then the rows added until the sale brings what the next places cost
    // (the first course and an artifact) or the count stops growing.
    h_.Press("SozaiSellBairituButton");
    // Keeps the digits alone, so separators and a unit do not matter: "1,250 G" would read as
    // 1250. A text without digits counts as 0, which also spares stoll an empty string it would
    // throw on.
    auto total = [] {
        std::string t;
        for (char c : TextShown("SozaiSellTotalText"))
            if (c >= '0' && c <= '9') t += c;
        return t.empty() ? int64_t{0} : std::stoll(t);
    };
    // Starting at -1 lets the first press happen while the total is still 0. From then on, a press
    // that leaves the total as it was ends the loop, as does a total of 5000 or the hundredth
    // press.
    int64_t last = -1;
    for (int i = 0; i < 100 && total() < 5000 && total() != last; ++i) {
        last = total();
        h_.MustPress(row);
    }
    h_.Hold("SozaiSellButton", 1.3);
    h_.Wait(0.3);
    h_.Dismiss();
    if (Shown("SozaiSellCloseButton")) h_.Press("SozaiSellCloseButton");
    if (Shown("ShopSelectCloseButton")) h_.Press("ShopSelectCloseButton");
    // Both sides must have moved, gold up and the material down, before the sale counts.
    if (Slot().gold > gold && Held(best) < held) {
        h_.Reached(kSell, std::to_string(held - Held(best)) + " of material " + std::to_string(best) + " for " +
                              std::to_string(Slot().gold - gold) + " G");
    } else {
        Later(kSell, "the sale of material " + std::to_string(best) + " changed nothing (gold " + std::to_string(gold) + ")");
    }
    return true;
}

// ---- the online screen's gift code ----

bool WorldTour::Gift() {
    h_.Lift();
    h_.Aim("redeeming the gift code " + std::string(kGiftCode));
    game::CommonSaveData& c = game::SaveModel::Instance()->commonSaveData;
    // The crystals tell whether the code was taken; the server's message is only quoted. Since c
    // is a reference into the save, c.freeCrystal further down reads the value after the answer.
    const int before = c.freeCrystal;
    h_.MustPress("MenuBarOnlineButton");
    h_.MustPress("OnlineGiftButton");
    h_.MustPress("PresentCodeField");
    h_.Type(kGiftCode);
    h_.MustPress("PresentSendButton");
    // Waits up to ten seconds for the notice. Without one the panels are still closed and the
    // milestone is put off with "no answer", unless the crystals rose all the same.
    const bool answered = h_.WaitFor([] { return Shown("CautionPanel"); }, 10);
    const std::string said = answered ? TextShown("CautionText") : std::string("no answer");
    h_.Dismiss();
    if (Shown("PresentCloseButton")) h_.Press("PresentCloseButton");
    // The back key is for a panel that is still open after its close button was tried or was not
    // in view.
    if (Shown("PresentPanel")) h_.BackKey();
    if (c.freeCrystal > before) {
        h_.Reached(kGift, std::string(kGiftCode) + ": crystals " + std::to_string(before) + " -> " + std::to_string(c.freeCrystal) +
                              " (\"" + said + "\")");
    } else {
        Later(kGift, "the code " + std::string(kGiftCode) + " granted nothing: \"" + said + "\"", 600);
    }
    return true;
}

// ---- the crystal shop and the item list ----

bool WorldTour::Shop() {
    game::CommonSaveData& c = game::SaveModel::Instance()->commonSaveData;
    if (c.GetCrystalAmount() < 1) {
        Later(kShop, "no crystal to pay with");
        return false;
    }
    h_.Lift();
    h_.Aim("buying a potion and drinking it");
    // Two counters are noted because two things are proven: haveAmount rising shows the purchase,
    // useAmount rising shows the drinking. The first alone could not tell, as it goes up and then
    // down again.
    const int have = Slot().GetItemData(kPotion).haveAmount;
    const int used = Slot().GetItemData(kPotion).useAmount;
    const int crystals = c.GetCrystalAmount();
    h_.MustPress("MenuBarShopButton");
    h_.MustPress("ShopSelectBuffButton");
    h_.MustPress("BuffRow" + std::to_string(kPotion) + "Button");
    const bool bought = Slot().GetItemData(kPotion).haveAmount > have;
    h_.Dismiss();
    if (Shown("BuffShopPanelCloseButton")) h_.Press("BuffShopPanelCloseButton");
    if (Shown("ShopSelectCloseButton")) h_.Press("ShopSelectCloseButton");
    // The shop's panels are closed before this verdict, so that the menu bar is in view for the
    // next step whichever way the purchase went.
    if (!bought) {
        Later(kShop, "the potion's row took the press but no potion came (" + std::to_string(crystals) + " crystals)");
        return true;
    }
    h_.MustPress("MenuBarItemButton");
    h_.MustPress("ItemUseButton" + std::to_string(kPotion));
    // The confirmation is pressed only if it is shown, so an item used without a question passes
    // as well.
    if (Shown("ItemConfirmUseButton")) h_.Press("ItemConfirmUseButton");
    h_.Wait(0.3);
    h_.Dismiss();
    if (Shown("ItemPanelCloseButton")) h_.Press("ItemPanelCloseButton");
    if (Slot().GetItemData(kPotion).useAmount > used) {
        h_.Reached(kShop, "a potion for " + std::to_string(crystals - c.GetCrystalAmount()) + " crystal(s), drunk (used " +
                              std::to_string(used) + " -> " + std::to_string(Slot().GetItemData(kPotion).useAmount) + ")");
    } else {
        Later(kShop, "the bought potion was not used");
    }
    return true;
}

// ---- the status menu's artifacts ----

bool WorldTour::Artifact() {
    h_.Lift();
    h_.Aim("unlocking and buying an artifact");
    h_.MustPress("MenuBarStatusButton");
    h_.MustPress("StatusArtifactButton");
    h_.Wait(0.3);
    const int count = static_cast<int>(Slot().kokuinLevelList.size());
    int done = -1;
    // Holds the last obstacle met. An artifact whose condition is not met leaves it alone, so a
    // later price or switch problem is what ends up in the report.
    std::string why = "no artifact's cover opens yet";
    // Goes through the artifacts in order and stops at the first one bought and switched on. One
    // that is too dear does not end the search, as a later one may cost less.
    for (int n = 0; n < count && done < 0; ++n) {
        const std::string s = std::to_string(n);
        if (Slot().kokuinLevelList[static_cast<size_t>(n)] == 0) {
            if (!Shown("ArtifactCover" + s) && !Any("ArtifactOpen" + s)) continue;
            h_.ScrollTo("ArtifactOpen" + s);
            if (!Shown("ArtifactOpen" + s)) continue;
            h_.Press("ArtifactOpen" + s);
            h_.Dismiss();
            if (Shown("ArtifactCover" + s)) continue;  // its condition is not met
            // Read after the cover is gone and just before the purchase, so the difference
            // reported is the price of this artifact.
            const int64_t gold = Slot().gold;
            h_.ScrollTo("ArtifactBuy" + s);
            h_.Press("ArtifactBuy" + s);
            h_.Dismiss();
            // The level in the save decides: still 0 after the press means the purchase did not go
            // through.
            if (Slot().kokuinLevelList[static_cast<size_t>(n)] == 0) {
                why = "artifact " + s + " is open but its first level (" + TextShown("ArtifactBuy" + s + "Text") + ") is not paid with " +
                      std::to_string(gold) + " G";
                continue;
            }
            // The button flips the switch, so it is pressed only when the switch is off; a press
            // on one already on would turn it off.
            if (!Slot().KokuinToggleBool[static_cast<size_t>(n)]) h_.Press("ArtifactToggle" + s);
            if (Slot().KokuinToggleBool[static_cast<size_t>(n)]) {
                done = n;
                h_.Reached(kArtifact, "artifact " + s + " " + TextShown("ArtifactName" + s) + " " + TextShown("ArtifactLevel" + s) + " for " +
                                          std::to_string(gold - Slot().gold) + " G, switched on");
            } else {
                why = "artifact " + s + " bought but its switch stays off";
            }
        }
    }
    if (Shown("ArtifactCloseButton")) h_.Press("ArtifactCloseButton");
    if (Shown("StatusCloseButton")) h_.Press("StatusCloseButton");
    if (done < 0) Later(kArtifact, why);
    return true;
}

// ---- the enchant list's purification ----

bool WorldTour::Purify() {
    // A fresh draw is favoured (kept from the purification) row by row: the player takes
    // the mark off the lowest-ranked kind he holds, then purifies it.
    if (EnchantStock(false) == 0) {
        Later(kPurify, "no enchant in stock (the draw's rest went onto the drills)");
        return false;
    }
    h_.Lift();
    // Noted for the report alone: whether the purification worked is judged by the stock, not by
    // the points or by material 61.
    const int points = Slot().kegarePoint, dark = Held(61);
    h_.MustPress("MenuBarWorkshopButton");
    h_.MustPress("WorkshopEnchantListButton");
    h_.WaitFor([] { return Shown("AddEnchantPanel"); }, 1);
    std::string unmarked;
    // A mark is taken off only when every enchant in stock is marked. If some are unmarked
    // already, those are purified and the marks stay as they are.
    if (EnchantStock(true) == 0) {
        int row = -1;
        // Picks the held row of lowest rank, the first one on a tie. The stock was found to be
        // non-zero above, so a row turns up and the index is not left at -1.
        for (size_t i = 0; i < Slot().enchantSaveList.size(); ++i)
            if (Slot().enchantSaveList[i].haveAmount > 0 && (row < 0 || EnchantRank(static_cast<int>(i)) < EnchantRank(row))) row = static_cast<int>(i);
        const std::string fab = "AddEnchantRow" + std::to_string(row) + "Fab";
        h_.Aim("taking the favourite mark off enchant " + std::to_string(row));
        h_.ScrollTo(fab);
        h_.Press(fab);
        if (!Slot().enchantSaveList[static_cast<size_t>(row)].isFab) unmarked = "enchant " + std::to_string(row) + " unmarked, ";
    }
    // Counted again after the mark came off, because the rows just unmarked now belong to what can
    // be purified. If it is still 0, the press is skipped and the reason below names the mark.
    const int stock = EnchantStock(true);
    h_.Aim("purifying " + std::to_string(stock) + " enchants");
    if (stock > 0) {
        h_.MustPress("AddEnchantKegareButton");
        h_.Hold("KegareButton", 1.1);
        h_.Wait(0.5);
        h_.Dismiss();
    }
    if (Shown("KegareCloseButton")) h_.Press("KegareCloseButton");
    if (Shown("AddEnchantCloseButton")) h_.Press("AddEnchantCloseButton");
    if (Shown("WorkshopCloseButton")) h_.Press("WorkshopCloseButton");
    const int after = EnchantStock(true);
    // With 3 unmarked before and 0 after, the note says 3 purified. A stock that did not shrink is
    // put off instead.
    if (stock > 0 && after < stock) {
        h_.Reached(kPurify, unmarked + std::to_string(stock - after) + " purified: purity points " + std::to_string(points) + " -> " +
                                std::to_string(Slot().kegarePoint) + ", Dark Stars " + std::to_string(dark) + " -> " + std::to_string(Held(61)));
    } else {
        Later(kPurify, stock == 0 ? "the favourite mark of the enchant in stock did not come off"
                                  : "the purification left the " + std::to_string(stock) + " enchants in stock");
    }
    return true;
}

// ---- the bomb panel and the header's bomb button ----

bool WorldTour::Bomb() {
    // A bomb already held needs no materials, so the recipe is checked only at a count of 0.
    if (Slot().bombAmount == 0 && !Wanted().empty() && (Held(1) < 1 || Held(5) < 3 || Held(51) < 1)) {
        Later(kBomb, "the recipe: Stone " + std::to_string(Held(1)) + "/1, Gunpowder " + std::to_string(Held(5)) + "/3, Fuse " + std::to_string(Held(51)) + "/1 (fuse blocks lie in the gate maps)", 120);
        return false;
    }
    h_.Lift();
    h_.Aim("making and dropping a bomb");
    // This is the count before the panel is used, whatever the name suggests. The note's "made" is
    // held - made: from 0 to 1 it reads 1, and for a bomb he already had it reads 0.
    const int made = Slot().bombAmount;
    if (made == 0) {
        // A refused press here puts the milestone off for a minute and ends the step, before any
        // panel has been opened.
        if (!h_.Press("MenuBarStatusButton")) {
            Later(kBomb, "the menu bar's status button took no press", 60);
            return true;
        }
        h_.MustPress("StatusBombPanelButton");
        h_.Hold("BombCreateButton", 1.3);
        h_.Wait(0.3);
        h_.Dismiss();
        if (Shown("BombCloseButton")) h_.Press("BombCloseButton");
        if (Shown("StatusCloseButton")) h_.Press("StatusCloseButton");
        if (Slot().bombAmount == 0) {
            Later(kBomb, "the bomb panel's long press made no bomb");
            return true;
        }
    }
    const int held = Slot().bombAmount;
    // Gives the header's button up to two seconds to appear; the hold that follows is tried either
    // way, and the falling bomb count decides.
    h_.WaitFor([] { return Shown("HeaderBombButton"); }, 2);
    h_.Hold("HeaderBombButton", 0.3);
    h_.Wait(3);  // the fuse burns
    if (Slot().bombAmount < held) {
        h_.Reached(kBomb, std::to_string(held - made) + " made, dropped: bombs " + std::to_string(held) + " -> " + std::to_string(Slot().bombAmount));
    } else {
        Later(kBomb, "the header's bomb button dropped none (" + std::to_string(held) + " held)");
    }
    return true;
}

// ---- the elf ----

bool WorldTour::HomeByStairs(int from) {
    // Counts the walks in a row that left him on the same cell. Any walk that moves him sets it
    // back to 0, so four failures and one step forward start the count afresh; at five he uses the
    // feather if he has one. Without a feather the walks go on up to the 200 tries.
    int stuck = 0;
    // Each pass looks at the screen anew and does one thing: feather, revival, the stairs'
    // question, or a stretch of walking. Leaving the map ends the loop, by whatever way he left.
    for (int tries = 0; tries < 200 && InMap(from); ++tries) {
        // No way to the stairs (ground he cannot dig): the Return Feather from the item list.
        if (stuck >= 5 && Slot().GetItemData(kFeather).haveAmount > 0) {
            h_.Lift();
            h_.Say("no way to the stairs of map " + std::to_string(from) + " from (" + std::to_string(Cell(*game::Hero::Instance()->gameObject()).x) +
                   ", " + std::to_string(Cell(*game::Hero::Instance()->gameObject()).y) + "): home by the Return Feather");
            if (!h_.UseFeather()) h_.Fail("the Return Feather could not be used on map " + std::to_string(from));
            break;
        }
        h_.Dismiss();
        // A fall on the way: revived for a crystal, else home with the present.
        if (Shown("HeroDeadPanel")) {
            h_.Lift();
            if (game::SaveModel::Instance()->commonSaveData.GetCrystalAmount() > 0) {
                h_.MustPress("RevivalButton");
                h_.Wait(1);
                // After the revival he is still on this map, so the loop goes on to the stairs.
                // Accepting the fall leaves the loop, and the wait at the end covers that way home
                // too.
                continue;
            }
            h_.Hold("HeroDeadAcceptButton", 1.2);
            break;
        }
        if (Shown("BackHomeKaidanPanel")) {
            h_.Lift();
            h_.MustPress("BackHomeKaidanYesButton");
            break;
        }
        engine::GameObject* stairs = Find<game::BackHomeKaidan>();
        if (!stairs && Slot().GetItemData(kFeather).haveAmount > 0) {
            // Sets the count straight to the limit so that the next pass uses the feather, without
            // five walks toward stairs that are not there.
            stuck = 5;
            continue;
        }
        // The lines below use stairs without another check, so they rely on Fail not coming back.
        if (!stairs) h_.Fail("map " + std::to_string(from) + " shows no stairs home and no Return Feather is held");
        h_.Aim("walking to the stairs of map " + std::to_string(from) + " at (" + std::to_string(Cell(*stairs).x) + ", " +
               std::to_string(Cell(*stairs).y) + ")");
        const Vector2Int before = Cell(*game::Hero::Instance()->gameObject());
        h_.WalkTo(Cell(*stairs));
        stuck = Cell(*game::Hero::Instance()->gameObject()) == before ? stuck + 1 : 0;
    }
    h_.Lift();
    // True means he stands on the home map, however he got there. Some callers treat false as the
    // end of the play, while others ignore it after a milestone was already put off.
    return h_.WaitFor([] { return InMap(kHome); }, 60);
}

bool WorldTour::Elf() {
    // A Return Feather goes along, for a garden whose ground does not give way.
    if (Slot().GetItemData(kFeather).haveAmount == 0) {
        if (game::SaveModel::Instance()->commonSaveData.GetCrystalAmount() < 1) {
            Later(kElf, "no crystal for the Return Feather that goes along");
            return false;
        }
        // The feather is bought at the start of the errand, while the shop can still be reached
        // from the menu bar.
        h_.Lift();
        h_.Aim("buying a Return Feather");
        h_.MustPress("MenuBarShopButton");
        h_.MustPress("ShopSelectBuffButton");
        h_.ScrollTo("BuffRow" + std::to_string(kFeather) + "Button");
        h_.Press("BuffRow" + std::to_string(kFeather) + "Button");
        h_.Dismiss();
        if (Shown("BuffShopPanelCloseButton")) h_.Press("BuffShopPanelCloseButton");
        if (Shown("ShopSelectCloseButton")) h_.Press("ShopSelectCloseButton");
        if (Slot().GetItemData(kFeather).haveAmount == 0) {
            Later(kElf, "the Return Feather could not be bought");
            return true;
        }
    }
    h_.Aim("walking to the elf");
    // Set before the walk so that CloseStray does not shut the elf's panel between two steps. It
    // stays set while he is still walking and goes back to 0 once a button was pressed or the
    // panel was given up.
    wantPanel_ = kElf;
    // The panel may be open already from the step before, and then the walk is left out.
    if (!Shown("ElfPanel")) {
        h_.Dismiss();  // her greeting, then the panel
        if (!Shown("ElfPanel")) h_.WalkTo(kElfCell);
        h_.Lift();
        h_.WaitFor([] { return Shown("TextWindowPanel") || Shown("ElfPanel"); }, 1.5);
        h_.Wait(0.6);
        h_.Dismiss();
        h_.WaitFor([] { return Shown("ElfPanel"); }, 1.5);
        // Not there yet: the milestone stays due without a waiting reason, and the next step
        // continues the walk.
        if (!Shown("ElfPanel")) return true;
    }
    const std::string button = "ElfButton" + std::to_string(kElfGarden);
    if (!Shown(button)) {
        h_.Press("ElfCloseButton");
        wantPanel_ = 0;
        Later(kElf, "the elf's panel shows no button to map " + std::to_string(kElfGarden));
        return true;
    }
    h_.MustPress(button);
    wantPanel_ = 0;
    h_.Aim("travelling to the Elf Garden");
    if (!h_.WaitFor([] { return InMap(kElfGarden); }, 60)) h_.Fail("the elf's warp did not lead to map 200");
    h_.Wait(2);
    const Vector2Int arrived = Cell(*game::Hero::Instance()->gameObject());
    const int64_t exp = Slot().totalExp;
    // The feather count before the way home tells the two ways apart afterwards: if it dropped he
    // used one, otherwise the note credits the stairs.
    const int feathers = Slot().GetItemData(kFeather).haveAmount;
    // The milestone needs the return as well as the warp, so nothing is reached until he is back
    // on the home map.
    if (!HomeByStairs(kElfGarden)) h_.Fail("neither the stairs of the Elf Garden nor the Return Feather led home");
    h_.Wait(2);
    h_.Reached(kElf, "the Elf Garden at (" + std::to_string(arrived.x) + ", " + std::to_string(arrived.y) + "), home by " +
                         (Slot().GetItemData(kFeather).haveAmount < feathers ? "the Return Feather (no way to its stairs)" : "its stairs") + " (" +
                         std::to_string(Slot().totalExp - exp) + " experience on the way)");
    return true;
}

// ---- the race course ----

bool WorldTour::Race() {
    if (Slot().useGateAmount == 0) {
        Later(kRace, "the time attack point stands from the first gate trip");
        return false;
    }
    const auto& courses = game::WorldSceneData::Get().timeAtkContents;
    if (courses.empty()) h_.Fail("the world's data lists no race course");
    // The course's price comes from the world's data, so a changed price changes both this check
    // and the waiting reason. Gold equal to the price is enough.
    const int64_t price = static_cast<int64_t>(courses[0].value);
    if (Slot().gold < price) {
        Later(kRace, "the first course costs " + std::to_string(price) + " G, " + std::to_string(Slot().gold) + " G held", 120);
        return false;
    }
    const int courseMap = courses[0].selectMapNum;
    h_.Aim("walking to the time attack point");
    wantPanel_ = kRace;
    if (!Shown("TimeAtkPanel")) {
        h_.WalkTo(kTimeAtkCell);
        h_.Lift();
        h_.WaitFor([] { return Shown("TimeAtkPanel"); }, 1.5);
        // As with the elf, an unfinished walk returns without a reason and is taken up at the next
        // step, with wantPanel_ still guarding the panel.
        if (!Shown("TimeAtkPanel")) return true;
    }
    const int64_t gold = Slot().gold;
    h_.MustPress("TimeAtkButton0");
    wantPanel_ = 0;
    h_.Aim("travelling to the course");
    // The wait captures the map number by value. If the course does not open, the notice is
    // dismissed and the race is put off instead of ending the play.
    if (!h_.WaitFor([courseMap] { return InMap(courseMap); }, 60)) {
        h_.Dismiss();
        Later(kRace, "the course's button did not lead to map " + std::to_string(courseMap));
        return true;
    }
    h_.Wait(1.5);
    engine::GameObject* goal = Find<game::RaceMapGoal>();
    if (!goal) h_.Fail("the course shows no goal");
    const Vector2Int at = Cell(*goal);
    // One walk need not reach the goal, so it is repeated up to 400 times. The result panel or
    // leaving the course ends the loop early, and the check after it tells the two apart.
    for (int i = 0; i < 400 && !Shown("RaceResultPanel") && InMap(courseMap); ++i) {
        h_.Aim("digging to the course's goal at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
        h_.WalkTo(at);
    }
    h_.Lift();
    if (!h_.WaitFor([] { return Shown("RaceResultPanel"); }, 3)) h_.Fail("the course's goal showed no result");
    const int stage = 1;  // the first course's record
    // Taken from the save's record for the course, which is the time looked for in the ranking
    // below.
    const float best = Slot().GetTimeAtkData(stage).bestTime;
    h_.Wait(1);
    h_.MustPress("RaceResultCloseButton");
    if (!h_.WaitFor([] { return InMap(kHome); }, 60)) h_.Fail("the course's end did not lead home");
    h_.Wait(1.5);
    // The ranking: the own row (red) holds the time sent.
    const std::string time = game::FloatForString::ChangeFloatForMillString(best);
    h_.MustPress("MenuBarOnlineButton");
    h_.MustPress("OnlineRaceRankingButton");
    h_.WaitFor([] { return Shown("RaceRankingContent0"); }, 10);
    h_.Wait(0.3);
    std::string seen;
    bool own = false;
    // The rows are named by number without gaps, so the first missing one ends the list. At most
    // 100 are looked at.
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* g = Any("RaceRankingContent" + std::to_string(i));
        auto* row = g ? g->GetComponent<game::RaceRankingContent>() : nullptr;
        if (!row) break;
        // The own row is recognised by its background being exactly opaque red; a change of that
        // colour in the ranking has to be made here as well.
        if (row->bg && row->bg->color == engine::Color(1, 0, 0, 1)) {
            seen = row->jyuniText.value + ". " + row->nameText.value + " " + row->timeText.value;
            own = true;
            break;
        }
    }
    if (Shown("RaceRankingPanelCloseButton")) h_.Press("RaceRankingPanelCloseButton");
    if (Shown("RaceRankingPanel")) h_.BackKey();
    // Finding the own row is not enough: its text must contain the time just recorded, so a row
    // with another time does not count.
    if (own && seen.find(time) != std::string::npos) {
        h_.Reached(kRace, "course 1 for " + std::to_string(gold - Slot().gold) + " G in " + time + "; ranked " + seen);
    } else {
        Later(kRace, "course 1 finished in " + time + " but the ranking's own row reads \"" + seen + "\"");
    }
    return true;
}

// ---- the status menu's accessories ----

bool WorldTour::Accessory() {
    int have = -1;
    // The first accessory with a plusAmount above 0 is taken; the extra condition in the loop head
    // stops the search there.
    for (size_t i = 0; i < Slot().accessorySaveDataList.size() && have < 0; ++i)
        if (Slot().accessorySaveDataList[i].plusAmount > 0) have = static_cast<int>(i);
    if (have < 0) {
        Later(kAccessory, "no accessory held yet (chests 111 and 114, ranks 7 and 6, and some bosses drop them)");
        return false;
    }
    h_.Lift();
    h_.Aim("wearing accessory " + std::to_string(have));
    h_.MustPress("MenuBarStatusButton");
    h_.MustPress("AccessoryBox0");
    const std::string row = "AccessoryContent" + std::to_string(have);
    // The list's rows may take a moment to exist, so he waits up to a second before scrolling to
    // one.
    h_.WaitFor([&row] { return Any(row) != nullptr; }, 1);
    h_.ScrollTo(row);
    h_.Press(row);
    if (Shown("AccessoryPanelCloseButton")) h_.Press("AccessoryPanelCloseButton");
    // The current preset in the save shows whether the press put the accessory on. Its first place
    // is index 0, which the note calls box 1.
    const bool worn = Slot().GetAccePresetData().acceIndexList[0] == have;
    // This text serves both outcomes: it completes the note when the name was stored, and it is
    // the waiting reason when the name field was not in view.
    std::string preset = "the preset field is not shown";
    if (worn && Shown("AccePresetNameField")) {
        h_.MustPress("AccePresetNameField");
        h_.Type("Tour");
        preset = "preset " + std::to_string(Slot().heroData.currentAccePresetNum + 1) + " named \"" + Slot().GetAccePresetData().presetName + "\"";
    }
    if (Shown("StatusCloseButton")) h_.Press("StatusCloseButton");
    // Both halves are needed, the accessory worn and the preset's name stored as "Tour".
    if (worn && Slot().GetAccePresetData().presetName == "Tour") {
        h_.Reached(kAccessory, "accessory " + std::to_string(have) + " in box 1, " + preset);
    } else {
        Later(kAccessory, worn ? "accessory " + std::to_string(have) + " worn; " + preset : "accessory " + std::to_string(have) + " was not worn");
    }
    return true;
}

// ---- the drill list's awakening and retuning ----

bool WorldTour::Awaken() {
    game::DrillSaveData* d = InSlot0();
    const game::DrillData* r = RowOf(d);
    // A null row stands for an empty slot or an unknown drill, and a negative AwakenSozai for a
    // drill without an awakening. Both are put off, since another drill may lie in slot 0 later.
    if (!r || r->AwakenSozai < 0) {
        Later(kAwaken, std::string("the drill in slot 0 (") + (r ? r->Name_en : "none") + ") cannot be awakened");
        return false;
    }
    if (Held(r->AwakenSozai) < 1) {
        Later(kAwaken, r->Name_en + " awakens with material " + std::to_string(r->AwakenSozai) + ", none held", 120);
        return false;
    }
    h_.Lift();
    h_.Aim("awakening " + r->Name_en);
    // Copied before the press: the value to compare with, and the id by which the drill is looked
    // up again afterwards instead of through d.
    const int plus = d->plusAmount, id = d->uniqueId;
    // The drill checked above is the one in slot 0, so he takes that slot in hand before the list
    // opens.
    if (Slot().heroData.setDrillIndex != 0) h_.Press("DrillButton0");
    h_.MustPress("MenuBarWorkshopButton");
    h_.MustPress("WorkshopDrillListButton");
    h_.Wait(0.2);
    h_.MustPress("DrillAwakenButton");
    h_.MustPress("AwakenAddButton");
    h_.Hold("AwakenButton", 1.1);
    h_.Wait(0.6);
    h_.Dismiss();
    if (Shown("AwakenCloseButton")) h_.Press("AwakenCloseButton");
    if (Shown("DrillPanelCloseButton")) h_.Press("DrillPanelCloseButton");
    if (Shown("WorkshopCloseButton")) h_.Press("WorkshopCloseButton");
    const game::DrillSaveData* after = Slot().GetDrillData(id);
    // Only a higher plusAmount on the same drill counts. A drill no longer found under its id is
    // treated as a failed awakening.
    if (after && after->plusAmount > plus) {
        h_.Reached(kAwaken, r->Name_en + " +" + std::to_string(plus) + " -> +" + std::to_string(after->plusAmount));
    } else {
        Later(kAwaken, "the awakening of " + r->Name_en + " left it at +" + std::to_string(plus));
    }
    return true;
}

// Spends a Tuning Point on the drill in slot 0 by offering it to one base value after another
// until one rises.
bool WorldTour::Retune() {
    constexpr int kTuningPoint = 90;
    game::DrillSaveData* d = InSlot0();
    const game::DrillData* r = RowOf(d);
    if (!r || Held(kTuningPoint) < 1) {
        Later(kRetune, "no Tuning Point held (its blocks are of rank 4)", 120);
        return false;
    }
    h_.Lift();
    h_.Aim("retuning " + r->Name_en);
    // A copy, not a reference: the values in the save change with the retuning, and the comparison
    // needs the old ones.
    const auto before = d->drillKisoStatusList;
    const int id = d->uniqueId;
    if (Slot().heroData.setDrillIndex != 0) h_.Press("DrillButton0");
    h_.MustPress("MenuBarWorkshopButton");
    h_.MustPress("WorkshopDrillListButton");
    h_.Wait(0.2);
    h_.MustPress("DrillTenkeButton");
    int tuned = -1;
    // Tries the eight values in order and skips those without a button. If value 0 has none and
    // value 1 rises, tuned becomes 1 and the loop stops, so no further point is spent.
    for (int k = 0; k < 8 && tuned < 0; ++k) {
        if (!Shown("TenkeAdd" + std::to_string(k))) continue;
        h_.Press("TenkeAdd" + std::to_string(k));
        h_.Press("TenkeDecideButton");
        h_.Dismiss();
        const game::DrillSaveData* a = Slot().GetDrillData(id);
        // Compares the same place in the old and the new list; a press that raised nothing leaves
        // tuned at -1 and the next value is tried.
        if (a && a->drillKisoStatusList[static_cast<size_t>(k)] > before[static_cast<size_t>(k)]) tuned = k;
    }
    if (Shown("TenkeCloseButton")) h_.Press("TenkeCloseButton");
    if (Shown("DrillPanelCloseButton")) h_.Press("DrillPanelCloseButton");
    if (Shown("WorkshopCloseButton")) h_.Press("WorkshopCloseButton");
    if (tuned >= 0) {
        h_.Reached(kRetune, r->Name_en + " base value " + std::to_string(tuned) + ": " + std::to_string(before[static_cast<size_t>(tuned)]) +
                                " -> " + std::to_string(Slot().GetDrillData(id)->drillKisoStatusList[static_cast<size_t>(tuned)]));
    } else {
        Later(kRetune, "no base value of " + r->Name_en + " took the Tuning Point");
    }
    return true;
}

// ---- the places of story rank 6 ----

bool WorldTour::Vault() {
    if (Slot().storyRank < 6) {
        Later(kVault, "the vault portal stands from story rank 6 (rank " + std::to_string(Slot().storyRank) + ")", 600);
        return false;
    }
    // Without gold a deposit could not show as a change in either balance.
    if (Slot().gold < 1) {
        Later(kVault, "no gold to deposit", 120);
        return false;
    }
    engine::GameObject* portal = Find<game::KinkoPoint>();
    if (!portal) {
        Later(kVault, "the home map shows no vault portal at story rank " + std::to_string(Slot().storyRank), 600);
        return false;
    }
    // The portal takes him to the vault as soon as he comes within reach of it.
    const engine::Vector3 p = portal->transform().position();
    h_.Aim("walking onto the vault portal at (" + std::to_string(Cell(*portal).x) + ", " + std::to_string(Cell(*portal).y) + ")");
    // Walks toward the portal's exact position, not its rounded cell, and is content within 1.4 of
    // it.
    h_.WalkNear({p.x, p.y}, 1.4f);
    h_.Lift();
    // Two waits follow each other: the first sees that he left home at all, the second that he
    // arrived. While he is still on the home map after three seconds, the step ends without a
    // reason and the walk resumes at the next one.
    if (!h_.WaitFor([] { return !InMap(kHome); }, 3)) return true;  // not there yet: the walk goes on at the next step
    if (!h_.WaitFor([] { return InMap(kVaultMap); }, 60)) h_.Fail("the vault portal did not lead to map " + std::to_string(kVaultMap));
    h_.Wait(2);
    engine::GameObject* banker = Find<game::Map9999_BankNPC>();
    if (!banker) h_.Fail("the vault shows no banker");
    // The banker speaks when he comes within reach of its block's cell; a tap on the
    // line opens the bank.
    const engine::Vector3 b = banker->transform().position();
    // The target lies half a cell left of and below the banker's own position on both axes, and
    // the walk ends within 1.45 of it.
    const engine::Vector2 near{b.x - 0.5f, b.y - 0.5f};
    for (int i = 0; i < 60 && !Shown("BankPanel") && InMap(kVaultMap); ++i) {
        // No reason is noted, so the vault stays due once the fall has been dealt with.
        if (Shown("HeroDeadPanel")) return true;  // met by the player's next decision
        h_.Dismiss();
        if (Shown("BankPanel")) break;
        if (game::CommonCanvas::isSomeThingPanelOpen()) {  // another of the vault's stands
            h_.BackKey();
            continue;
        }
        h_.Aim("walking to the vault's banker by (" + std::to_string(static_cast<int>(near.x)) + ", " + std::to_string(static_cast<int>(near.y)) + ")");
        h_.WalkNear(near, 1.45f);
        h_.Lift();
        h_.WaitFor([] { return Shown("TextWindowPanel") || Shown("BankPanel"); }, 1.5);
        h_.Wait(0.5);
    }
    if (!Shown("BankPanel")) {
        Later(kVault, "the banker's panel did not open", 600);
        // He must not be left standing in the vault, because Step acts only on the home map. The
        // milestone is already put off, so the result is not looked at.
        if (InMap(kVaultMap)) HomeByStairs(kVaultMap);
        return true;
    }
    // The balances are read three times: before, after the deposit and after the withdrawal. With
    // 500 gold and an empty bank, gold might go 500, 0, 500 and the bank 0, 500, 0.
    const int64_t gold0 = Slot().gold, bank0 = Slot().bankGold;
    h_.MustPress("BankDepositButton");
    h_.Dismiss();
    const int64_t gold1 = Slot().gold, bank1 = Slot().bankGold;
    h_.MustPress("BankWithdrawButton");
    h_.Dismiss();
    const int64_t gold2 = Slot().gold, bank2 = Slot().bankGold;
    h_.MustPress("BankCloseButton");
    // Only the direction of each change is checked, not the amount: deposit means bank up and gold
    // down, withdrawal the reverse.
    const bool in = bank1 > bank0 && gold1 < gold0, out = bank2 < bank1 && gold2 > gold1;
    const std::string seen = "gold " + std::to_string(gold0) + " -> " + std::to_string(gold1) + " -> " + std::to_string(gold2) + ", bank " +
                             std::to_string(bank0) + " -> " + std::to_string(bank1) + " -> " + std::to_string(bank2);
    if (!HomeByStairs(kVaultMap)) h_.Fail("neither the vault's stairs nor the Return Feather led home");
    h_.Wait(1);
    if (in && out) {
        h_.Reached(kVault, "deposit and withdrawal: " + seen + ", home");
    } else {
        // A billion seconds is more than 31 years of game time, so within a play the vault is not
        // tried again after this.
        Later(kVault, "the bank's buttons moved no gold as they should: " + seen, 1e9);
    }
    return true;
}

bool WorldTour::Under() {
    const int rank = Slot().storyRank;
    // He goes below once the gate maps of the rank that lists an under-map are behind him:
    // its guardian raises the story rank to the next one, and met as soon as it was listed
    // it skipped the last four gate maps of that rank.
    if (rank < 7) {
        Later(kUnder, "the first under-maps are listed from story rank 6, and he goes below from rank 7 (rank " + std::to_string(rank) + ")", 600);
        return false;
    }
    // The lowest-ranked under-map listed below his story rank that binds no drill.
    const auto& rows = game::WorldSceneData::Get().underMapContents;
    int row = -1;
    // The rank must lie strictly below his own: at story rank 8 a row of rank 7 qualifies and one
    // of rank 8 does not. Among rows of equal rank the first stays chosen, and a drillNum of -1
    // means no particular drill is asked for.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].valid && rows[i].rank < rank && rows[i].drillNum == -1 && (row < 0 || rows[i].rank < rows[static_cast<size_t>(row)].rank))
            row = static_cast<int>(i);
    if (row < 0) {
        Later(kUnder, "no under-map open at story rank " + std::to_string(rank) + " lets every drill in", 600);
        return false;
    }
    const int map = rows[static_cast<size_t>(row)].mapNum;
    // Its guardian (stone 200 + the map's place in the list) is met once his weapon's
    // Attack is three times its defence: a player who cannot hurt it comes back later.
    {
        const auto& stones = game::ResourcesMaster::Instance()->stoneTable->masters;
        // Map 50 has guardian 200 and map 52 has 202. The same sum is used again for guardianRow
        // below, so the two must change together.
        const size_t guardian = static_cast<size_t>(200 + map - 50);
        const int64_t attack = view::StatusWithSlot(1, game::HeroStatusManager::Attack);  // slot 1: the weapon
        // The factor 3LL makes the product 64 bits wide. A defence of 400 asks for an Attack of
        // 1200; exactly three times is enough. A guardian beyond the end of the table skips the
        // check, and he goes in without it.
        if (guardian < stones.size() && attack < 3LL * stones[guardian]._def) {
            Later(kUnder, "the guardian of map " + std::to_string(map) + " has defence " + std::to_string(stones[guardian]._def) + " against his weapon's Attack of about " + std::to_string(attack), 600);
            return false;
        }
    }
    engine::GameObject* entrance = Find<game::UnderMapPoint>();
    if (!entrance) {
        Later(kUnder, "the home map shows no under-map entrance", 600);
        return false;
    }
    // The entrance lies at the bottom of the home map: a long dig, a stretch per step.
    const engine::Vector3 e = entrance->transform().position();
    wantPanel_ = kUnder;
    if (!Shown("UnderMapPanel")) {
        h_.Aim("digging down to the under-map entrance at (" + std::to_string(static_cast<int>(e.x - 0.5f)) + ", " +
               std::to_string(static_cast<int>(e.y)) + ")");
        // The aim is half a cell left of the entrance's position, and the walk ends within 1.15 of
        // it.
        h_.WalkNear({e.x - 0.5f, e.y}, 1.15f);
        h_.Lift();
        h_.WaitFor([] { return Shown("UnderMapPanel"); }, 1);
        // Most of the dig ends here: each step covers one stretch and comes back with wantPanel_
        // still set, so the panel stays open once he gets there.
        if (!Shown("UnderMapPanel")) return true;
    }
    const std::string button = "UnderMapButton" + std::to_string(map);  // the list's rows are named by their maps
    h_.ScrollTo(button);
    // A row that is still not in view after scrolling is treated as not offered; the panel is
    // closed and wantPanel_ cleared, so that nothing covers the menu bar.
    if (!Shown(button)) {
        h_.Press("UnderMapCloseButton");
        wantPanel_ = 0;
        Later(kUnder, "the under-map list shows no row of map " + std::to_string(map), 600);
        return true;
    }
    h_.MustPress(button);
    wantPanel_ = 0;
    h_.Aim("travelling to under-map " + std::to_string(map));
    if (!h_.WaitFor([map] { return InMap(map); }, 60)) {
        h_.Dismiss();
        if (Shown("UnderMapPanel")) h_.Press("UnderMapCloseButton");
        Later(kUnder, "the list's button did not lead to map " + std::to_string(map), 600);
        return true;
    }
    h_.Wait(2);
    const int64_t exp = Slot().totalExp;
    // The slot counts the guardians he felled: a fall shows there even while its cells
    // still clear.
    const int guardianRow = 200 + map - 50;
    auto felled = [guardianRow] { return Slot().GetStoneData(guardianRow).destroyAmount; };
    const auto felledBefore = felled();
    // Read before the fight, since RanksRaised marks the ranks above this one up to the rank he
    // holds afterwards.
    const int rankBefore = Slot().storyRank;
    bool down = false;
    for (int i = 0; i < 2000 && InMap(map) && !down; ++i) {
        if (Shown("HeroDeadPanel")) break;
        h_.Dismiss();
        h_.Aim("fighting the guardian of under-map " + std::to_string(map));
        const double before = h_.GameSeconds();
        // Either sign is enough: FightBoss reporting the fall, or the slot's count going up during
        // the call.
        down = h_.FightBoss() || felled() > felledBefore;
        // No way to it that took any time (no drill that digs here, say): he leaves.
        if (!down && h_.GameSeconds() == before) break;
    }
    if (!down) {
        // Home to heal, or fallen: he grows for an hour of play before the next try, which
        // starts at the entrance again.
        Later(kUnder, "the guardian of map " + std::to_string(map) + " still stood when he left it", 3600);
        // Still there (not fallen, not on his way home): home by the stairs or the feather.
        if (InMap(map) && !Shown("HeroDeadPanel")) HomeByStairs(map);
        return true;
    }
    h_.Lift();
    h_.Wait(2);
    h_.Dismiss();
    // The ranks are recorded before the way home, so they count even if the return fails.
    story_.RanksRaised(guardianRow, "the guardian of under-map " + std::to_string(map), rankBefore);
    if (!HomeByStairs(map)) h_.Fail("neither the stairs of under-map " + std::to_string(map) + " nor the Return Feather led home");
    h_.Reached(kUnder, "under-map " + std::to_string(map) + " (" + rows[static_cast<size_t>(row)].mapName_en + "), its guardian down, " +
                           std::to_string(Slot().totalExp - exp) + " experience, home");
    return true;
}

// ---- the take-over ----

WorldTour::Carried WorldTour::Carry() {
    Carried c;
    c.gold = Slot().gold;
    c.crystals = game::SaveModel::Instance()->commonSaveData.GetCrystalAmount();
    for (const auto& d : Slot().drillSaveList)
        c.drills.push_back(std::to_string(d.uniqueId) + ":" + std::to_string(d.drillTableNumber) + "+" + std::to_string(d.plusAmount));
    return c;
}

std::string WorldTour::Text(const Carried& c) {
    std::string drills;
    for (const std::string& d : c.drills) drills += (drills.empty() ? "" : " ") + d;
    return std::to_string(c.gold) + " G, " + std::to_string(c.crystals) + " crystals, drills [" + drills + "]";
}

// Makes the first purchase that the take-over entry waits for. On success it calls neither Reached
// nor Later, so TakeOver is still due and issues the take-over at the next step.
bool WorldTour::BuyCrystals() {
    game::CommonSaveData& c = game::SaveModel::Instance()->commonSaveData;
    const int bought = c.kakinCount;
    h_.Lift();
    h_.Aim("buying crystals in the crystal shop (the store's test purchase)");
    h_.MustPress("MenuBarShopButton");
    h_.MustPress("ShopSelectKakinButton");
    // The results of these waits are not checked one by one; the rise of kakinCount at the end
    // decides for all of them.
    h_.WaitFor([] { return game::NewKakinManager::Instance() && game::NewKakinManager::Instance()->IsReady(); }, 10);
    h_.MustPress("KakinButton0");
    if (h_.WaitFor([] { return Shown("YesButton"); }, 5)) h_.Press("YesButton");
    h_.WaitFor([&c, bought] { return c.kakinCount > bought; }, 10);
    h_.Wait(0.5);
    h_.Dismiss();
    if (Shown("KakinShopCloseButton")) h_.Press("KakinShopCloseButton");
    if (Shown("ShopSelectCloseButton")) h_.Press("ShopSelectCloseButton");
    if (c.kakinCount > bought) {
        h_.Say("bought crystals: " + std::to_string(c.GetCrystalAmount()) + " held, the take-over entry opens");
    } else {
        Later(kTakeOver, "the crystal shop's first pack was not granted (the take-over entry waits for a purchase)");
    }
    return true;
}

// Works in two phases told apart by takenInAt_: negative until the save has been taken in, then
// the game time of that moment. In the second phase it only watches the clock and returns false,
// so it does not use up the step.
bool WorldTour::TakeOver() {
    if (takenInAt_ >= 0) {
        // Played on for a minute in the second folder: the milestone.
        if (h_.GameSeconds() < takenInAt_ + 60) return false;
        h_.Reached(kTakeOver, takeOverNote_ + "; " + std::to_string(static_cast<int>(h_.GameSeconds() - takenInAt_)) +
                                  " s played on there, now " + Text(Carry()));
        return false;
    }
    if (Slot().storyRank < 1) {
        Later(kTakeOver, "the take-over is issued from story rank 1 (rank " + std::to_string(Slot().storyRank) + ")", 300);
        return false;
    }
    game::CommonSaveData& c = game::SaveModel::Instance()->commonSaveData;
    // A purchase count of 0 sends him to the shop first, and that uses this step.
    if (c.kakinCount == 0) return BuyCrystals();
    h_.Lift();
    h_.Aim("issuing a take-over in the settings");
    h_.MustPress("MenuBarSettingButton");
    h_.MustPress("SettingTakeOverButton");
    if (!h_.WaitFor([] { return Shown("TakeOverPanel"); }, 10)) {
        const std::string said = TextShown("CautionText");
        h_.Dismiss();
        if (Shown("SettingCloseButton")) h_.Press("SettingCloseButton");
        Later(kTakeOver, "the take-over panel did not open (\"" + said + "\")");
        return true;
    }
    // The button must exist, be interactable and be active; being there is not enough, as it
    // becomes usable only after a while.
    auto usable = [] {
        engine::GameObject* g = Any("TakeOverButton");
        auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable() && g->activeInHierarchy();
    };
    if (!h_.WaitFor(usable, 10)) h_.Fail("the take-over button never became usable (" + TextShown("TakeOverCountText") + ")");
    // Taken right before the press, so that nothing he earns or spends comes between the snapshot
    // and the hand-over.
    const Carried before = Carry();
    h_.MustPress("TakeOverButton");
    // Waits for either outcome, then asks which one it was; a timeout and the error panel both
    // lead into the refusal branch.
    if (!h_.WaitFor([] { return Shown("TakeOveredPanel") || Shown("TakeOverErrorPanel"); }, 15) || !Shown("TakeOveredPanel")) {
        if (Shown("TakeOverErrorCloseButton")) h_.Press("TakeOverErrorCloseButton");
        h_.Dismiss();
        if (Shown("TakeOverCloseButton")) h_.Press("TakeOverCloseButton");
        if (Shown("SettingCloseButton")) h_.Press("SettingCloseButton");
        Later(kTakeOver, "the take-over was refused by the server");
        return true;
    }
    const std::string id = TextShown("TakeOveredUserId"), password = TextShown("TakeOveredPassword");
    h_.Say("take-over issued: ID " + id + ", password " + password + " (" + Text(before) + ")");
    std::string why;
    if (!h_.TransferIn(id, password, &why)) h_.Fail("the second save folder could not take the save in: " + why);
    // Reads the slot again after the transfer, so this is the save as the second folder holds it.
    // Any difference from the first snapshot ends the play.
    const Carried after = Carry();
    if (!(after == before)) h_.Fail("the save taken in is not the one handed over: " + Text(before) + " became " + Text(after));
    // Starts the minute of play in the new folder; the milestone is reached by a later call, with
    // this note in front of the state at that time.
    takenInAt_ = h_.GameSeconds();
    takeOverNote_ = "ID " + id + ", password " + password + ": " + Text(before) + " taken in by a fresh save folder";
    return true;
}

}  // namespace play
