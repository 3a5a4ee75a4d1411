// The game as the app wires it, seen from the home map: every seam between the layers is
// installed, except those declared optional (with why); and the calls the field and the
// load sequence make reach what they are meant to.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/startup/StartupHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Owabi.h"
#include "core/ui/PetGetEffect.h"
#include "progression/status/StatusPanel.h"
#include "engine/runtime/Seam.h"
#include "engine/ui/Image.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const char* const kGameDirs[] = {"engine", "core", "field", "progression", "shop", "app"};

// The game's sources, path relative to the source root, in a stable order.
std::vector<std::string> GameSources(const std::set<std::string>& extensions) {
    std::vector<std::string> out;
    for (const char* dir : kGameDirs) {
        const std::filesystem::path root = std::filesystem::path(VELMORA_SOURCE_DIR) / dir;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || !extensions.count(e.path().extension().string())) continue;
            out.push_back(std::filesystem::relative(e.path(), VELMORA_SOURCE_DIR).string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Past the '>' that closes the '<' just before `i`.
size_t PastTemplate(const std::string& text, size_t i) {
    for (int depth = 1; i < text.size() && depth > 0; ++i) depth += text[i] == '<' ? 1 : text[i] == '>' ? -1
                                                                                                        : 0;
    return i;
}

// The name every seam declaration of the sources gives its seam: the first string of the
// initialiser after `Seam<...> name`.
std::map<std::string, std::string> SeamNamesInSources() {
    std::map<std::string, std::string> out;  // name -> file
    for (const std::string& path : GameSources({".h", ".cpp"})) {
        if (path == "engine/runtime/Seam.h" || path == "engine/runtime/Seam.cpp") continue;
        const std::string text = ReadSource(path);
        const std::string open = "Seam<";
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            size_t i = PastTemplate(text, at + open.size());
            const size_t stop = text.find_first_of(";()", i);
            const size_t brace = text.find("{\"", i);
            if (brace == std::string::npos || brace > stop) continue;  // a use of the type, no declaration
            const size_t end = text.find('"', brace + 2);
            out.emplace(text.substr(brace + 2, end - brace - 2), path);
        }
    }
    return out;
}

// Static function slots declared with std::function in the game's headers: each is a slot
// another part of the game fills, so it must be a seam to be checked.
std::vector<std::string> StaticFunctionSlots() {
    std::vector<std::string> out;
    for (const std::string& path : GameSources({".h"})) {
        const std::string text = ReadSource(path);
        for (const std::string open : {"static std::function<", "static inline std::function<"}) {
            for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
                size_t i = PastTemplate(text, at + open.size());
                while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                size_t end = i;
                while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
                if (end > i && end < text.size() && text.find_first_not_of(' ', end) != std::string::npos &&
                    text[text.find_first_not_of(' ', end)] != '(') {
                    out.push_back(path + ": " + text.substr(i, end - i));
                }
            }
        }
    }
    return out;
}

class Wiring : public Scenario {
protected:
    void EnterMap0(const std::function<void(game::SaveModel&)>& edit = {}) {
        StartServer();
        WriteSave([edit](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            if (edit) edit(s);
        });
        Boot();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
        Run(1.5);
    }
};

// Every seam alive in the booted game is listed by the registry; each required one is
// installed, each optional one says why it may stay unset. The sources declare no seam the
// booted game does not hold, and no static function slot outside a seam.
TEST_F(Wiring, EverySeamIsInstalledOrDeclaredOptional) {
    EnterMap0();
    const std::vector<engine::SeamBase::Info> seams = engine::SeamBase::All();
    std::ostringstream list;
    std::set<std::string> alive;
    for (const auto& s : seams) {
        alive.insert(std::string(s.name));
        list << "  " << s.name << (s.set ? "  set" : "  unset");
        if (!s.optionalWhy.empty()) list << "  (optional: " << s.optionalWhy << ")";
        list << "\n";
        if (s.optionalWhy.empty()) {
            EXPECT_TRUE(s.set) << s.name << " is not installed";
        }
    }
    std::cout << "The seams of the booted game (" << seams.size() << "):\n"
              << list.str();

    const std::map<std::string, std::string> declared = SeamNamesInSources();
    EXPECT_FALSE(declared.empty());
    for (const auto& [name, file] : declared) {
        EXPECT_TRUE(alive.count(name)) << file << " declares the seam " << name << ", which the booted game does not hold";
    }
    for (const std::string& name : alive) EXPECT_TRUE(declared.count(name)) << name << " is named nowhere in the sources";
    EXPECT_EQ(StaticFunctionSlots(), std::vector<std::string>{}) << "declare these engine::Seam";
}

