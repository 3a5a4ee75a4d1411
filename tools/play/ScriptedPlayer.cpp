#include "tools/play/ScriptedPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/GameApp.h"
#include "core/masterdata/DrillData.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/FishSozaiData.h"
#include "core/masterdata/MapGateData.h"
#include "core/masterdata/MapGateTable.h"
#include "core/masterdata/MapStoneData.h"
#include "core/masterdata/MapStoneTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/masterdata/SozaiTable.h"
#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroMoveManager.h"
#include "field/effects/DropSozai.h"
#include "field/stones/EnemyBullet.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/FishingPoint.h"
#include "field/map/MapMaster.h"
#include "field/world/ElfPoint.h"
#include "field/world/KinkoPoint.h"
#include "field/travel/BackHomeKaidan.h"
#include "field/travel/BackHomeYazirushi.h"
#include "field/travel/CampObject.h"
#include "field/travel/GatePoint.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "progression/fishing/FishingPanel.h"
#include "progression/fishing/FishingRules.h"
#include "progression/status/FuriwakePanel.h"
#include "tools/game-server/GameServer.h"
#include "tools/play/DrillCare.h"
#include "tools/play/GameView.h"
#include "tools/play/FieldView.h"
#include "tools/play/StoryPlan.h"
#include "tools/play/WorldTour.h"

namespace play {
namespace {

using engine::Vector2Int;
using game::HeroStatusManager;
using game::StoneManager;
using game::StoneParent;

constexpr double kStuckSeconds = 600;  // no progress for 10 minutes of game time
constexpr double kHealBelow = 0.30;    // go home to heal under this share of hit points
constexpr int kHomeMap = 0;
constexpr int kHuntFromRank = 5;   // roamers are hunted for their parts from this story rank
constexpr int kFeather = 4;        // the Return Feather's item kind: home from anywhere
constexpr int kTenDrawCoins = 50;  // star coins of a ten draw
constexpr int kStarCoin = 59;
constexpr int kGateCrystal = 52;  // one per gate trip
const Vector2Int kCamp{60, 502};  // the camp on the home map's surface
const engine::Vector2 kStickAt{270, 330};

const char* const kNames[10] = {"title, consent, prologue, home map",
                                "bare-handed digging, first materials",
                                "first drill made and equipped",
                                "level 5, status points allotted",
                                "an enchant drawn and attached",
                                "home bosses defeated, story rank 1",
                                "gate trip to map 1, boss, stairs home",
                                "a death, revive or the way home",
                                "a fish caught",
                                "quit and restart, all as it was"};

const std::vector<std::string>& MilestoneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(kNames, kNames + 10);
        for (const std::string& t : WorldTour::Names()) n.push_back(t);
        for (const std::string& t : StoryPlan::Names()) n.push_back(t);
        n.push_back("the end: quit by the dialog, all as it was");
        return n;
    }();
    return names;
}

// Thrown to end the play: the budget is spent or the player is stuck.
struct Stop {
    std::string why;
};

using view::Any;
using view::Held;
using view::Shown;
using view::Slot;
// The warp veil between two places takes every touch while it is up.
bool VeilUp() {
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    game::WarpMortionPanel* veil = hub ? hub->warpMortionPanel.Get() : nullptr;
    return veil && veil->isUp();
}
bool InMap(int n) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(n) && StoneManager::Instance() &&
           StoneManager::Instance()->isStoneInited && game::Hero::Instance();
}
HeroStatusManager& Status() { return *game::Hero::Instance()->heroStatusManager; }
Vector2Int HeroCell() {
    engine::Vector3 p = game::Hero::Instance()->gameObject()->transform().position();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}
bool Standing(Vector2Int c) {
    engine::Vector3 p = game::Hero::Instance()->gameObject()->transform().position();
    return p.x == static_cast<float>(c.x) && p.y == static_cast<float>(c.y);
}
std::string CellText(Vector2Int c) {
    // Appended piece by piece: "(" + a temporary trips a false -Wrestrict in GCC 12.
    std::string t = "(";
    t += std::to_string(c.x);
    t += ", ";
    t += std::to_string(c.y);
    t += ")";
    return t;
}
const game::StoneData* Row(const StoneParent* o) { return o ? o->stoneData() : nullptr; }
std::string StoneName(int row) {
    const auto& m = game::ResourcesMaster::Instance()->stoneTable->masters;
    return row >= 0 && static_cast<size_t>(row) < m.size() ? "stone " + std::to_string(row) + " " + m[static_cast<size_t>(row)].Name_en
                                                           : "stone " + std::to_string(row);
}
std::string SozaiName(int row) {
    const auto* t = game::ResourcesMaster::Instance()->sozaiTable.get();
    if (t && row >= 0 && static_cast<size_t>(row) < t->masters.size())
        return "material " + std::to_string(row) + " " + t->masters[static_cast<size_t>(row)].Name_en;
    return "material " + std::to_string(row);
}

class Player final : public Hands {
public:
    explicit Player(const PlayOptions& o) : options_(o), rng_(o.seed) {
        for (const std::string& n : MilestoneNames()) {
            Milestone m;
            m.name = n;
            result_.milestones.push_back(m);
        }
    }

    PlayResult Run() {
        const auto wall0 = std::chrono::steady_clock::now();
        try {
            SetUp();
            PlayAll();
        } catch (const Stop& s) {
            result_.stopReason = s.why;
        }
        Lift();
        EndByQuit();
        if (game::SaveModel::Instance() && game::Hero::Instance() && InMap(Slot().currentMapNumber)) result_.finalState = FinalState();
        result_.waiting = tour_.Waiting();
        for (int m : options_.expect)
            if (m < 1 || m > MilestoneCount() || !Has(m)) result_.missed.push_back(m);
        result_.frames = frames_;
        result_.gameSeconds = static_cast<double>(frames_) / 60.0;
        result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        app_.reset();
        if (server_) server_->Stop();
        velmora::GameApp::ResetHooks();
        return result_;
    }

private:
    PlayOptions options_;
    PlayResult result_;
    std::mt19937_64 rng_;
    std::unique_ptr<devserver::GameServer> server_;
    std::unique_ptr<velmora::GameApp> app_;
    int64_t frames_ = 0;
    bool fingerDown_ = false;
    // Progress watch: the frame of the last progress and what was aimed at then.
    int64_t progressFrame_ = 0;
    std::string aim_ = "starting";
    int64_t lastProgressKey_ = -1;
    StoryPlan story_{*this};
    WorldTour tour_{*this, story_};
    DrillCare care_{*this};
    bool ending_ = false;  // the last quit: neither the budget nor the progress watch stops it
    int tripMap_ = 1;      // the gate map of the trip under way
    int64_t gatherUntil_ = 0;

    // ---- the hands the plans use (tools/play/PlayerHands.h) ----

    void BackKey() override {
        engine::Input::FeedBackKey();
        Frames(2);
    }
    bool UseFeather() override {
        if (Slot().GetItemData(kFeather).haveAmount <= 0) return false;
        Lift();
        if (!Press("MenuBarItemButton")) return false;
        // Its row lies below the list's window when many kinds are held.
        const std::string use = "ItemUseButton" + std::to_string(kFeather);
        WaitFor([&use] { return Shown(use); }, 3);
        ScrollTo(use);
        if (!Press(use)) return false;
        if (Shown("ItemConfirmUseButton")) Press("ItemConfirmUseButton");
        return true;
    }
    void Type(const std::string& utf8) override {
        for (int i = 0; i < 16; ++i) app_->events().Key(engine::KeyCode::Backspace);
        app_->events().TextInput(utf8);
        app_->events().Key(engine::KeyCode::Return);
        Frame();
    }
    bool WalkTo(Vector2Int cell) override {
        if (Standing(cell)) return true;
        std::vector<Vector2Int> path = PathAround([cell](Vector2Int c, StoneParent&) { return c == cell; });
        if (path.empty()) {
            Note("no way to " + CellText(cell) + " on map " + std::to_string(Slot().currentMapNumber) + " (" + InHandText() + ")");
            Wait(0.5);
            return false;
        }
        HeldUp(path, Follow(path, 30, 60), "the way to " + CellText(cell));
        return Standing(cell);
    }
    bool WalkNear(engine::Vector2 centre, float reach) override {
        auto near = [centre, reach](Vector2Int c) {
            return std::hypot(static_cast<float>(c.x) - centre.x, static_cast<float>(c.y) - centre.y) <= reach;
        };
        if (near(HeroCell()) && Standing(HeroCell())) return true;
        const std::string where = "(" + std::to_string(centre.x) + ", " + std::to_string(centre.y) + ")";
        std::vector<Vector2Int> path = PathAround([&near](Vector2Int c, StoneParent&) { return near(c); });
        if (path.empty()) {
            Note("no way to within " + std::to_string(reach) + " of " + where + " on map " + std::to_string(Slot().currentMapNumber) + " (" +
                 InHandText() + ")");
            Wait(0.5);
            return false;
        }
        HeldUp(path, Follow(path, 30, 60), "the way to " + where);
        return near(HeroCell());
    }
    bool DigFor(const std::map<int, int>&) override { return DigForMaterials(); }
    bool FightBoss() override { return FightNearestBoss(); }
    // The first device shows the take-over's result for good: the app is closed, and a
    // fresh install on a second save folder takes the save in at the title.
    bool TransferIn(const std::string& id, const std::string& password, std::string* why) override {
        Lift();
        aim_ = "taking the save in on a second, fresh save folder";
        app_.reset();
        engine::Device::ResetForTests();
        const std::filesystem::path second = options_.dir / "save2";
        std::filesystem::remove_all(second);
        std::filesystem::create_directories(second);
        engine::Settings::Get().saveDir = second.string();
        engine::SaveStore::SetDefaultRoot(second.string());
        Boot();
        if (!WaitFor([] { auto* g = Any("StartButton"); auto* b = g ? g->GetComponent<engine::Button>() : nullptr; return b && b->interactable(); }, 30)) {
            *why = "the title's start button never became usable";
            return false;
        }
        MustPress("DataLoadButton");
        MustPress("IdInputField");
        Type(id);
        MustPress("PasswordInputField");
        Type(password);
        MustPress("LoadButton");
        if (!WaitFor([] { return !Shown("DataLoadPanel") || Shown("TitleErrorPanel"); }, 30) || Shown("DataLoadPanel")) {
            *why = Shown("TitleErrorPanel") ? "the title's transfer showed its error" : "the transfer did not end";
            return false;
        }
        EnterGame();
        if (!InMap(kHomeMap)) {
            *why = "the save taken in started on map " + std::to_string(Slot().currentMapNumber);
            return false;
        }
        Say("the second save folder took the save in (ID " + game::SaveModel::Instance()->commonSaveData.userID + ") and entered the home map");
        return true;
    }
    void Aim(const std::string& what) override { aim_ = what; }
    [[noreturn]] void Fail(const std::string& why) override { throw Stop{why + " while " + aim_ + Where()}; }
    // The gate trips after the first one are the story's, while a boss stands on an open map.
    bool StoryTrips() const { return options_.lastMilestone > 10 && Has(9) && StoryPlan::NextMap() > 0; }
    bool TripWanted() const { return (Has(6) && !Has(7)) || (Has(7) && StoryTrips()); }
    std::string FinalState() const {
        std::ostringstream st;
        st << "level " << game::Hero::Instance()->level << ", story rank " << Slot().storyRank << ", hit points " << Status().maxHp
           << ", Mining " << Mining() << ", Attack " << Attack() << ", free status points " << FreePoints() << ", gold " << Slot().gold
           << ", star coins " << Held(kStarCoin) << ", drills made " << Slot().makeDrillAmount << ", deaths " << Slot().heroDeadCount
           << "; in the slots:";
        for (int s = 0; s < 3; ++s) {
            const game::DrillSaveData* d = InSlot(s);
            st << " " << (d ? DrillName(d) + " +" + std::to_string(d->plusAmount) + " (" + std::to_string(d->GetEnchantAmount()) + " enchants)" : "-");
        }
        return st.str();
    }
    // The play ends as a player ends it: the back key, then yes in the quit dialog; a
    // second start compares everything as the restart milestone does.
    void EndByQuit() {
        if (!app_ || !game::SaveModel::Instance()) return;
        ending_ = true;
        // The last step may have left him between two places (the stairs home): the field
        // is waited for.
        for (int i = 0; i < 60 * 60 && !InMap(Slot().currentMapNumber); ++i) Frame();
        if (!InMap(Slot().currentMapNumber)) return;
        try {
            // A fall is met first (the back key does nothing there); whatever else is open is
            // closed by the back key, until it asks whether to quit.
            Frames(30);
            if (Shown("HeroDeadPanel")) OnDeath();
            QuitAndRestart(WorldTour::kFirst + static_cast<int>(WorldTour::Names().size() + StoryPlan::Names().size()));
        } catch (const Stop& s) {
            result_.stopReason += (result_.stopReason.empty() ? "" : "; ") + ("the last quit: " + s.why);
        }
    }

