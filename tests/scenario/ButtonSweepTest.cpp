// Every button a player can reach, pressed one at a time: on the title, from the home
// cave's screen (the header, the menu bar and every panel they open, to four panels deep)
// and on the panels the field opens (the camp, the gate), then on the screens the hero
// opens by walking onto or up to something (the fishing screen with a rod in hand, the
// mushroom NPC's talk, the elf's talk and warps, the warp-point list), and on the NPC
// screens of other maps (the vault's banker, sword traders and gift, the NPCs of maps 5
// and 201). No press may throw; each must
// open something, change something on screen or play a sound; and after the back key has
// closed what it opened, the back key's stack is empty again and the field unpaused.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/SoundBackend.h"
#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextWindowPanel.h"
#include "core/save/DrillSaveData.h"
#include "core/save/WarpSaveData.h"
#include "engine/ui/Image.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/npc/NpcPrefabs.h"
#include "field/npc/NpcTalk.h"
#include "field/travel/CampPanel.h"
#include "field/travel/GatePanel.h"
#include "field/travel/WarpMortionPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using engine::GameObject;

// The object's place in the tree, from the root down: names, each with its place among
// the siblings of the same name (stable when other siblings move).
std::string PathOf(const GameObject* g) {
    std::vector<std::string> parts;
    for (const GameObject* o = g; o;) {
        engine::Transform* p = o->transform().parent();
        int same = 0;
        if (p) {
            for (int i = 0; i < p->childCount(); ++i) {
                GameObject* c = p->GetChild(i)->gameObject();
                if (c == o) break;
                if (c->name() == o->name()) ++same;
            }
        }
        parts.push_back(o->name() + "#" + std::to_string(same));
        o = p ? p->gameObject() : nullptr;
    }
    std::string s;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) s += (s.empty() ? "" : "/") + *it;
    return s;
}