// The load sequence's steps: the hub's start-up cover removed, the apology gift read.
TEST_F(Wiring, TheLoadSequenceRemovesTheCoverAndReadsTheApologyGift) {
    EnterMap0([](game::SaveModel& s) { s.commonSaveData.owabiAmount = 7; });
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    EXPECT_FALSE(hub->loadObject) << "destroyed";
    EXPECT_EQ(Any("LoadObject"), nullptr);
    auto* owabi = game::ResourcesMaster::Instance()->gameObject()->GetComponent<game::Owabi>();
    ASSERT_NE(owabi, nullptr);
    EXPECT_EQ(owabi->lastRead, 7);
    // A boss warning left over from another map is hidden when a map starts.
    hub->bossNearEffectObject->SetActive(true);
    game::FieldHooks::Get().hideBossWarning();
    EXPECT_FALSE(Shown("BossNearEffect"));
}

// The pictures of the header: the drill bar's drills and stars, the notices, the pet.
TEST_F(Wiring, TheHeaderShowsTheDrillsAndTheNoticesWithTheirPictures) {
    EnterMap0();
    game::SaveSlot& slot = Save().GetNowSaveSlot();
    game::HeaderPanel& header = *game::CommonCanvas::Instance()->headerPanel.Get();
    // A fresh slot holds no drill: every button shows the empty slot's picture.
    for (int i = 0; i < 3; ++i) {
        auto* img = Any("DrillButton" + std::to_string(i) + "Image")->GetComponent<engine::Image>();
        ASSERT_NE(img->sprite, nullptr);
        EXPECT_EQ(img->sprite.get(), game::ResourcesMaster::Instance()->emptySlotImage);
        EXPECT_FALSE(Shown("DrillButton" + std::to_string(i) + "Star0"));
    }
    game::DrillSaveData drill;
    drill.uniqueId = 41;
    drill.drillTableNumber = 3;
    drill.maxDurability = 100;
    drill.nowDurability = 25;
    drill.lightAmount = 2;
    drill.enchantNumList = {7, 9, -1, -1, -1};
    slot.drillSaveList.push_back(drill);
    slot.heroData.activeDrillUniqueIdList = {0, 41, 0};
    slot.heroData.setDrillIndex = 1;
    // Equipping recomputes the hero's status, which takes the drill in hand.
    game::FrameHooks::calculateCurrentStatus();
    header.HeaderUpdate();
    auto* img = Any("DrillButton1Image")->GetComponent<engine::Image>();
    ASSERT_TRUE(Shown("DrillButton1Image"));
    ASSERT_NE(img->sprite, nullptr);
    EXPECT_EQ(img->sprite.get(), game::ResourcesMaster::Instance()->drillTable->masters[3].DrillSprite());
    for (int st = 0; st < 5; ++st) EXPECT_EQ(Shown("DrillButton1Star" + std::to_string(st)), st < 2) << st;
    // The drill in hand feeds the light bonus and the hero's bar (the computation above
    // set its light from its enchants; a value of our own shows which drill is read).
    slot.GetDrillData(41)->lightAmount = 2;
    EXPECT_EQ(game::FieldHooks::Get().drillLightAmount(), 2);
    EXPECT_EQ(game::FrameHooks::heldDrillUniqueId(), std::optional<int>(41));

    const void* material = game::ResourcesMaster::Instance()->sozaiTable->masters[1].SozaiSprite();
    ASSERT_NE(material, nullptr);
    header.getContentShowPanel->AddContent("Copper", material, 0, 3);
    header.infoShowPanel->AddContent("Drill unlocked", material, 0);
    Run(0.2);
    ASSERT_TRUE(Shown("GetContent0"));
    EXPECT_EQ(TextOf("GetContentName0"), "Copper x 3");
    EXPECT_TRUE(Shown("GetContentImage0"));
    EXPECT_EQ(Any("GetContentImage0")->GetComponent<engine::Image>()->sprite.get(), material);
    EXPECT_TRUE(Shown("InfoContentImage"));

    auto* petObj = engine::GameObject::Create("PetGetEffect", game::CommonCanvas::Instance()->parentObject.Get());
    auto* pet = petObj->AddComponent<game::PetGetEffect>();
    pet->charaImage = petObj->AddComponent<engine::Image>();
    pet->ContentInit(150);
    EXPECT_EQ(pet->charaImage->sprite.get(), game::ResourcesMaster::Instance()->stoneTable->masters[150].StoneSprite());
    EXPECT_NE(pet->charaImage->sprite, nullptr);
}