    // ---- the frame loop and the fingers ----

    double GameSeconds() const { return static_cast<double>(frames_) / 60.0; }
    void Say(const std::string& line) {
        if (options_.log) *options_.log << "[" << FormatTime(GameSeconds()) << "] " << line << std::endl;
    }
    static std::string FormatTime(double s) {
        char buf[32];
        const int t = static_cast<int>(s);
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
        return buf;
    }
    // One frame of the game. A request to the local server is answered before the next
    // frame (the network takes no game time), so that the same seed plays the same game
    // however loaded the machine is.
    void Frame() {
        if (engine::Http::activeCount() > 0) engine::Http::PollUntilIdle(30000);
        app_->game().RunFrames(1);
        ++frames_;
        if (ending_) return;
        TallyHurt();
        if (GameSeconds() > options_.budgetSeconds) throw Stop{"the budget of game time ran out while " + aim_};
        if (frames_ % 60 == 0) WatchProgress();
        if (frames_ % (std::getenv("VELMORA_PLAY_TRACE") ? 900 : 5 * 3600) == 0) Say("now " + aim_ + Where());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // What took his hit points since the last heal: a fighter within two cells (by its
    // stone row), else the stone he strikes.
    std::map<std::string, int64_t> hurt_;
    int lastHp_ = -1;
    void TallyHurt() {
        if (!game::Hero::Instance() || !game::Hero::Instance()->heroStatusManager || !InMap(Slot().currentMapNumber)) return;
        const int now = Status().nowHp;
        if (lastHp_ >= 0 && now < lastHp_ && now > 0) {
            std::string who = "no fighter within 12 cells";
            const Vector2Int c = HeroCell();
            int best = 1 << 30;
            // A shot that reached him (it is gone on the frame it hits: the nearest left).
            for (game::EnemyBullet* b : engine::World::Get().FindObjectsOfType<game::EnemyBullet>()) {
                const engine::Vector3 p = b->transform().position();
                if (std::abs(p.x - static_cast<float>(c.x)) < 2.5f && std::abs(p.y - static_cast<float>(c.y)) < 2.5f) {
                    who = "shots of stone " + std::to_string(b->firingRow);
                    best = -1;
                }
            }
            // A rock that hurts on every hit, in the reach of his attack's pattern.
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    StoneParent* p = Sm().GetParent(c.x + dx, c.y + dy);
                    StoneParent* o = p ? p->GetOriginalParent() : nullptr;
                    const game::StoneData* row = o && o->IsStanding() ? o->stoneData() : nullptr;
                    if (row && row->Damage > 0) {
                        who = "rock " + std::to_string(o->stoneIndexNum);
                        best = -1;
                    }
                }
            for (int i = -12; i <= 12; ++i)
                for (int j = -12; j <= 12; ++j) {
                    StoneParent* p = Sm().GetParent(c.x + i, c.y + j);
                    StoneParent* o = p ? p->GetOriginalParent() : nullptr;
                    if (best >= 0 && o && o->IsStanding() && o->category() > 9 && std::max(std::abs(i), std::abs(j)) < best) {
                        best = std::max(std::abs(i), std::abs(j));
                        who = "stone " + std::to_string(o->stoneIndexNum) + (best > 2 ? " afar" : "");
                    }
                }
            hurt_[who] += lastHp_ - now;
        }
        lastHp_ = now;
    }
    std::string HurtText() {
        std::string t;
        for (const auto& [who, n] : hurt_) t += (t.empty() ? "" : ", ") + who + " " + std::to_string(n);
        hurt_.clear();
        return t.empty() ? "nothing" : t;
    }
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    bool WaitFor(const std::function<bool()>& cond, double seconds) {
        const int n = static_cast<int>(seconds * 60);
        for (int i = 0; i < n; ++i) {
            if (cond()) return true;
            Frame();
        }
        return cond();
    }
    bool Press(const std::string& name) {
        const bool ok = app_->events().ClickByName(name);
        Frame();
        return ok;
    }
    void MustPress(const std::string& name) {
        if (!WaitFor([&] { return Shown(name); }, 3) || !Press(name)) throw Stop{"the button " + name + " could not be pressed while " + aim_ + Where()};
    }
    void Hold(const std::string& name, double seconds) {
        engine::GameObject* g = Any(name);
        if (!g || !g->activeInHierarchy()) throw Stop{"the control " + name + " is not shown while " + aim_};
        const engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
        const engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        app_->events().PointerDown(7, c);
        Wait(seconds);
        app_->events().PointerUp(7, c);
        Frame();
    }
    // Drags the list that holds the element, as a finger does, until the element shows
    // inside the list's window.
    void ScrollTo(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* g = Any(name);
            auto* view = g ? g->GetComponentInParent<engine::ScrollView>() : nullptr;
            if (!view) return;
            const engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
            const engine::Rect v = view->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
            const float cy = r.y + r.height / 2;
            const float x = v.x + v.width / 2;
            if (cy < v.y + r.height / 2) {
                app_->events().Drag({x, v.y + v.height * 0.2f}, {x, v.y + v.height * 0.7f});
            } else if (cy > v.y + v.height - r.height / 2) {
                app_->events().Drag({x, v.y + v.height * 0.7f}, {x, v.y + v.height * 0.2f});
            } else {
                return;
            }
            Frames(3);
        }
    }
    // Closes message windows and notices that wait for a tap.
    void Dismiss() {
        for (const char* b : {"CautionCloseButton", "TextWindowButton", "HowToCloseButton"}) {
            if (Shown(b)) Press(b);
        }
    }
    // The finger on the floating stick, pushed toward (dx, dy).
    void Push(int dx, int dy) {
        if (!fingerDown_) {
            engine::Input::FeedPointerDown(1, kStickAt);
            Frame();
            fingerDown_ = true;
        }
        engine::Input::FeedPointerMove(1, {kStickAt.x + 100.0f * static_cast<float>(dx), kStickAt.y + 100.0f * static_cast<float>(dy)});
    }
    void Lift() {
        if (!fingerDown_ || !app_) return;
        engine::Input::FeedPointerUp(1, kStickAt);
        fingerDown_ = false;
        try {
            Frames(2);
        } catch (const Stop&) {
        }
    }

    // A reason the plan changed, said once until another one comes.
    void Note(const std::string& why) {
        if (why == lastNote_) return;
        lastNote_ = why;
        Say(why);
    }
    std::string lastNote_;

    // ---- milestones and the progress watch ----

    void Reached(int n, const std::string& note) {
        Milestone& m = result_.milestones[static_cast<size_t>(n - 1)];
        if (m.reached) return;
        m.reached = true;
        m.gameSeconds = GameSeconds();
        m.frame = frames_;
        m.note = note;
        Say("milestone " + std::to_string(n) + ": " + m.name + " (" + note + ")");
        Progress();
    }
    bool Has(int n) const override { return result_.milestones[static_cast<size_t>(n - 1)].reached; }
    void Progress() { progressFrame_ = frames_; }
    // Progress is anything the player gains: a block dug, a material, experience.
    int64_t ProgressKey() const {
        if (!game::SaveModel::Instance()) return 0;
        int64_t k = Slot().totalExp;
        for (const auto& s : Slot().sozaiSaveList) k += s.haveAmount;
        for (const auto& s : Slot().stoneSaveList) k += s.destroyAmount;
        return k;
    }
    void WatchProgress() {
        const int64_t k = ProgressKey();
        if (k != lastProgressKey_) {
            lastProgressKey_ = k;
            Progress();
        }
        if (static_cast<double>(frames_ - progressFrame_) / 60.0 > kStuckSeconds)
            throw Stop{"stuck for 10 minutes of game time while " + aim_ + Where()};
    }
    std::string Where() const {
        if (!game::SaveModel::Instance() || !InMap(Slot().currentMapNumber)) return "";
        std::string panels;
        for (auto& o : engine::World::Get().objects()) {
            const std::string& n = o->name();
            if (n.size() > 5 && n.compare(n.size() - 5, 5, "Panel") == 0 && o->activeInHierarchy() && !o->IsDestroying())
                panels += " " + n;
        }
        return "; the hero at " + CellText(HeroCell()) + " on map " + std::to_string(Slot().currentMapNumber) +
               (panels.empty() ? "" : "; shown:" + panels) +
               (game::CommonCanvas::isSomeThingPanelOpen() ? "; a panel holds the field" : "") + "; hit points " +
               std::to_string(Status().nowHp) + "/" + std::to_string(Status().maxHp);
    }

    // ---- the field ----

    static StoneManager& Sm() { return *StoneManager::Instance(); }
    static int Mining() { return Status().currentStatus[HeroStatusManager::Mining]; }
    static int Attack() { return Status().currentStatus[HeroStatusManager::Attack]; }
    static int64_t WeaponAttack() { return view::StatusWithSlot(kWeapon, HeroStatusManager::Attack); }
    static int64_t DiggingMining() { return view::StatusWithSlot(kDigging, HeroStatusManager::Mining); }
    // Hits a cell takes from the hero: 0 for an open cell, -1 for never (solid, too hard,
    // of a higher rank, or a fighting stone unless fights are allowed).
    static int Hits(StoneParent& cell, bool fight) {
        if (cell.aliveStatusInt == 2) return 0;
        if (cell.aliveStatusInt == 3) return -1;
        StoneParent* o = cell.GetOriginalParent();
        const game::StoneData* d = Row(o);
        if (!d || d->StoneRank > Slot().storyRank) return -1;
        const bool fighter = d->Category > 9;
        if (fighter && !fight) return -1;
        const int64_t dmg = static_cast<int64_t>(fighter ? Attack() : Mining()) - d->_def;
        if (dmg < 1) return -1;
        const int64_t hp = o->hasStoneStatus ? o->stoneStatus.hp : d->_hp;
        int64_t hits = hp / (dmg * 9) + 1;
        // A stone that hurts him on every hit is gone around where a way round costs less
        // than what it takes of his bar.
        if (d->Damage > 0) hits += hits * 200 * d->Damage / std::max(1, Status().maxHp);
        return static_cast<int>(std::min<int64_t>(hits, 100000));
    }
    static bool NearEnemy(Vector2Int c, bool bossesToo = true) { return NearFighter(Sm(), c, bossesToo); }
    template <class C>
    static bool CellOf(Vector2Int* out) {
        for (auto& o : engine::World::Get().objects()) {
            if (o->IsDestroying() || !o->activeInHierarchy() || !o->GetComponent<C>()) continue;
            const engine::Vector3 p = o->transform().position();
            *out = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
            return true;
        }
        return false;
    }
    // The cheapest path (in hits) from the hero to a cell that passes the goal test; the
    // cells after the hero's, the goal last. Enemies are kept at a distance unless
    // fighting; the search is bounded to keep each plan cheap.
    std::vector<Vector2Int> PathTo(const std::function<bool(Vector2Int, StoneParent&)>& goal, bool fight, bool goalMayResist = false,
                                   int maxNodes = 400000) {
        const Vector2Int start = HeroCell();
        const int w = Sm().width(), h = Sm().height();
        // The camp, the gate (its core's open ring too), the stairs and the arrow open
        // their panels or trips when walked over: only a goal leads onto them.
        std::vector<std::pair<Vector2Int, int>> places;  // the centre and the reach of each
        Vector2Int at;
        if (CellOf<game::CampObject>(&at)) places.push_back({at, 0});
        if (CellOf<game::GatePoint>(&at)) places.push_back({at, 2});
        if (CellOf<game::BackHomeKaidan>(&at)) places.push_back({at, 0});
        if (CellOf<game::BackHomeYazirushi>(&at)) places.push_back({at, 0});
        if (CellOf<game::KinkoPoint>(&at)) places.push_back({at, 1});  // the vault portal takes him within 1.5
        for (auto& o : engine::World::Get().objects()) {               // the open ring around each fishing spot's water
            if (o->IsDestroying() || !o->activeInHierarchy() || !o->GetComponent<game::FishingPoint>()) continue;
            const engine::Vector3 p = o->transform().position();
            places.push_back({{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}, kSpotRing});
        }
        auto onPlace = [&places](Vector2Int c) {
            for (const auto& [p, reach] : places)
                if (std::max(std::abs(c.x - p.x), std::abs(c.y - p.y)) <= reach) return true;
            return false;
        };
        auto key = [w](Vector2Int c) { return c.y * w + c.x; };
        std::vector<int> dist(static_cast<size_t>(w) * static_cast<size_t>(h), -1);
        std::vector<int> from(dist.size(), -1);
        using Item = std::pair<int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        dist[static_cast<size_t>(key(start))] = 0;
        open.push({0, key(start)});
        int visited = 0;
        while (!open.empty() && visited < maxNodes) {
            auto [d, k] = open.top();
            open.pop();
            if (d != dist[static_cast<size_t>(k)]) continue;
            ++visited;
            const Vector2Int c{k % w, k / w};
            StoneParent* cell = Sm().GetParent(c.x, c.y);
            if (k != key(start) && cell && goal(c, *cell)) {
                std::vector<Vector2Int> path;
                for (int at = k; at != key(start); at = from[static_cast<size_t>(at)]) path.push_back({at % w, at / w});
                return {path.rbegin(), path.rend()};
            }
            for (Vector2Int dlt : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                const Vector2Int n{c.x + dlt.x, c.y + dlt.y};
                if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
                StoneParent* p = Sm().GetParent(n.x, n.y);
                if (!p || !p->exists) continue;
                const bool goalCell = goal(n, *p);
                if (!goalCell && onPlace(n)) continue;
                // A boss is reached once he stands next to it: it is fought with the weapon,
                // whatever the drill in hand could do.
                const int hits = goalCell && goalMayResist ? std::max(0, Hits(*p, true)) : Hits(*p, fight || goalCell);
                if (hits < 0) continue;
                // On the way to a boss only its enemies are kept at a distance, not the boss.
                if (!fight && !goalCell && hits > 0 && NearEnemy(n, !goalMayResist)) continue;
                const int nd = d + hits + 1;
                int& best = dist[static_cast<size_t>(key(n))];
                if (best >= 0 && best <= nd) continue;
                best = nd;
                from[static_cast<size_t>(key(n))] = k;
                open.push({nd, key(n)});
            }
        }
        return {};
    }
    // A way that keeps clear of the enemies, else one through them.
    std::vector<Vector2Int> PathAround(const std::function<bool(Vector2Int, StoneParent&)>& goal) {
        std::vector<Vector2Int> path = PathTo(goal, false);
        return path.empty() ? PathTo(goal, true) : path;
    }
    // Walks the path cell by cell, digging what stands in the way; false when a cell
    // would not give way in time (the caller plans again).
    bool Follow(const std::vector<Vector2Int>& path, double secondsPerCell, size_t maxCells = 40) {
        game::HeroMoveManager& move = *game::Hero::Instance()->heroMoveManager;
        for (size_t i = 0; i < path.size() && i < maxCells; ++i) {
            // A finger that went down on something else (a veil, a panel) does not steer
            // the hero: it is lifted whenever a walk ends early.
            if (Interrupted()) {
                Lift();
                return false;
            }
            const Vector2Int c = path[i];
            const Vector2Int from = i == 0 ? HeroCell() : path[i - 1];
            Push(c.x - from.x, c.y - from.y);
            const bool last = i + 1 == path.size();
            const engine::Vector3 goal{static_cast<float>(c.x), static_cast<float>(c.y), 0};
            if (!WaitFor([&] { return Interrupted() || Standing(c) || (!last && move.targetPosition == goal); }, secondsPerCell) ||
                Interrupted()) {
                Lift();
                return false;
            }
        }
        return true;
    }
    // Something a player would stop walking for: a death, a low hit point bar, a panel.
    bool Interrupted() { return !InterruptReason().empty(); }
    std::string InterruptReason() {
        if (Shown("HeroDeadPanel")) return "he fell";
        if (game::CommonCanvas::isSomeThingPanelOpen()) return "a panel opened";
        if (!InMap(Slot().currentMapNumber)) return "the field is not ready";
        if (seekingDeath_ || healing_ || stairsWalk_ || fighting_) return "";
        return Status().maxHp > 0 && Status().nowHp < Status().maxHp * kHealBelow ? "his hit points fell under 30 %" : "";
    }
    bool healing_ = false;
    bool seekingDeath_ = false;  // the heal rule is off while the death is sought
    bool stairsWalk_ = false;    // and on the way to the stairs once the trip's boss is down
    bool fighting_ = false;      // and while a boss fight is under way

    // ---- what to dig for ----

    // The materials the hero still lacks, with how many.
    std::map<int, int> Missing() {
        std::map<int, int> want;
        auto add = [&](const game::DrillData* next) { AddLacking(next, want); };
        add(NextTool(kDigging));
        if (Has(5)) add(NextTool(kWeapon));  // the bosses ahead are fought with a weapon
        if (RodWanted()) add(NextTool(kFishing));
        if (options_.lastMilestone >= 5 && !Has(5) && Has(4)) {
            if (Held(kStarCoin) < kTenDrawCoins && EnchantStock() == 0) want[kStarCoin] = kTenDrawCoins - Held(kStarCoin);
            if (const int rune = RuneOfDrillInHand(); rune >= 0 && Held(rune) < 1) want[rune] = 1;
        }
        if (TripWanted() && Held(kGateCrystal) < 1) want[kGateCrystal] = 1;
        if (options_.lastMilestone > 10 && Slot().currentMapNumber != kHomeMap)
            for (auto [m, n] : tour_.Wanted()) want[m] = std::max(want[m], n);
        return want;
    }
    static int EnchantStock() {
        int n = 0;
        for (const auto& e : Slot().enchantSaveList) n += e.haveAmount;
        return n;
    }
    static int RuneOfDrillInHand() {
        const game::DrillSaveData* d = InSlot(kDigging);
        const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
        if (!d || d->drillTableNumber < 0 || static_cast<size_t>(d->drillTableNumber) >= rows.size()) return -1;
        return rows[static_cast<size_t>(d->drillTableNumber)].DrillRank;  // the rune stone it takes
    }
    // The equip slot of each kind, numbered as the drill table's categories: the digging
    // drill in slot 0, the weapon in slot 1, the fishing rod in slot 2.
    static constexpr int kDigging = 0, kWeapon = 1, kFishing = 2;
    static game::DrillSaveData* InSlot(int slot) {
        const int id = Slot().heroData.activeDrillUniqueIdList[static_cast<size_t>(slot)];
        return id != 0 ? Slot().GetDrillData(id) : nullptr;
    }
    static int Value(const game::DrillData& r, int category) {
        return category == kDigging ? r.Mining : category == kWeapon ? r.Attack
                                                                     : r.Fishing;
    }
    // The tool of a kind (0 digging, 1 fighting, 2 fishing) to make next: among the released ones
    // the hero can open that beat the one in its slot, the best whose materials are all
    // held, else the cheapest to gather (the lowest row).
    static const game::DrillData* NextTool(int category) {
        const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
        const game::DrillSaveData* worn = InSlot(category);
        const int have = worn && worn->drillTableNumber >= 0 && static_cast<size_t>(worn->drillTableNumber) < rows.size()
                             ? Value(rows[static_cast<size_t>(worn->drillTableNumber)], category)
                             : 0;
        const game::DrillData* best = nullptr;
        const game::DrillData* first = nullptr;
        for (const auto& r : rows) {
            if (r.Release == 0 || r.Category != category || Value(r, category) <= have || !r.GetMakeEnable()) continue;
            if (!first) first = &r;
            if (Makeable(r) && (!best || Value(r, category) > Value(*best, category))) best = &r;
        }
        return best ? best : first;
    }
    static bool Makeable(const game::DrillData& r) {
        for (auto [m, n] : r.GetMakeSozaiList())
            if (m >= 0 && n > 0 && Held(m) < n) return false;
        return true;
    }
    // The stone rows the hero can break that drop one of the materials.
    static std::set<int> StonesDropping(const std::map<int, int>& want) {
        std::set<int> rows;
        const auto& m = game::ResourcesMaster::Instance()->stoneTable->masters;
        for (size_t i = 0; i < m.size(); ++i) {
            const game::StoneData& d = m[i];
            // Roaming enemies count from story rank 5, where he can hurt them: the parts
            // they drop are in the recipes (and repairs) of the drills of the later ranks,
            // and met by chance they came too seldom. Bosses are fought for the story.
            const bool roamer = d.Category == 11 && Slot().storyRank >= kHuntFromRank && d._def < WeaponAttack();
            if ((d.Category > 9 && !roamer) || d.StoneRank > Slot().storyRank) continue;
            if ((d.Drop >= 0 && want.count(d.Drop) && d.DropRate > 0) || (d.SecondDrop >= 0 && want.count(d.SecondDrop)))
                rows.insert(static_cast<int>(i));
        }
        return rows;
    }

    // One step of digging toward the nearest stone that drops a missing material, or the
    // nearest stone at all when nothing is missing (experience). False when there is none.
    bool DigForMaterials() {
        const std::map<int, int> want = Missing();
        const std::set<int> rows = StonesDropping(want);
        std::ostringstream what;
        for (auto [m, n] : want) what << SozaiName(m) << " x" << n << ", ";
        aim_ = want.empty() ? "digging for experience" : "digging for " + what.str().substr(0, what.str().size() - 2);
        auto target = [&](Vector2Int, StoneParent& p) {
            StoneParent* o = p.GetOriginalParent();
            if (!o || !o->IsStanding() || o->mySize != 1 || o->category() == 10) return false;
            if (o->category() > 9) return rows.count(o->stoneIndexNum) > 0;  // a roamer that drops it
            return want.empty() ? true : rows.count(o->stoneIndexNum) > 0;
        };
        // A roamer that drops a part is hunted: the way to it may lead past others.
        bool hunt = false;
        for (int r : rows) hunt = hunt || game::ResourcesMaster::Instance()->stoneTable->masters[static_cast<size_t>(r)].Category == 11;
        // A search that found nothing is not repeated for half a minute: it reads the
        // whole reachable field.
        std::vector<Vector2Int> path;
        if (frames_ >= noTargetUntil_) path = PathTo(target, hunt, hunt);
        if (path.empty() && frames_ >= noTargetUntil_) noTargetUntil_ = frames_ + 30 * 60;
        if (path.empty()) {
            aim_ += " (no reachable stone drops it" + (rows.empty() ? std::string(": none of the field's stones can") : "") + ")";
            // Dig what is nearest meanwhile: experience and drops may open a way.
            path = PathTo([](Vector2Int, StoneParent& p) {
                StoneParent* o = p.GetOriginalParent();
                return o && o->IsStanding() && o->mySize == 1 && o->category() <= 9;
            },
                          false);
            if (path.empty()) return false;
        }
        if (hunt) {
            StoneParent* c = Sm().GetParent(path.back().x, path.back().y);
            StoneParent* o = c ? c->GetOriginalParent() : nullptr;
            if (o && o->category() == 11) return HuntRoamer(path);
        }
        Follow(path, 30);
        Wait(0.5);  // the drops fly in
        return true;
    }
    // Digs his way beside the roamer at the path's end, then fights it with the weapon in
    // hand until it falls (20 s at most); the digging drill back in hand after.
    bool HuntRoamer(const std::vector<Vector2Int>& path) {
        const Vector2Int target = path.back();
        if (!WalkBeside(path, "a roamer")) return true;
        Lift();
        if (InSlot(kWeapon) && Slot().heroData.setDrillIndex != kWeapon) Press("DrillButton" + std::to_string(kWeapon));
        const Vector2Int h = HeroCell();
        Push(std::clamp(target.x - h.x, -1, 1), std::clamp(target.y - h.y, -1, 1));
        fighting_ = true;
        WaitFor([&] {
            StoneParent* c = Sm().GetParent(target.x, target.y);
            StoneParent* o = c ? c->GetOriginalParent() : nullptr;
            return !o || !o->IsStanding() || Interrupted();
        },
                20);
        fighting_ = false;
        Lift();
        if (Slot().heroData.setDrillIndex != kDigging) Press("DrillButton" + std::to_string(kDigging));
        Wait(0.5);  // the drops fly in
        return true;
    }

    int64_t noTargetUntil_ = 0;
    int64_t quitFrame_ = 0;

    // ---- the screens ----

    void SetUp() {
        std::filesystem::remove_all(options_.dir);
        std::filesystem::create_directories(options_.dir / "save");
        auto& s = engine::Settings::Get();
        s.saveDir = (options_.dir / "save").string();
        s.lang = "en";
        s.seed = options_.seed;
        s.allowLoopbackHttp = true;
        engine::SaveStore::SetDefaultRoot(s.saveDir);
        engine::Device::ResetForTests();
        devserver::GameServerOptions so;
        so.dbPath = (options_.dir / "server.db").string();
        so.port = options_.serverPort;
        so.giftCodesPath = VELMORA_PLAY_GIFT_CODES;  // the codes a player may have been given
        server_ = std::make_unique<devserver::GameServer>(so);
        std::string error;
        if (!server_->Start(&error)) throw Stop{"the local game server did not start: " + error};
        s.serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
        Boot();
    }
    void Boot() {
        velmora::GameApp::Options o;
        o.display = velmora::GameApp::Display::Headless;
        app_ = std::make_unique<velmora::GameApp>(o);
        app_->Boot();
    }
    // From the title into the home map; the consent and prologue on a fresh install.
    void EnterGame() {
        aim_ = "waiting for the title's start button";
        if (!WaitFor([] { auto* g = Any("StartButton"); auto* b = g ? g->GetComponent<engine::Button>() : nullptr; return b && b->interactable(); }, 30))
            throw Stop{"the title's start button never became usable"};
        MustPress("StartButton");
        if (Shown("DouiPanel")) MustPress("AcceptButton");
        aim_ = "entering the field";
        for (int i = 0; i < 60 * 60 && !InMap(Slot().currentMapNumber); ++i) {
            if (engine::World::Get().activeSceneName() == "Prologue" && Shown("NextButton")) Press("NextButton");
            Frame();
        }
        if (!InMap(Slot().currentMapNumber)) throw Stop{"the field was not entered within a minute"};
        Wait(1.5);
        Dismiss();
    }

    void PlayAll() {
        // The moment of the quit: anywhere in the first half of the budget (and the first
        // two hours: a long play is not left to reach it), after the first five minutes.
        const int64_t budget = static_cast<int64_t>(options_.budgetSeconds * 60);
        const int64_t latest = std::min<int64_t>(budget / 2, 2 * 3600 * 60);
        quitFrame_ = std::uniform_int_distribution<int64_t>(std::min<int64_t>(5 * 3600, budget / 4), std::max<int64_t>(latest, 1))(rng_);
        EnterGame();
        Reached(1, "map " + std::to_string(Slot().currentMapNumber));
        while (true) {
            if (AllAsked()) break;
            Tick();
        }
    }
    bool AllAsked() const {
        // The last line, the end through the quit dialog, comes after the play.
        // The milestones expected, once all are met, end it too.
        if (!options_.expect.empty() &&
            std::all_of(options_.expect.begin(), options_.expect.end(), [this](int m) { return m >= MilestoneCount() || Has(m); }))
            return true;
        for (int i = 1; i <= std::min(options_.lastMilestone, MilestoneCount() - 1); ++i)
            if (!Has(i)) return false;
        return true;
    }
    // One decision of the policy.
    void Tick() {
        if (Shown("HeroDeadPanel")) return OnDeath();
        Dismiss();
        // A place the path touched on its way opens its panel: closed again unless wanted.
        if (Shown("CampPanel")) return (void)Press("CampCloseButton");
        if (Shown("GatePanel") && !TripWanted()) return (void)Press("GateCloseButton");
        if (Shown("BackHomeKaidanPanel") && !TripWanted()) return (void)Press("BackHomeKaidanNoButton");
        if (tour_.CloseStray()) return;
        if (Shown("FishingPanel") && !FishingIsNext()) return (void)Press("FishingCloseButton");
        if (!seekingDeath_ && !stairsWalk_ && Status().nowHp < Status().maxHp * kHealBelow) {
            // Away from home a potion from the chests saves the walk home (and the trip).
            if (Slot().currentMapNumber != kHomeMap && InMap(Slot().currentMapNumber) && !VeilUp() && DrinkPotion()) return;
            return Heal();
        }
        if (!InMap(Slot().currentMapNumber) || VeilUp()) {
            aim_ = "waiting for the field";
            Lift();
            return Frame();
        }
        // The gate's panel came up on the way to it: the trip goes on before any menu.
        if (Shown("GatePanel") && TripWanted()) return GateTrip();
        if (!Has(2) && FirstMaterials()) Reached(2, "materials held: " + std::to_string(MaterialCount()));
        if (Has(3) && care_.Step(Has(5))) return;  // the best drill owned in hand, repaired when worn
        // The digging drill broke away from home and no spare was left: home by the way
        // he came, to make the next one there.
        if (Has(7) && Slot().currentMapNumber != kHomeMap && !InSlot(kDigging) && !seekingDeath_) {
            Say("his digging drill broke on map " + std::to_string(Slot().currentMapNumber) + ", no spare left: home");
            return Heal();
        }
        if (const game::DrillData* next = NextTool(kDigging); next && Makeable(*next)) return MakeDrill(*next, kDigging);
        if (const game::DrillData* next = NextTool(kWeapon); Has(5) && next && Makeable(*next)) return MakeDrill(*next, kWeapon);
        if (Has(3) && game::Hero::Instance()->level >= 5 && FreePoints() > 0 && !allotRefused_) return Allot();
        if (Has(4) && !Has(5) && options_.lastMilestone >= 5 && ReadyToEnchant()) return Enchant();
        if (FishingIsNext()) return GoFishing();
        if (Has(5) && !Has(6) && options_.lastMilestone >= 6) return FightBosses();
        if (Has(6) && !Has(7) && options_.lastMilestone >= 7) return GateTrip();
        if (Has(7) && !Has(8) && options_.lastMilestone >= 8) return SeekDeath();
        if (options_.lastMilestone >= 10 && !Has(10) && frames_ >= quitFrame_) return QuitAndRestart(10);
        if (options_.lastMilestone > 10 && Has(9) && tour_.Step()) return;
        if (Has(7) && StoryTrips()) return GateTrip();
        if (!DigForMaterials()) throw Stop{"nothing left to dig within reach" + Where()};
    }
    static int MaterialCount() {
        int n = 0;
        for (const auto& s : Slot().sozaiSaveList) n += s.haveAmount;
        return n;
    }
    static bool FirstMaterials() { return MaterialCount() > 0; }
    static int FreePoints() { return game::FuriwakePanel::GetNokoriPoint(); }

    // A potion drunk from the item list; false when none is held or it did not take.
    bool DrinkPotion() {
        constexpr int kPotion = 0;
        const int have = Slot().GetItemData(kPotion).haveAmount;
        if (have <= 0 || potionRefusedAt_ > GameSeconds() - 300) return false;
        Lift();
        aim_ = "drinking a potion at " + std::to_string(Status().nowHp) + "/" + std::to_string(Status().maxHp) + " hit points";
        const int hp = Status().nowHp;
        MustPress("MenuBarItemButton");
        MustPress("ItemUseButton" + std::to_string(kPotion));
        if (Shown("ItemConfirmUseButton")) Press("ItemConfirmUseButton");
        Wait(0.3);
        Dismiss();
        if (Shown("ItemPanelCloseButton")) Press("ItemPanelCloseButton");
        Wait(0.3);
        if (Slot().GetItemData(kPotion).haveAmount < have) {
            Say("drank a potion on map " + std::to_string(Slot().currentMapNumber) + ": " + std::to_string(hp) + " -> " + std::to_string(Status().nowHp) +
                " hit points, " + std::to_string(Slot().GetItemData(kPotion).haveAmount) + " left (hurt by " + HurtText() + ")");
            return true;
        }
        potionRefusedAt_ = GameSeconds();
        return false;
    }
    double potionRefusedAt_ = -1e9;

    void Heal() {
        aim_ = "going home to heal at " + std::to_string(Status().nowHp) + "/" + std::to_string(Status().maxHp) + " hit points";
        Say(aim_ + " from map " + std::to_string(Slot().currentMapNumber) + " (hurt by " + HurtText() + ")");
        healing_ = true;
        const int64_t until = frames_ + 60 * 300;
        while (frames_ < until && !Shown("CampPanel") && !Shown("HeroDeadPanel")) {
            // A digging drill that broke on the way: the best one left takes its slot.
            if (!InSlot(kDigging) && InMap(Slot().currentMapNumber) && !VeilUp() && care_.Step(false)) continue;
            if (!InMap(kHomeMap)) {
                // Away from home, the arrow on the surface (or else the stairs at the
                // bottom) takes him home first.
                if (!InMap(Slot().currentMapNumber) || VeilUp()) {
                    Lift();
                    Frame();
                    continue;
                }
                Vector2Int way;
                if (!CellOf<game::BackHomeYazirushi>(&way) && !CellOf<game::BackHomeKaidan>(&way))
                    throw Stop{"map " + std::to_string(Slot().currentMapNumber) + " shows no way home" + Where()};
                std::vector<Vector2Int> path = PathAround([&](Vector2Int c, StoneParent&) { return c == way; });
                if (path.empty()) throw Stop{"no way home from map " + std::to_string(Slot().currentMapNumber) + Where()};
                HeldUp(path, Follow(path, 30, 400), "the way home");
                const bool stairs = Shown("BackHomeKaidanPanel");
                if (stairs) MustPress("BackHomeKaidanYesButton");
                Lift();
                // On the arrow or the stairs the trip home runs; a walk cut short plans again.
                if (stairs || VeilUp() || HeroCell() == way) {
                    WaitFor([] { return InMap(kHomeMap) || Shown("HeroDeadPanel"); }, 60);
                    Wait(2);
                }
                continue;
            }
            std::vector<Vector2Int> path = PathAround([](Vector2Int c, StoneParent&) { return c == kCamp; });
            if (path.empty()) throw Stop{"no way home to the camp" + Where()};
            HeldUp(path, Follow(path, 30, 400), "the way to the camp");
            Frame();
        }
        healing_ = false;
        Lift();
        if (Shown("HeroDeadPanel")) return;
        Dismiss();
        if (Shown("CampPanel")) {
            Say("healed at the camp: " + std::to_string(Status().nowHp) + "/" + std::to_string(Status().maxHp));
            MustPress("CampCloseButton");
        }
        Wait(1);
    }

    // A walk that stopped short for no reason a player stops for: said, and a moment's
    // pause before the next plan (planning again every frame would only find the same way).
    void HeldUp(const std::vector<Vector2Int>& path, bool walked, const std::string& what) {
        if (walked || path.empty() || Shown("CampPanel") || Shown("HeroDeadPanel")) return;
        // A place's panel he walked into on the way: closed, the walk goes on.
        if (Shown("GatePanel")) return (void)Press("GateCloseButton");
        if (Shown("FishingPanel")) return (void)Press("FishingCloseButton");
        if (Interrupted()) {
            if (game::CommonCanvas::isSomeThingPanelOpen()) {
                Note(what + " waits for a panel" + Where());
                Wait(0.5);
            }
            return;
        }
        Note(what + " is held up at " + CellText(HeroCell()) + ": " + CellWhy(path, HeroCell()) + ", " + InHandText());
        Wait(0.5);
    }
    static std::string InHandText() {
        return "slot " + std::to_string(Slot().heroData.setDrillIndex) + " in hand, Mining " + std::to_string(Mining()) + ", Attack " +
               std::to_string(Attack());
    }

    void MakeDrill(const game::DrillData& row, int slot) {
        Lift();
        aim_ = "making " + row.Name_en;
        const int before = slot == kDigging ? Mining() : Attack();
        const int rowNo = row.SaveNumber;
        MustPress("MenuBarWorkshopButton");
        MustPress("WorkshopCreateListButton");
        ScrollTo("DrillCreateRow" + std::to_string(rowNo));
        MustPress("DrillCreateRow" + std::to_string(rowNo));
        Hold("DrillCreateButton", 1.1);
        Wait(0.6);
        if (!Shown("DrillGetPanel")) throw Stop{"making " + row.Name_en + " showed no new drill"};
        MustPress("DrillGetSlotButton" + std::to_string(slot));
        Dismiss();
        if (Shown("DrillCreateSelectCloseButton")) MustPress("DrillCreateSelectCloseButton");
        MustPress("WorkshopCloseButton");
        Wait(0.5);
        if (slot != kDigging) {
            Say("made " + row.Name_en + (slot == kWeapon ? " for the fights" : " for fishing") + ", in slot " + std::to_string(slot));
            return;
        }
        const int after = Mining();
        Say("made and equipped " + row.Name_en + ": Mining " + std::to_string(before) + " -> " + std::to_string(after));
        if (!Has(3) && after > before)
            Reached(3, row.Name_en + ", Mining " + std::to_string(before) + " -> " + std::to_string(after));
    }

    void Allot() {
        Lift();
        aim_ = "allotting status points";
        // A trip's veil or panel over the menu bar: later.
        if (!WaitFor([] { return Shown("MenuBarStatusButton"); }, 3) || !Press("MenuBarStatusButton")) return;
        MustPress("StatusFuriwakeButton");
        int pressed = 0;
        // In turn: Mining, Attack, Health, Defense (the digging, the fights, and the bar
        // that carries him through both).
        static constexpr int kTurn[] = {HeroStatusManager::Mining, HeroStatusManager::Attack, HeroStatusManager::Health,
                                        HeroStatusManager::Defense};
        for (int i = 0; i < 200; ++i) {
            const int row = kTurn[(allotted_ + i) % 4];
            if (!Press("FuriwakePlus" + std::to_string(row))) break;
            ++pressed;
            if (TextOfPoints() == 0) break;
        }
        const bool decided = pressed > 0 && Press("FuriwakeDecideButton");
        if (decided) allotted_ += pressed;
        Dismiss();
        if (Shown("FuriwakeCloseButton")) Press("FuriwakeCloseButton");
        if (Shown("StatusCloseButton")) Press("StatusCloseButton");
        Wait(0.3);
        if (decided && !Has(4))
            Reached(4, "level " + std::to_string(game::Hero::Instance()->level) + ", " + std::to_string(pressed) + " points");
        allotRefused_ = !decided;
    }
    // The panel took no point although some seemed free: not tried again this run.
    bool allotRefused_ = false;
    int allotted_ = 0;  // points allotted so far: the next one goes on in the turn
    // The free points the allocation panel shows; -1 when it shows no number.
    static int TextOfPoints() { return NumberShown("FuriwakePointText"); }
    // The leading number a text shows ("3/5" reads 3); -1 when it shows none.
    static int NumberShown(const std::string& name) {
        engine::GameObject* g = Any(name);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        if (!t) return -1;
        try {
            return std::stoi(t->plainText());
        } catch (...) {
            return -1;
        }
    }
    static std::string TextShown(const std::string& name) {
        engine::GameObject* g = Any(name);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->plainText() : std::string();
    }

    bool ReadyToEnchant() const {
        const int rune = RuneOfDrillInHand();
        return rune >= 0 && Held(rune) >= 1 && (Held(kStarCoin) >= kTenDrawCoins || EnchantStock() > 0);
    }
    void Enchant() {
        Lift();
        aim_ = "drawing and attaching an enchant";
        MustPress("MenuBarWorkshopButton");
        if (EnchantStock() == 0) {
            MustPress("WorkshopEnchantDrawButton");
            MustPress("CreateEnchantNormalButton");
            WaitFor([] { return Shown("CreateEnchantSkipButton"); }, 3);
            Wait(1);
            for (int i = 0; i < 4 && !Shown("CreateEnchantEffectCloseButton"); ++i) {
                Press("CreateEnchantSkipButton");
                Wait(0.5);
                for (int b = 0; b < 10; ++b) Press("Tamatebako" + std::to_string(b));
            }
            if (!WaitFor([] { return Shown("CreateEnchantEffectCloseButton"); }, 10)) throw Stop{"the draw's reveal never ended"};
            Wait(1);
            MustPress("CreateEnchantEffectCloseButton");
            MustPress("CreateEnchantCloseButton");
        }
        const int drawn = EnchantStock();
        MustPress("WorkshopDrillListButton");
        Wait(0.2);
        MustPress("DrillEnchantOpenButton");
        Hold("DrillEnchantButton", 1.1);
        Wait(0.8);
        Dismiss();
        const game::DrillSaveData* d = Status().GetCurrentDrill();
        const int attached = d ? d->GetEnchantAmount() : 0;
        if (Shown("DrillEnchantCloseButton")) Press("DrillEnchantCloseButton");
        if (Shown("DrillPanelCloseButton")) Press("DrillPanelCloseButton");
        MustPress("WorkshopCloseButton");
        if (attached == 0) throw Stop{"an enchant was not attached (" + std::to_string(drawn) + " held)"};
        Reached(5, std::to_string(drawn) + " drawn, " + std::to_string(attached) + " attached");
    }

    // The standing bosses of the field: their origin cells.
    static std::vector<Vector2Int> Bosses() {
        std::vector<Vector2Int> out;
        for (int y = 0; y < Sm().height(); ++y)
            for (int x = 0; x < Sm().width(); ++x) {
                StoneParent* p = Sm().GetParent(x, y);
                if (p && p->isOriginal && p->IsStanding() && p->category() == 10) out.push_back({x, y});
            }
        return out;
    }
    // The next cell of the path after the hero's and what stands on it.
    static std::string CellWhy(const std::vector<Vector2Int>& path, Vector2Int hero) {
        size_t i = 0;
        while (i < path.size() && path[i] != hero) ++i;
        const Vector2Int next = i + 1 < path.size() ? path[i + 1] : path.front();
        StoneParent* p = Sm().GetParent(next.x, next.y);
        StoneParent* o = p ? p->GetOriginalParent() : nullptr;
        const game::StoneData* d = Row(o);
        return "the next cell " + CellText(next) + (d ? " holds " + StoneName(d->SaveNumber) : std::string(" is open")) +
               (o && o->hasStoneStatus ? " with " + std::to_string(o->stoneStatus.hp) + " hit points" : "") +
               (p ? ", state " + std::to_string(p->aliveStatusInt) : "");
    }
    // Walks the path but its last cell (a boss, the ring by the water): true when he
    // stands on the cell before it.
    bool WalkBeside(std::vector<Vector2Int> path, const std::string& what) {
        path.pop_back();
        if (path.empty()) return true;
        const bool walked = Follow(path, 30);
        if (!walked && !Interrupted())
            Note("the way to " + what + " is held up at " + CellText(HeroCell()) + ": " + CellWhy(path, HeroCell()));
        return walked && HeroCell() == path.back();
    }
    // Digs to the nearest standing boss and fights it; true when none stands any more.
    bool FightNearestBoss() {
        const std::vector<Vector2Int> bosses = Bosses();
        if (bosses.empty()) return true;
        std::set<std::pair<int, int>> at;
        for (Vector2Int b : bosses) at.insert({b.x, b.y});
        auto isBoss = [&](Vector2Int, StoneParent& p) {
            StoneParent* o = p.GetOriginalParent();
            return o && o->IsStanding() && at.count({o->myPos.x, o->myPos.y}) > 0;
        };
        std::vector<Vector2Int> path;
        if (frames_ >= noTargetUntil_) {
            path = PathTo(isBoss, false, true);
            // Where the roamers stand beside every way down, one through them: kept from
            // them, the hero of seed 1 found no way to the boss of map 25 for three hours.
            if (path.empty()) path = PathTo(isBoss, true, true);
        }
        if (path.empty()) {
            if (frames_ >= noTargetUntil_) noTargetUntil_ = frames_ + 30 * 60;
            const game::StoneData* d = Row(Sm().GetParent(bosses[0].x, bosses[0].y));
            Note("no way to the boss at " + CellText(bosses[0]) + " (" + (d ? StoneName(d->SaveNumber) : "?") +
                 ", Attack " + std::to_string(Attack()) + ", Mining " + std::to_string(Mining()) + ")");
            // Nothing within reach to dig either: the trip gives up on this boss for now.
            if (!DigForMaterials()) bossOutOfReach_ = true;
            return false;
        }
        const Vector2Int boss = path.back();
        // The last 20 cells to the boss are under its volleys: entered with half his bar or
        // more, he goes on through them to the fight (a fall there is met by the revival).
        const bool committed = path.size() <= 20 && Status().nowHp * 2 >= Status().maxHp;
        if (committed) fighting_ = true;
        // A long way is walked a stretch at a time.
        const bool beside = WalkBeside(path, "the boss");
        fighting_ = false;
        if (!beside) return false;
        // Next to the boss: the weapon in hand (its button under the field), and pushing
        // into the boss is the attack; the fight goes on until it falls.
        Lift();
        if (InSlot(kWeapon) && Slot().heroData.setDrillIndex != kWeapon) Press("DrillButton" + std::to_string(kWeapon));
        // The weapon's health raises the most hit points: under 30 % of those he goes
        // home to heal first, unless he came through the boss's volleys to stand here.
        if (!committed && Status().nowHp < Status().maxHp * kHealBelow) {
            Press("DrillButton" + std::to_string(kDigging));
            Heal();
            return false;
        }
        StoneParent* o = Sm().GetParent(boss.x, boss.y)->GetOriginalParent();
        const game::StoneData* d = Row(o);
        if (d && Attack() - d->_def < 1) {
            Note(StoneName(d->SaveNumber) + " at " + CellText(boss) + " has defence " + std::to_string(d->_def) +
                 " against Attack " + std::to_string(Attack()) + ": gathering for a weapon");
            if (Slot().heroData.setDrillIndex != kDigging) Press("DrillButton" + std::to_string(kDigging));
            DigForMaterials();
            return false;
        }
        const Vector2Int h = HeroCell();
        Push(std::clamp(boss.x - h.x, -1, 1), std::clamp(boss.y - h.y, -1, 1));
        int64_t hp = o && o->hasStoneStatus ? o->stoneStatus.hp : -1;
        const int64_t hpBefore = hp;
        const int heroBefore = Status().nowHp;
        // Once the blows are traded the fight is seen through: the heal rule was met before
        // it (the weapon's health raises the bar of 30 % as it is taken in hand).
        fighting_ = true;
        // Seen through while the boss loses hit points: it ends when the boss falls, when
        // he falls, or when 10 s pass without a hit that told (the boss out of reach).
        int64_t lastHit = frames_;
        const int64_t fightFrom = frames_;
        game::HeroAtkManager* atk = game::Hero::Instance()->heroAtkManager.Get();
        const int attacksFrom = atk ? atk->attacks() : 0;
        auto bossNow = [&boss]() -> StoneParent* {
            StoneParent* c = Sm().GetParent(boss.x, boss.y);
            return c ? c->GetOriginalParent() : nullptr;
        };
        WaitFor([&] {
            StoneParent* b = bossNow();
            if (b && b->hasStoneStatus && b->stoneStatus.hp < hp) {
                hp = b->stoneStatus.hp;
                lastHit = frames_;
                Progress();  // the boss is losing hit points
            }
            return !b || !b->IsStanding() || Interrupted() || frames_ - lastHit > 10 * 60;
        },
                600);
        std::string ended = "no hit told for 10 s";
        if (StoneParent* b = bossNow(); !b || !b->IsStanding()) ended = "it fell";
        else if (Interrupted()) ended = InterruptReason();
        else if (frames_ - lastHit <= 10 * 60) ended = "10 min passed";
        fighting_ = false;
        // What one attack of his did to it, in multiples of (Attack - its defence): the
        // roll (9 to 11, a critical 19 and more) times the cells of his pattern on it.
        // A boss that fell took all it had (the last hits are not seen: it is gone).
        const int attacks = (atk ? atk->attacks() : 0) - attacksFrom;
        const int64_t edge = d ? std::max<int64_t>(1, static_cast<int64_t>(Attack()) - d->_def) : 1;
        const int64_t dealt = ended == "it fell" ? hpBefore : hpBefore - hp;
        const int64_t factor = attacks > 0 && dealt > 0 ? dealt / (attacks * edge) : 0;
        const auto& st = Status().currentStatus;
        Say("fought " + (d ? StoneName(d->SaveNumber) : std::string("the boss")) + " at " + CellText(boss) + " at level " +
            std::to_string(game::Hero::Instance()->level) + " with Attack " + std::to_string(Attack()) + ", Defense " +
            std::to_string(st[HeroStatusManager::Defense]) + ", Health " + std::to_string(st[HeroStatusManager::Health]) +
            ", AttackSpeed " + std::to_string(st[HeroStatusManager::AttackSpeed]) + ": its hit points " + std::to_string(hpBefore) + " -> " + std::to_string(hp) +
            ", his " + std::to_string(heroBefore) + " -> " + std::to_string(Status().nowHp) + " (" + ended + " after " + std::to_string((frames_ - fightFrom) / 60) + " s; " + std::to_string(attacks) +
            " attacks, each " + std::to_string(factor) + " x (Attack - defence))");
        Lift();
        if (Slot().heroData.setDrillIndex != kDigging) Press("DrillButton" + std::to_string(kDigging));
        return Bosses().empty();
    }
    void FightBosses() {
        const int rank = Slot().storyRank;
        aim_ = "fighting the home bosses (Attack " + std::to_string(Attack()) + ")";
        if (!FightNearestBoss()) return;
        Lift();
        Wait(2);
        Dismiss();
        if (Slot().storyRank > rank) Reached(6, "story rank " + std::to_string(Slot().storyRank));
        else throw Stop{"the home bosses fell but the story rank stayed " + std::to_string(rank)};
    }
    // Through the gate to map 1, its boss, and home by the stairs.
    void GateTrip() {
        if (Slot().currentMapNumber == kHomeMap) {
            stairsWalk_ = false;  // home another way (a death): the trip starts again
            if (Held(kGateCrystal) < 1) {
                // The gate's panel holds the field: closed before the crystal is dug for.
                if (Shown("GatePanel")) return (void)Press("GateCloseButton");
                DigForMaterials();
                return;
            }
            // A trip digs through hundreds of blocks, one durability a hit: the digging
            // drill sets out with half of its durability or more, repaired or made anew
            // (the worn one is kept as the spare that takes its slot when it breaks).
            if (!Shown("GatePanel")) {
                const game::DrillSaveData* d = InSlot(kDigging);
                if (d && d->maxDurability > 0 && d->nowDurability < 0.5f * static_cast<float>(d->maxDurability)) {
                    if (care_.RepairForTrip(kDigging)) return;
                    const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
                    if (d->drillTableNumber >= 0 && static_cast<size_t>(d->drillTableNumber) < rows.size() &&
                        Makeable(rows[static_cast<size_t>(d->drillTableNumber)]))
                        return MakeDrill(rows[static_cast<size_t>(d->drillTableNumber)], kDigging);
                }
            }
            // A trip with a boss at its end starts from the camp at full hit points. Home by
            // the stairs he stands on the gate with its panel open: closed first, or the next
            // trip set out with the bar the last one left him (and a trip back for materials,
            // dug only while half of it stands, went straight back to the stairs).
            if (!healedForTrip_) {
                if (Status().nowHp < Status().maxHp && Shown("GatePanel")) return (void)Press("GateCloseButton");
                healedForTrip_ = true;
                if (Status().nowHp < Status().maxHp) return Heal();
            }
            aim_ = "walking to the gate";
            Vector2Int gate;
            if (!CellOf<game::GatePoint>(&gate)) throw Stop{"the home map shows no gate"};
            if (!Shown("GatePanel")) {
                // The gate's core is solid: its trigger is the open ring around it.
                std::vector<Vector2Int> path = PathTo([&](Vector2Int c, StoneParent&) { return std::max(std::abs(c.x - gate.x), std::abs(c.y - gate.y)) <= 2; }, false);
                if (path.empty()) throw Stop{"no way to the gate at " + CellText(gate) + Where()};
                Follow(path, 30);
                if (!Shown("GatePanel") && HeroCell() == gate) {  // stepped on it without opening: off and on again
                    Lift();
                    Frames(10);
                }
            }
            if (!Shown("GatePanel")) return;
            Lift();
            // The panel shows the destination last chosen, as it stood when it opened (a
            // crystal may have landed since): a page on and back to the trip's map.
            tripMap_ = Has(7) ? StoryPlan::NextMap() : 1;
            farmTrip_ = false;
            if (Has(7) && tripMap_ > 0) {
                int farm = FarmMap(tripMap_);
                if (farm <= 0 && !DigsGroundOf(tripMap_)) {
                    // Nothing he lacks is known to lie behind: the last map whose ground gives
                    // way, for what it yields until a drill for the next one is made.
                    const auto& gates = game::ResourcesMaster::Instance()->mapGateTable->masters;
                    for (int m = std::min(tripMap_, static_cast<int>(gates.size())) - 1; m >= 1 && farm <= 0; --m)
                        if (gates[static_cast<size_t>(m)].Rank <= Slot().storyRank && DigsGroundOf(m)) farm = m;
                    Say("the ground of map " + std::to_string(tripMap_) + " is too hard for his digging drill (Mining " +
                        std::to_string(DiggingMining()) + "; the next tools lack " + MissingText(ToolWants()) + ")");
                }
                if (farm > 0) {
                    Say("a trip back to map " + std::to_string(farm) + " for " + MissingText(ToolWants()) +
                        ", which map " + std::to_string(tripMap_) + " does not hold");
                    tripMap_ = farm;
                    farmTrip_ = true;
                    farmUntil_ = frames_ + 20 * 3600;
                }
            }
            Press("GateNextButton");
            for (int i = 0; i < 60 && NumberShown("GateIndexText") != tripMap_; ++i) Press("GateBackButton");
            const std::string shown = TextShown("GateTitleText") + " " + TextShown("GateIndexText") + " " + TextShown("GateCautionText");
            MustPress("GateMoveButton");
            aim_ = "travelling to map " + std::to_string(tripMap_);
            if (!WaitFor([this] { return InMap(tripMap_); }, 60))
                throw Stop{"the gate did not lead to map " + std::to_string(tripMap_) + " (the panel showed " + shown + "; Gate Crystals " + std::to_string(Held(kGateCrystal)) +
                           ", map " + std::to_string(Slot().currentMapNumber) + ")"};
            Wait(2);
            tripBossesLeft_ = true;
            wayHomeOpen_ = false;
            healedForTrip_ = false;  // the next start from home heals first again
            return;
        }
        // First the way to the arrow home along the entry row, while the drill in hand is
        // fresh: should it break deep down, his tunnel and that row lead him home.
        if (tripBossesLeft_ && !wayHomeOpen_) {
            aim_ = "opening the way to the arrow home on map " + std::to_string(Slot().currentMapNumber);
            Vector2Int arrow;
            if (!CellOf<game::BackHomeYazirushi>(&arrow)) {
                wayHomeOpen_ = true;
                return;
            }
            const Vector2Int beside{arrow.x + 2, arrow.y};  // a step short: a run-on step is no trip home
            std::vector<Vector2Int> path = PathAround([&](Vector2Int c, StoneParent&) { return c == beside; });
            if (path.empty() || HeroCell() == beside) {
                wayHomeOpen_ = true;
                return;
            }
            Follow(path, 30);
            if (HeroCell() == beside) wayHomeOpen_ = true;
            return;
        }
        if (tripBossesLeft_ && farmTrip_) {
            // A trip back for what the next tool needs: dug for up to 20 minutes, until the
            // heal rule's 30 %, then the stairs home. There is no boss to keep his bar for,
            // and stopped at half of it the roamers he hunts for their parts sent him home
            // after a part or two, the way to the stairs as long as the hunt.
            const int next = StoryPlan::NextMap();
            if (frames_ < farmUntil_ && (!ToolWants().empty() || (next > 0 && !DigsGroundOf(next))) && Status().nowHp >= Status().maxHp * kHealBelow &&
                DigForMaterials()) {
                aim_ = "digging on map " + std::to_string(Slot().currentMapNumber) + " for " + MissingText(ToolWants());
                return;
            }
            tripBossesLeft_ = false;
            stairsWalk_ = true;
            gatherUntil_ = 0;
            tripBossNote_ = "a trip back for materials";
            return;
        }
        if (tripBossesLeft_) {
            aim_ = "fighting the boss of map " + std::to_string(Slot().currentMapNumber);
            const int rankBefore = Slot().storyRank;
            if (FightNearestBoss()) {
                if (Has(7)) story_.BossDown(Slot().currentMapNumber, rankBefore);
                Lift();
                Wait(2);
                Dismiss();
                tripBossesLeft_ = false;
                stairsWalk_ = true;                 // the stairs are the way home now, to heal as well
                gatherUntil_ = frames_ + 5 * 3600;  // what the tour lacks, dug for a while on the way

                tripBossNote_ = "boss down, story rank " + std::to_string(Slot().storyRank);
            } else if (bossOutOfReach_) {
                // He can neither reach it nor dig anything here: home by the stairs, to grow
                // and come back.
                bossOutOfReach_ = false;
                tripBossesLeft_ = false;
                stairsWalk_ = true;
                tripBossNote_ = "the boss out of reach";
            }
            return;
        }
        // The boss is down: what the tour lacks is dug for a while, while half his bar stands.
        if (Has(7) && frames_ < gatherUntil_ && Status().nowHp * 2 >= Status().maxHp && !tour_.Wanted().empty() &&
            !StonesDropping(tour_.Wanted()).empty()) {
            aim_ = "digging for what the tour lacks on map " + std::to_string(Slot().currentMapNumber);
            DigForMaterials();
            return;
        }
        aim_ = "walking to the stairs home";
        Vector2Int stairs;
        if (!CellOf<game::BackHomeKaidan>(&stairs)) throw Stop{"map " + std::to_string(Slot().currentMapNumber) + " shows no stairs"};
        if (!Shown("BackHomeKaidanPanel")) {
            auto onStairs = [&](Vector2Int c, StoneParent&) { return c == stairs; };
            std::vector<Vector2Int> path = PathAround(onStairs);
            if (path.empty()) {
                const std::string why = "no way to the stairs at " + CellText(stairs) + " (" + CellWhy({stairs}, HeroCell()) + ")";
                if (!UseFeather()) throw Stop{why + Where()};
                Say(why + ": home by the Return Feather");
                if (!WaitFor([] { return InMap(kHomeMap); }, 60)) throw Stop{"the Return Feather did not lead home"};
                stairsWalk_ = false;
                Wait(2);
                Reached(7, tripBossNote_ + ", home by the Return Feather");
                return;
            }
            Follow(path, 30);
        }
        if (!Shown("BackHomeKaidanPanel")) return;
        Lift();
        MustPress("BackHomeKaidanYesButton");
        if (!WaitFor([] { return InMap(kHomeMap); }, 60)) throw Stop{"the stairs did not lead home"};
        stairsWalk_ = false;
        Wait(2);
        Reached(7, tripBossNote_ + ", home by the stairs");
    }
    bool farmTrip_ = false;        // a trip back to an earlier map for the next tool's materials
    bool bossOutOfReach_ = false;  // no way to the boss and nothing within reach to dig
    int64_t farmUntil_ = 0;
    // The materials the next digging drill and weapon still lack.
    std::map<int, int> ToolWants() {
        std::map<int, int> want;
        for (int kind : {kDigging, kWeapon}) AddLacking(NextTool(kind), want);
        return want;
    }
    // What a tool's recipe asks beyond what he holds, added to the wants.
    static void AddLacking(const game::DrillData* tool, std::map<int, int>& want) {
        if (!tool) return;
        for (auto [m, n] : tool->GetMakeSozaiList())
            if (m >= 0 && n > 0 && Held(m) < n) want[m] = std::max(want[m], n - Held(m));
    }
    static std::string MissingText(const std::map<int, int>& want) {
        std::string t;
        for (auto [m, n] : want) t += (t.empty() ? "" : ", ") + SozaiName(m) + " x" + std::to_string(n);
        return t;
    }
    // The gate maps whose spawn rows hold a stone he can break that drops one of the
    // materials (a player learns where each is found).
    static bool MapHolds(int map, const std::map<int, int>& want) {
        const std::set<int> rows = StonesDropping(want);
        for (const auto& r : game::ResourcesMaster::Instance()->mapStoneTable->masters)
            if (r.MapNumber == map && rows.count(r.StoneNumber)) return true;
        return false;
    }
    // Whether his digging drill breaks the ground the map is made of (its bands).
    static bool DigsGroundOf(int map) {
        const auto& stones = game::ResourcesMaster::Instance()->stoneTable->masters;
        for (const auto& r : game::ResourcesMaster::Instance()->mapStoneTable->masters) {
            if (r.MapNumber != map || r.SpawnRate < 1000000 || r.StoneNumber < 0 || static_cast<size_t>(r.StoneNumber) >= stones.size()) continue;
            if (stones[static_cast<size_t>(r.StoneNumber)]._def >= DiggingMining()) return false;
        }
        return true;
    }
    // When the next map of the story holds none of what the next tool lacks, or its ground
    // is too hard for his digging drill, the nearest open gate map before it that holds
    // some; -1 when no trip back is needed or none helps.
    int FarmMap(int next) {
        const std::map<int, int> want = ToolWants();
        if (want.empty() || (MapHolds(next, want) && DigsGroundOf(next))) return -1;
        const auto& rows = game::ResourcesMaster::Instance()->mapGateTable->masters;
        for (int m = std::min(next, static_cast<int>(rows.size())) - 1; m >= 1; --m)
            if (rows[static_cast<size_t>(m)].Rank <= Slot().storyRank && MapHolds(m, want) && DigsGroundOf(m)) return m;
        return -1;
    }
    bool tripBossesLeft_ = false;
    bool wayHomeOpen_ = false;  // the entry row dug to the arrow home on this trip
    bool healedForTrip_ = false;
    std::string tripBossNote_;
    // The heal rule is put aside: the hero digs into the nearest enemy and stays there.
    void SeekDeath() {
        seekingDeath_ = true;
        aim_ = "seeking a death among the enemies";
        std::vector<Vector2Int> path = PathTo([](Vector2Int, StoneParent& p) {
            StoneParent* o = p.GetOriginalParent();
            return o && o->IsStanding() && o->category() == 11;
        },
                                              false);
        if (path.empty()) {
            DigForMaterials();
            return;
        }
        if (!WalkBeside(path, "the enemy")) return;
        // Beside it, the finger off the stick: it strikes and he does not strike back.
        Lift();
        aim_ = "standing beside an enemy at " + CellText(HeroCell()) + " until he falls";
        WaitFor([] { return Shown("HeroDeadPanel"); }, 90);
    }

    // Every death is met the same way; the milestone is the first one after the gate trip
    // (the earlier ones are counted in its note).
    void OnDeath() {
        Lift();
        aim_ = "dead";
        std::string how;
        if (game::SaveModel::Instance()->commonSaveData.GetCrystalAmount() > 0) {
            MustPress("RevivalButton");
            how = "revived for a crystal";
        } else {
            Hold("HeroDeadAcceptButton", 1.2);
            WaitFor([] { return InMap(0); }, 30);
            how = "home with the present";
        }
        if (Has(7)) {
            Reached(8, how + (earlyDeaths_ > 0 ? " (" + std::to_string(earlyDeaths_) + " earlier, met the same way)" : ""));
        } else {
            ++earlyDeaths_;
            Say("fell before the gate trip: " + how);
        }
        seekingDeath_ = false;
        Wait(1);
    }
    int earlyDeaths_ = 0;

    // Quits through the dialog at the random moment drawn at the start, starts again and
    // compares what the save and the field hold.
    void QuitAndRestart(int milestone) {
        aim_ = "quitting and starting again";
        Lift();
        // The back key closes whatever is open first (a panel left up by the last step),
        // until it asks whether to quit (the warp veil of a map change lets no key through).
        for (int i = 0; i < 10 && !Shown("BackHomeYesButton"); ++i) {
            Dismiss();
            if (!VeilUp()) BackKey();
            Wait(0.6);
        }
        // What is compared is taken with the dialog up, once nothing in flight lands any
        // more (a drop on its way to him still counts when it lands under the dialog).
        Snapshot before = Take();
        for (int i = 0; i < 10; ++i) {
            Wait(0.5);
            Snapshot again = Take();
            const bool still = again.materials == before.materials && again.gold == before.gold && again.exp == before.exp;
            before = std::move(again);
            if (still) break;
        }
        MustPress("BackHomeYesButton");
        if (!WaitFor([] { return engine::Device::quitRequested(); }, 5)) throw Stop{"the quit dialog did not end the game"};
        app_.reset();
        engine::Device::ResetForTests();
        Boot();
        EnterGame();
        const Snapshot after = Take();
        const std::string diff = Compare(before, after);
        if (!diff.empty()) throw Stop{"after the restart: " + diff};
        Reached(milestone, "quit at frame " + std::to_string(before.frame) + "; " + std::to_string(before.cells.size()) + " cells, " +
                               std::to_string(before.materials.size()) + " material counts, " + std::to_string(before.drills.size()) +
                               " drills as they were");
    }
    struct Snapshot {
        int64_t frame = 0;
        int map = 0;
        int64_t exp = 0;
        int rank = 0;
        int64_t gold = 0;
        std::vector<int> materials;
        std::vector<int64_t> destroyed;
        std::vector<std::string> drills;
        std::vector<int> cells;  // row and state of every cell
        int width = 0;
    };
    Snapshot Take() const {
        Snapshot s;
        s.frame = frames_;
        game::SaveSlot& slot = Slot();
        s.map = slot.currentMapNumber;
        s.exp = slot.totalExp;
        s.rank = slot.storyRank;
        s.gold = slot.gold;
        for (const auto& m : slot.sozaiSaveList) s.materials.push_back(m.haveAmount);
        // A material still flying to him is his: the quit credits it.
        for (game::DropSozai* d : engine::World::Get().FindObjectsOfType<game::DropSozai>()) {
            if (d->dropSyurui != game::DropSozai::Sozai || d->isHited || d->amount <= 0 || d->sozaiNumber < 0) continue;
            const size_t n = static_cast<size_t>(d->sozaiNumber);
            if (s.materials.size() <= n) s.materials.resize(n + 1, 0);
            // Up to the stock's limit, as its count keeps it.
            s.materials[n] = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(s.materials[n]) + d->amount, game::ResourcesMaster::GetSozaiMaxAmount()));
        }
        for (const auto& d : slot.stoneSaveList) s.destroyed.push_back(d.destroyAmount);
        for (const auto& d : slot.drillSaveList) {
            std::ostringstream o;
            o << d.uniqueId << ":" << d.drillTableNumber << "+" << d.plusAmount << " dura " << d.nowDurability << " enchants";
            for (int e : d.enchantNumList) o << " " << e;
            s.drills.push_back(o.str());
        }
        s.width = Sm().width();
        for (int y = 0; y < Sm().height(); ++y)
            for (int x = 0; x < Sm().width(); ++x) {
                StoneParent* p = Sm().GetParent(x, y);
                s.cells.push_back(p ? p->stoneIndexNum * 4 + (p->aliveStatusInt == 2 ? 2 : p->aliveStatusInt == 3 ? 3
                                                                                                                  : 0)
                                    : -1);
            }
        return s;
    }
    static std::string Compare(const Snapshot& a, const Snapshot& b) {
        std::ostringstream o;
        // A quit on a map of 50 and above (the under-maps, races, the elf's and the vault)
        // starts again on the home map, whose field is its own.
        const bool homeAgain = a.map >= 50 && b.map == 0;
        if (a.map != b.map && !homeAgain) o << "map " << a.map << " -> " << b.map << "; ";
        if (a.exp != b.exp) o << "experience " << a.exp << " -> " << b.exp << "; ";
        if (a.rank != b.rank) o << "story rank " << a.rank << " -> " << b.rank << "; ";
        if (a.gold != b.gold) o << "gold " << a.gold << " -> " << b.gold << "; ";
        for (size_t i = 0; i < std::max(a.materials.size(), b.materials.size()); ++i) {
            const int x = i < a.materials.size() ? a.materials[i] : -1, y = i < b.materials.size() ? b.materials[i] : -1;
            if (x != y) o << SozaiName(static_cast<int>(i)) << " " << x << " -> " << y << "; ";
        }
        if (a.destroyed != b.destroyed) o << "destroy counts differ; ";
        if (a.drills != b.drills) o << "drills differ; ";
        if (homeAgain) {
            // the field left behind is not the one he comes back to
        } else if (a.cells.size() != b.cells.size()) {
            o << "field size differs; ";
        } else {
            int n = 0;
            std::ostringstream first;
            for (size_t i = 0; i < a.cells.size(); ++i) {
                if (a.cells[i] == b.cells[i]) continue;
                // The first few named: (x, y) stone and state (0 standing, 2 empty, 3 solid)
                // before and after.
                if (n++ < 4 && a.width > 0)
                    first << " (" << i % static_cast<size_t>(a.width) << ", " << i / static_cast<size_t>(a.width) << ") " << a.cells[i] / 4 << ":"
                          << a.cells[i] % 4 << " -> " << b.cells[i] / 4 << ":" << b.cells[i] % 4;
            }
            if (n) o << n << " cells differ" << first.str() << "; ";
        }
        return o.str();
    }

    // ---- fishing ----

    // The fish is the milestone to go for once the gate trip and a death are behind him,
    // until one is caught. The one place that says when fishing comes in the play.
    bool FishingIsNext() const { return options_.lastMilestone >= 9 && Has(7) && Has(8) && !Has(9); }
    // A rod is made once, when fishing is next and its slot is empty.
    bool RodWanted() const { return FishingIsNext() && !InSlot(kFishing); }
    static constexpr int kSpotRing = 3;           // the open ring around a spot's water, in cells
    static constexpr double kBiteReaction = 0.3;  // seconds from the bite float to the tap
    static int Ring(Vector2Int a, Vector2Int b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
    static std::string DrillName(const game::DrillSaveData* d) {
        const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
        if (!d || d->drillTableNumber < 0 || static_cast<size_t>(d->drillTableNumber) >= rows.size()) return "no drill";
        return rows[static_cast<size_t>(d->drillTableNumber)].Name_en;
    }
    static std::string FishName(int row) {
        const game::FishSozaiData* f = game::fishing::FishRow(row);
        return f ? f->Name_en : "fish " + std::to_string(row);
    }
    static std::string Count(int n, const std::string& thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }
    static int FishingPower() { return Status().currentStatus[HeroStatusManager::Fishing]; }
    static std::vector<int> FishCounts() {
        std::vector<int> n;
        for (const auto& f : Slot().fishSaveList) n.push_back(f.haveAmount);
        return n;
    }
    // The spot of the field that asks the least fishing power (the first of equals).
    static bool EasiestSpot(Vector2Int* at, int* minPower) {
        bool found = false;
        for (auto& o : engine::World::Get().objects()) {
            if (o->IsDestroying() || !o->activeInHierarchy()) continue;
            const game::FishingPoint* f = o->GetComponent<game::FishingPoint>();
            if (!f || (found && f->status.minFishPower >= *minPower)) continue;
            const engine::Vector3 p = o->transform().position();
            *at = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
            *minPower = f->status.minFishPower;
            found = true;
        }
        return found;
    }
    void TakeInHand(int slot) {
        if (Slot().heroData.setDrillIndex != slot) Press("DrillButton" + std::to_string(slot));
    }

    // The rod first (its materials are among the missing ones), then the walk to the
    // spot with the digging drill in hand: the rod is taken in hand for the last step,
    // onto the open ring around the water, where the fishing screen opens.
    void GoFishing() {
        const game::DrillSaveData* rod = InSlot(kFishing);
        if (!rod) {
            const game::DrillData* next = NextTool(kFishing);
            if (!next) throw Stop{"no fishing rod can be made: the drill table releases none"};
            if (Makeable(*next)) return MakeDrill(*next, kFishing);
            DigForMaterials();
            return;
        }
        if (Shown("FishingPanel")) return Fish();
        Vector2Int spot;
        int minPower = 0;
        if (!EasiestSpot(&spot, &minPower))
            throw Stop{"map " + std::to_string(Slot().currentMapNumber) + " shows no fishing spot" + Where()};
        aim_ = "walking to the fishing spot at " + CellText(spot) + " with " + DrillName(rod);
        const bool byTheWater = Ring(HeroCell(), spot) == kSpotRing;
        TakeInHand(kDigging);  // the way is dug with the drill
        // By the water without the screen (the rod was not in hand when he came): a step
        // back from the ring, and in again.
        std::vector<Vector2Int> path = PathTo([&](Vector2Int c, StoneParent&) {
            return Ring(c, spot) == (byTheWater ? kSpotRing + 1 : kSpotRing);
        },
                                              false);
        if (path.empty()) {
            Note("no way to the fishing spot at " + CellText(spot) + " (Mining " + std::to_string(Mining()) + ")");
            DigForMaterials();
            return;
        }
        if (byTheWater) {
            Follow(path, 30);
            return;
        }
        const Vector2Int last = path.back();
        if (!WalkBeside(path, "the fishing spot")) return;
        // A finger still down on arrival carries him on a cell: when that cell is the
        // ring, he came in with the drill and steps back out at the next decision.
        Lift();
        WaitFor([] { return Standing(HeroCell()); }, 2);
        if (Ring(HeroCell(), spot) == kSpotRing && !Shown("FishingPanel")) return;
        TakeInHand(kFishing);
        Follow({last}, 5);
        Lift();
        if (!WaitFor([] { return Shown("FishingPanel"); }, 2))
            Note("stepped onto " + CellText(HeroCell()) + " by the fishing spot at " + CellText(spot) + " with " +
                 DrillName(Status().GetCurrentDrill()) + " in hand: no fishing screen");
    }

    // At the fishing screen: cast, wait for the bite float, tap it, until a fish (not a
    // material) is counted in the fish records. A bite is progress; a line that never
    // bites stops the play through the progress watch, naming the spot, rod and power.
    void Fish() {
        Lift();
        game::FishingPanel* panel = game::CommonCanvas::Instance()->fishingPanel.Get();
        if (!panel) throw Stop{"the fishing screen is shown but the hub holds none"};
        const Vector2Int spot = panel->status.fishingPosition;
        const int minPower = panel->status.minFishPower;
        const int power = FishingPower();
        const std::string rod = DrillName(Status().GetCurrentDrill());
        const std::string where = "fishing at the spot " + CellText(spot) + " (it asks fishing power " + std::to_string(minPower) +
                                  ") with " + rod + " in hand, fishing power " + std::to_string(power) +
                                  (power < minPower ? " (too little: no fish bites)" : "");
        Say(where);
        const std::vector<int> before = FishCounts();
        int casts = 1, bites = 0, missed = 0, materials = 0;  // the screen casts as it opens
        while (Shown("FishingPanel")) {
            aim_ = where + "; " + Count(casts, "cast") + ", " + Count(bites, "bite") + ", no fish yet";
            if (Shown("HitUki")) {
                ++bites;
                Progress();
                Wait(kBiteReaction);
                const int total = Slot().totalFishingCount;
                if (!Shown("HitUki") || !Press("FishingButton") || Slot().totalFishingCount == total) {
                    ++missed;
                    continue;
                }
                const std::vector<int> after = FishCounts();
                for (size_t i = 0; i < after.size(); ++i) {
                    if (after[i] <= (i < before.size() ? before[i] : 0)) continue;
                    const std::string size = game::fishing::SizeText(panel->gotSize);
                    Wait(1.6);  // the catch is shown and settled
                    MustPress("FishingCloseButton");
                    TakeInHand(kDigging);
                    Reached(9, FishName(static_cast<int>(i)) + " " + size + " at " + CellText(spot) + " with " + rod +
                                   " (fishing power " + std::to_string(power) + "), " + Count(casts, "cast") + ", " +
                                   Count(bites, "bite") + ", " + Count(materials, "material") + ", " + std::to_string(missed) +
                                   " missed");
                    return;
                }
                ++materials;
                Say("a material came up instead of a fish: cast again");
                continue;
            }
            if (!Shown("Uki") && !Shown("GetEffect")) {
                ++casts;
                Press("FishingButton");
                continue;
            }
            Frame();
        }
    }
};

}  // namespace