// The same without the indexes: rows of one list share it.
std::string KindOf(const GameObject* g) {
    std::string s;
    for (const GameObject* o = g; o;) {
        s = o->name() + (s.empty() ? "" : "/") + s;
        engine::Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    return s;
}

GameObject* ByPath(const std::string& path) {
    for (auto& o : engine::World::Get().objects()) {
        if (!o->IsDestroying() && o->activeInHierarchy() && PathOf(o.get()) == path) return o.get();
    }
    return nullptr;
}

size_t Stack() {
    game::AndroidBackKey* k = game::AndroidBackKey::Instance();
    return k ? k->closeActionList.size() : 0;
}

// Texts that change with time alone.
bool Ticking(const std::string& name) {
    return name == "DayTimeText" || name == "LocateText" || name == "BossLocateText" || name == "LoadingText" ||
           name == "HeroHpText";
}

class ButtonSweep : public Scenario {
protected:
    std::shared_ptr<game::RecordingSoundBackend> sounds;
    std::vector<std::string> dead;         // pressed, nothing happened
    std::vector<std::string> stuck;        // left something the back key cannot close
    std::map<std::string, int> kindCount;  // of each root, the kinds of button swept deeper
    int presses = 0;
    // Writes the save every new game starts from.
    std::function<void()> seed;
    // Every new game starts from a fresh save that has agreed to the terms, edited further.
    void SeedWith(std::function<void(game::SaveModel&)> edit) {
        seed = [this, edit] {
            std::filesystem::remove_all(dir / "save");
            std::filesystem::create_directories(dir / "save");
            WriteSave([&edit](game::SaveModel& s) {
                s.commonSaveData.isKiyaku = true;
                edit(s);
            });
        };
    }

    void TearDown() override {
        game::SoundManager::SetDefaultBackend(nullptr);
        Scenario::TearDown();
    }

    void ListenToSounds() {
        sounds = std::make_shared<game::RecordingSoundBackend>();
        game::SoundManager::Instance();  // found first, so that it takes the recorder
        game::SoundManager::SetDefaultBackend(sounds);
    }

    // What a player sees: every shown object's name, place and picture, every text, every
    // button's state.
    static std::string Fingerprint() {
        std::ostringstream out;
        for (auto& o : engine::World::Get().objects()) {
            if (o->IsDestroying() || !o->activeInHierarchy()) continue;
            auto* rt = o->GetComponent<engine::RectTransform>();
            if (!rt) continue;
            out << o->name() << '@' << rt->anchoredPosition.x << ',' << rt->anchoredPosition.y;
            if (auto* t = o->GetComponent<engine::Text>(); t && !Ticking(o->name())) out << '"' << t->plainText() << '"';
            if (auto* b = o->GetComponent<engine::Button>()) out << (b->interactable() ? "+" : "-");
            if (auto* i = o->GetComponent<engine::Image>()) out << '[' << i->sprite.get() << ']';
            out << '\n';
        }
        return out.str();
    }

    // Every button a finger can press now (shown, enabled, on top at its centre); two of
    // each kind of list row.
    std::vector<std::string> Pressable() {
        std::vector<std::string> out;
        std::map<std::string, int> seen;
        for (auto& o : engine::World::Get().objects()) {
            if (o->IsDestroying() || !o->activeInHierarchy()) continue;
            auto* b = o->GetComponent<engine::Button>();
            auto* rt = o->GetComponent<engine::RectTransform>();
            if (!b || !rt || !b->interactable()) continue;
            GameObject* hit = app->events().Raycast(rt->screenCentre());
            if (!hit || !(hit == o.get() || hit->transform().IsChildOf(&o->transform()))) continue;
            if (++seen[KindOf(o.get())] > 2) continue;
            out.push_back(PathOf(o.get()));
        }
        return out;
    }

    // A tap, or a hold long enough for a long-press button.
    void PressObject(GameObject* g) {
        ++presses;
        if (auto* n = g->GetComponent<game::NagaoshiButton>()) {
            const engine::Vector2 c = g->GetComponent<engine::RectTransform>()->screenCentre();
            app->events().PointerDown(9, c);
            Run(n->holdTime + 0.3);
            app->events().PointerUp(9, c);
        } else {
            app->events().ClickObject(g);
        }
        Run(0.4);
    }

    // Closes with the back key what is open, newest first.
    // (A panel at work refuses to close for a while: the synthesis runs for seconds.)
    void BackOut(size_t to) {
        for (int i = 0; i < 16 && Stack() > to; ++i) {
            const size_t n = Stack();
            BackKey();
            if (Stack() >= n) Run(0.5);
        }
        Run(0.2);
    }

    struct Root {
        std::string name;
        std::string scene;
        std::function<void()> open;  // from the screen with nothing open to this root
        std::string shows;           // the panel the way there opens, when it must be seen
        int map = 0;                 // the map the root stands on, entered from the home cave
    };

    // The clean state of the root: nothing open (a new game when needed), then the root.
    bool Reach(const Root& root, const std::vector<std::string>& path, bool fresh) {
        if (fresh || !app || Scene() != root.scene || engine::Device::quitRequested()) {
            app.reset();
            engine::Device::ResetForTests();
            if (seed) seed();
            engine::Device::ResetForTests();
            Boot();
            ListenToSounds();
            if (root.scene == "Title") {
                if (!RunUntil([] { return ButtonOf("StartButton") && ButtonOf("StartButton")->interactable(); }, 5)) return false;
            } else {
                EnterHomeMap();
                if (::testing::Test::HasFatalFailure()) return false;
                if (root.map != 0 && !GoTo(root.map)) return false;
            }
        }
        BackOut(0);
        if (Stack() != 0) return false;
        if (root.open) {
            root.open();
            Run(0.4);
        }
        for (const std::string& step : path) {
            GameObject* g = ByPath(step);
            if (!g) return false;
            PressObject(g);
            if (Scene() != root.scene) return false;
        }
        return true;
    }

    static std::string Where(const std::vector<std::string>& path) {
        std::string s;
        for (const std::string& p : path) s += p.substr(p.rfind('/') + 1) + " > ";
        return s;
    }

    void Sweep(const Root& root, std::vector<std::string> path, int depth) {
        // Twice: what shows only the first time (the camp's how-to page) is past. A new game
        // when the way there is gone meanwhile (the hero fell to a monster of the map).
        const bool reached = (Reach(root, path, false) && Reach(root, path, false)) ||
                             (Reach(root, path, true) && Reach(root, path, false));
        if (depth == 0 && !root.shows.empty()) {
            EXPECT_TRUE(reached && Shown(root.shows)) << root.name << ": the way there does not open " << root.shows;
        }
        if (!reached) return;
        const std::vector<std::string> buttons = Pressable();
        for (const std::string& b : buttons) {
            if (presses > 1500) return;
            if (!Reach(root, path, false)) {
                // The way here changed the game (a spent material, a moved list): start again.
                if (!Reach(root, path, true)) return;
            }
            GameObject* g = ByPath(b);
            if (!g) continue;
            const std::string kind = KindOf(g);
            const std::string before = Fingerprint();
            const size_t stack0 = Stack();
            const bool pause0 = game::CommonCanvas::isSomeThingPanelOpen();
            const size_t sounds0 = sounds ? sounds->plays.size() : 0;
            const size_t urls0 = engine::Device::openedUrls().size();
            PressObject(g);
            const bool left = Scene() != root.scene || engine::Device::quitRequested();
            const bool alive = left || Fingerprint() != before || (sounds && sounds->plays.size() > sounds0) ||
                               engine::Device::openedUrls().size() > urls0 || Stack() != stack0;
            if (!alive) dead.push_back(root.name + ": " + Where(path) + kind);
            if (left) continue;  // the next Reach starts a new game
            const size_t opened = Stack();
            // The back key closes what the press opened, and the pause is as it was.
            BackOut(stack0);
            if (Stack() == stack0) {
                EXPECT_EQ(game::CommonCanvas::isSomeThingPanelOpen(), pause0)
                    << root.name << ": the pause after " << Where(path) << kind << " and the back key";
            }
            if (opened > stack0 && depth < 4 && kindCount[root.name + ": " + kind]++ == 0) {
                std::vector<std::string> deeper = path;
                deeper.push_back(b);
                Sweep(root, deeper, depth + 1);
                continue;
            }
            BackOut(0);
            EXPECT_EQ(Stack(), 0u) << root.name << ": the back key cannot close what " << Where(path) << kind << " opened";
            if (Scene() == root.scene && root.scene != "Title") {
                EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen())
                    << root.name << ": the field stays paused after " << Where(path) << kind << " and the back key";
            }
            // Nothing the back key cannot close stands over the screen.
            if (depth == 0 && !root.open) {
                std::vector<std::string> now = Pressable();
                std::set<std::string> nowSet(now.begin(), now.end());
                for (const std::string& other : buttons) {
                    GameObject* o = ByPath(other);
                    if (o && !nowSet.count(other) && o->GetComponent<engine::Button>()->interactable()) {
                        stuck.push_back(root.name + ": " + Where(path) + kind + " covers " + KindOf(o));
                        Reach(root, path, true);
                        break;
                    }
                }
            }
        }
    }

    // A map change as a portal or the elf makes it; false when the map never gets ready.
    bool GoTo(int map) {
        Save().GetNowSaveSlot().currentMapNumber = map;
        game::CommonCanvas::Instance()->GoToNextMap(map);
        if (!RunUntil([map] { return InMap(map); }, 30) ||
            !RunUntil([] { return !game::CommonCanvas::Instance()->warpMortionPanel->isUp(); }, 3)) {
            return false;
        }
        const engine::Vector3 at = game::Hero::Instance()->gameObject()->transform().position();
        arrival = {static_cast<int>(at.x), static_cast<int>(at.y)};
        return true;
    }
    std::pair<int, int> arrival{16, 440};  // where the hero stood when the map was ready

    // The hero set down on a cell, as a jump or a fall puts him there.
    void PutHero(int x, int y) {
        game::Hero::Instance()->heroMoveManager->SetHeroPos(static_cast<float>(x), static_cast<float>(y));
        app->game().RunFrames(3);
    }
    // Away from every point of the top row, then onto the cell: a new approach each time.
    void Approach(int x, int y) {
        PutHero(16, 440);
        PutHero(x, y);
    }

    // Up to the NPC standing on the field, onto the cell (dx, dy) from the one it stands in,
    // from awayDx cells beside where the hero came into the map (out of the NPC's reach):
    // a new talk each time.
    void ApproachNpc(const std::string& prefab, int awayDx = 0, int dx = 0, int dy = -1) {
        GameObject* npc = GameObject::Find(prefab);
        if (!npc) return;  // the root's check reports the panel that never opened
        const engine::Vector3 at = npc->transform().position();
        PutHero(arrival.first + awayDx, arrival.second);
        PutHero(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        Run(0.6);
    }

    // least: the presses the sweep must at least have made (the screens' buttons and the ways there).
    void Report(int least = 100) {
        std::string d, s;
        for (auto& x : dead) d += "\n  " + x;
        for (auto& x : stuck) s += "\n  " + x;
        EXPECT_TRUE(dead.empty()) << "buttons that do nothing:" << d;
        EXPECT_TRUE(stuck.empty()) << "left open past the back key:" << s;
        EXPECT_GT(presses, least);
    }
};

TEST_F(ButtonSweep, TitleHubAndFieldPanels) {
    StartServer();
    SeedWith([](game::SaveModel& s) {
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.gold = 100'000;
        slot.totalExp = 5'000;
    });
    Sweep(Root{"title", "Title", nullptr, ""}, {}, 0);
    Sweep(Root{"hub", "Map0", nullptr, ""}, {}, 0);
    Sweep(Root{"camp", "Map0",
               [] {
                   if (auto* c = game::CommonCanvas::Instance()->campPanel.Get()) c->PanelInit();
               },
               ""},
          {}, 0);
    Sweep(Root{"gate", "Map0",
               [] {
                   if (auto* g = game::CommonCanvas::Instance()->gatePanel.Get()) g->PanelInit();
               },
               ""},
          {}, 0);
    Report();
}

TEST_F(ButtonSweep, ScreensTheHeroWalksInto) {
    StartServer();
    SeedWith([](game::SaveModel& s) {
        s.commonSaveData.isReviewed = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.storyRank = 8;
        slot.gold = 100'000;
        slot.GetSozaiData(88).haveAmount = 2;  // Magic Mushrooms for the mushroom NPC
        game::DrillSaveData rod(70);           // a Wood Rod in hand
        rod.uniqueId = 12;
        rod.maxDurability = 200;
        rod.nowDurability = 200.0f;
        rod.drillKisoStatusList = {0, 0, 0, 0, 0, 0, 2, 10};
        rod.calcStatusList = rod.drillKisoStatusList;
        slot.drillSaveList.push_back(rod);
        slot.heroData.activeDrillUniqueIdList = {12, 0, 0};
        slot.heroData.setDrillIndex = 0;
        slot.backVelmoraCavePos = {16, 440};  // beside map 0's first fishing spot
        game::WarpSaveData a(0, {100, 513}), b(0, {120, 513});
        a.pointName = "Surface";
        b.pointName = "East";
        slot.warpSaveDataList = {a, b};
    });
    Sweep(Root{"fishing", "Map0",
               [this] {
                   Approach(17, 440);
                   RunUntil([] { return Shown("FishingPanel"); }, 2);
               },
               "FishingPanel"},
          {}, 0);
    Sweep(Root{"mushroom talk", "Map0",
               [this] {
                   Approach(133, 513);
                   Run(0.6);
               },
               "TextWindowPanel"},
          {}, 0);
    Sweep(Root{"elf", "Map0",
               [this] {
                   Approach(90, 513);
                   Run(0.6);
                   if (Press("TextWindowButton")) RunUntil([] { return Shown("ElfPanel"); }, 1);
               },
               "ElfPanel"},
          {}, 0);
    Sweep(Root{"warp list", "Map0",
               [this] {
                   Approach(100, 513);
                   Run(0.4);
               },
               "WarpSelectPanel"},
          {}, 0);
    Report();
}

TEST_F(ButtonSweep, NpcScreensOnOtherMaps) {
    StartServer();
    SeedWith([](game::SaveModel& s) {
        s.commonSaveData.isReviewed = true;
        s.commonSaveData.isPatch107 = true;  // the vault's crystal gift stands
        s.commonSaveData.isPatch110 = false;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.storyRank = 8;
        slot.gold = 3'000'000;
        slot.bankGold = 300'000'000'000LL;  // both sword trades and the bank's buttons
        slot.bankBairituIndex = 3;
        slot.GetSozaiData(91).haveAmount = 9;       // Giant cores for the trade on map 201
        slot.GetStoneData(123).destroyAmount = 40;  // the moon-rock quest under way
    });
    using game::NpcPrefabs;
    Sweep(Root{"banker", "Map9999",
               [this] {
                   ApproachNpc(NpcPrefabs::BANK, 0, 1, 1);
                   if (Press("TextWindowButton")) RunUntil([] { return Shown("BankPanel"); }, 1);
               },
               "BankPanel", 9999},
          {}, 0);
    for (const std::string& trader : {NpcPrefabs::SWORD, NpcPrefabs::SWORD_1000}) {
        Sweep(Root{trader, "Map9999", [this, trader] { ApproachNpc(trader); }, "TextWindowPanel", 9999}, {}, 0);
    }
    Sweep(Root{"crystal gift", "Map9999",
               [this] {
                   ApproachNpc(NpcPrefabs::PRESENT);
                   // The gift's own words (not the sword trader's beside it): given, then given already.
                   game::TextWindowPanel& w = *game::CommonCanvas::Instance()->textWindowPanel;
                   const std::string said = w.talkMode() ? w.talkText.value : w.msgText.value;
                   EXPECT_TRUE(said == game::npc::NpcText("ダービー記念") || said == game::npc::NpcText("ダービー記念受取済み"))
                       << said;
               },
               "TextWindowPanel", 9999},
          {}, 0);
    Sweep(Root{"moon-rock quest", "Map5", [this] { ApproachNpc(NpcPrefabs::MOON_ROCK, -12); }, "TextWindowPanel", 5}, {}, 0);
    Sweep(Root{"giant's trade", "Map201", [this] { ApproachNpc(NpcPrefabs::GIANT, -12); }, "TextWindowPanel", 201}, {}, 0);
    Report(30);  // few buttons: the bank's four, and the talk window and its yes and no for each NPC
}

}  // namespace
}  // namespace scenario