// A fishing spot: without a fishing drill the caution line goes over the hero, with one
// the fishing screen opens; the fish record is uploaded either way.
TEST_F(Wiring, AFishingSpotChecksTheDrillInHandAndUploadsTheFishRecord) {
    EnterMap0([](game::SaveModel& s) {
        game::FishSaveData& fish = s.GetNowSaveSlot().GetFishSaveData(4);
        fish.isFirstGot = true;
        fish.maxSize = 57;
    });
    std::vector<std::string> lines;
    std::vector<int> opened;
    game::FieldHooks::Get().showHeroText = [&lines](const std::string& s) { lines.push_back(s); };
    game::FieldHooks::Get().openFishingPanel = [&opened](int i) { opened.push_back(i); };
    game::FieldHooks::Get().fishingPointTouched(0);
    EXPECT_EQ(lines, std::vector<std::string>{"Equip a fishing drill to fish here."});
    EXPECT_TRUE(opened.empty());

    int fishingRow = -1;
    const auto& drills = game::ResourcesMaster::Instance()->drillTable->masters;
    for (size_t i = 0; i < drills.size() && fishingRow < 0; ++i) {
        if (drills[i].IsFishing()) fishingRow = static_cast<int>(i);
    }
    ASSERT_GE(fishingRow, 0) << "the drill table holds a fishing drill";
    game::SaveSlot& slot = Save().GetNowSaveSlot();
    game::DrillSaveData rod;
    rod.uniqueId = 12;
    rod.drillTableNumber = fishingRow;
    slot.drillSaveList.push_back(rod);
    slot.heroData.activeDrillUniqueIdList = {12, 0, 0};
    slot.heroData.setDrillIndex = 0;
    game::FieldHooks::Get().fishingPointTouched(0);
    EXPECT_EQ(opened, std::vector<int>{0});
    EXPECT_EQ(lines.size(), 1u);

    const std::string uid = Save().commonSaveData.userID;
    game::FieldHooks::Get().sendFishData();
    EXPECT_TRUE(RunUntil(
        [this, uid] {
            for (const auto& r : server->database().FishRanking(10)) {
                if (r.uid == uid && r.fish == 4 && r.fishsize == 57) return true;
            }
            return false;
        },
        5));
}

// Every screen adds its own buttons to the shared bars; two on one spot would leave one dead to
// the finger (the top one takes every press).
std::vector<std::string> Overlapping(engine::GameObject* parent, const std::string& prefix) {
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        engine::GameObject* g = parent->transform().GetChild(i)->gameObject();
        const std::string& n = g->name();
        if (!g->activeInHierarchy() || n.rfind(prefix, 0) != 0 || n.size() < 6 || n.substr(n.size() - 6) != "Button") continue;
        rects.emplace_back(n, g->GetComponent<engine::RectTransform>()->screenRect());
    }
    std::vector<std::string> out;
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const engine::Rect& p = rects[a].second;
            const engine::Rect& q = rects[b].second;
            if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height) {
                out.push_back(rects[a].first + " / " + rects[b].first);
            }
        }
    }
    return out;
}

TEST_F(Wiring, TheMenuBarsButtonsAndTheStatusMenusButtonsEachHaveTheirOwnSpot) {
    EnterMap0();
    engine::GameObject* bar = Any("MenuBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->transform().childCount(), 5);
    EXPECT_EQ(Overlapping(bar, "MenuBar"), std::vector<std::string>{});
    ASSERT_TRUE(Press("MenuBarStatusButton"));
    engine::GameObject* status = game::CommonCanvas::Instance()->statusPanel->gameObject();
    EXPECT_EQ(Overlapping(status, "Status"), std::vector<std::string>{});
}

}  // namespace
}  // namespace scenario