int MilestoneCount() { return static_cast<int>(MilestoneNames().size()); }

int PlayResult::reachedCount() const {
    int n = 0;
    for (const auto& m : milestones) n += m.reached;
    return n;
}

PlayResult Play(const PlayOptions& options) {
    PlayOptions o = options;
    if (o.dir.empty()) o.dir = std::filesystem::temp_directory_path() / ("velmora-play-" + std::to_string(::getpid()));
    Player p(o);
    return p.Run();
}

void PrintTable(const PlayResult& r, std::ostream& out) {
    char line[512];
    out << " #  milestone                                  game time      frame  note\n";
    for (size_t i = 0; i < r.milestones.size(); ++i) {
        const Milestone& m = r.milestones[i];
        if (m.reached) {
            const int t = static_cast<int>(m.gameSeconds);
            std::snprintf(line, sizeof line, "%2zu  %-40s %2d:%02d:%02d %10lld  %s\n", i + 1, m.name.c_str(), t / 3600, t / 60 % 60,
                          t % 60, static_cast<long long>(m.frame), m.note.c_str());
        } else {
            std::snprintf(line, sizeof line, "%2zu  %-40s %8s %10s\n", i + 1, m.name.c_str(), "-", "-");
        }
        out << line;
    }
    std::snprintf(line, sizeof line, "frames %lld, game time %.1f s, wall time %.1f s, speed %.1fx real time\n",
                  static_cast<long long>(r.frames), r.gameSeconds, r.wallSeconds, r.speed());
    out << line;
    if (!r.finalState.empty()) out << "at the end: " << r.finalState << "\n";
    if (!r.stopReason.empty()) out << "stopped: " << r.stopReason << "\n";
    if (!r.waiting.empty()) out << "the world milestones not reached, and what they waited for:\n"
                                << r.waiting;
    if (!r.missed.empty()) {
        out << "expected but not reached:";
        for (int m : r.missed) out << " " << m;
        out << "\n";
    }
}

}  // namespace play
