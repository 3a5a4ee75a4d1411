// The game as the app wires it, seen from the home map: every hook between the layers is
// installed, except those whose other side is not built yet (listed below with why);
// and the calls the field and the load sequence make reach what they are meant to.
#include <cctype>
#include <filesystem>
#include <fstream>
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
#include "engine/ui/Image.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

// What is not built yet, by hook: the hook stays unset until its other side lands.
// A forgotten install fails the test below, and so does an entry whose hook is now set:
// the table shrinks as the game grows.
const std::map<std::string, std::string> kNotBuiltYet = {
};

struct Hook {
    std::string name;
    bool set;
};

#define FIELD_HOOK(n) Hook{"FieldHooks." #n, static_cast<bool>(game::FieldHooks::Get().n)}
#define FRAME_HOOK(n) Hook{"FrameHooks." #n, static_cast<bool>(game::FrameHooks::n)}
#define STARTUP_HOOK(n) Hook{"StartupHooks." #n, static_cast<bool>(game::StartupHooks::n)}
#define LOAD_HOOK(n) Hook{"ResourcesMaster::hooks." #n, static_cast<bool>(game::ResourcesMaster::hooks.n)}
#define EFFECT_HOOK(n) Hook{"EffectSeams." #n, static_cast<bool>(game::EffectSeams::n)}

std::vector<Hook> EveryHook() {
    return {
        FIELD_HOOK(heroPosition), FIELD_HOOK(setHeroPos), FIELD_HOOK(drillLightAmount), FIELD_HOOK(shurikenDamage),
        FIELD_HOOK(seireDamage), FIELD_HOOK(heroHitValues), FIELD_HOOK(heroAddDamage), FIELD_HOOK(heroIsDead),
        FIELD_HOOK(heroImagePosition), FIELD_HOOK(headerUpdateAtk), FIELD_HOOK(removeHeroTarget), FIELD_HOOK(showBossWarning),
        FIELD_HOOK(showMessage), FIELD_HOOK(closeLoadingPanel), FIELD_HOOK(closeWarpVeil), FIELD_HOOK(hideBossWarning),
        FIELD_HOOK(somePanelOpen), FIELD_HOOK(showMapNameBanner), FIELD_HOOK(headerMapName), FIELD_HOOK(locateInit),
        FIELD_HOOK(playBgm), FIELD_HOOK(showAd), FIELD_HOOK(sendFirstData), FIELD_HOOK(sendFishData),
        FIELD_HOOK(calculateCurrentStatus), FIELD_HOOK(fishingPointTouched), FIELD_HOOK(showHeroText),
        FIELD_HOOK(openFishingPanel), FIELD_HOOK(applicationVersion), FIELD_HOOK(systemLanguageJapanese),

        FRAME_HOOK(backKeyDown), FRAME_HOOK(setMultiTouch), FRAME_HOOK(joystickPointUp), FRAME_HOOK(showJoystick),
        FRAME_HOOK(nowSaveSlot), FRAME_HOOK(commonSaveData), FRAME_HOOK(saveStoneData), FRAME_HOOK(quitApplication),
        FRAME_HOOK(markFieldNotReady), FRAME_HOOK(heroImageFaceDown), FRAME_HOOK(loadScene),
        FRAME_HOOK(titleParentObject), FRAME_HOOK(heroHpIsMax), FRAME_HOOK(heroAddHp), FRAME_HOOK(calculateCurrentStatus),
        FRAME_HOOK(heldDrillUniqueId), FRAME_HOOK(showHeroDurabilityBar), FRAME_HOOK(setHeroDurability),
        FRAME_HOOK(localTime), FRAME_HOOK(updateStatusPanel), FRAME_HOOK(accePresetParentInit),
        FRAME_HOOK(bombHeaderContentInit), FRAME_HOOK(fieldReady), FRAME_HOOK(gridSize), FRAME_HOOK(groundHeight),
        FRAME_HOOK(heroPosition),

        STARTUP_HOOK(heroLevelReset), STARTUP_HOOK(calculateCurrentStatus), STARTUP_HOOK(openTakeOverPanel),
        STARTUP_HOOK(openWarpVeil), STARTUP_HOOK(mapExists), STARTUP_HOOK(mapMissingReason),

        LOAD_HOOK(heroInit), LOAD_HOOK(commonInit), LOAD_HOOK(destroyLoadObject), LOAD_HOOK(owabiInit),
        LOAD_HOOK(releaseJoystick),

        EFFECT_HOOK(slot), EFFECT_HOOK(heroStatus), EFFECT_HOOK(randomRange), EFFECT_HOOK(randomRangeF),
    };
}

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The hooks a header declares: every `std::function<...> name;` of the block that starts
// at `from` and ends at the first `};` after it.
std::set<std::string> Declared(const std::string& path, const std::string& from, const std::string& prefix) {
    const std::string text = ReadSource(path);
    const size_t begin = text.find(from);
    EXPECT_NE(begin, std::string::npos) << path << ": " << from;
    if (begin == std::string::npos) return {};
    const std::string block = text.substr(begin, text.find("};", begin) - begin);
    std::set<std::string> out;
    const std::string open = "std::function<";
    for (size_t at = block.find(open); at != std::string::npos; at = block.find(open, at + 1)) {
        // Past the matching '>' of the type, then the name up to ';'.
        size_t i = at + open.size();
        for (int depth = 1; i < block.size() && depth > 0; ++i) depth += block[i] == '<' ? 1 : block[i] == '>' ? -1 : 0;
        while (i < block.size() && std::isspace(static_cast<unsigned char>(block[i]))) ++i;
        size_t end = i;
        while (end < block.size() && (std::isalnum(static_cast<unsigned char>(block[end])) || block[end] == '_')) ++end;
        if (end > i && end < block.size() && block[end] == ';') out.insert(prefix + block.substr(i, end - i));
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

TEST_F(Wiring, EveryHookIsInstalledOrWaitsForWhatIsNotBuiltYet) {
    EnterMap0();
    // The list below knows every hook the headers declare.
    std::set<std::string> declared;
    for (const auto& names : {Declared("field/stones/FieldHooks.h", "struct FieldHooks {", "FieldHooks."),
                              Declared("core/ui/FrameHooks.h", "struct FrameHooks {", "FrameHooks."),
                              Declared("core/startup/StartupHooks.h", "struct StartupHooks {", "StartupHooks."),
                              Declared("core/masterdata/ResourcesMaster.h", "struct Hooks {", "ResourcesMaster::hooks."),
                              Declared("core/masterdata/EffectSeams.h", "class EffectSeams {", "EffectSeams.")}) {
        declared.insert(names.begin(), names.end());
    }
    std::set<std::string> listed;
    for (const Hook& h : EveryHook()) listed.insert(h.name);
    EXPECT_EQ(listed, declared) << "a hook was added or removed: list it in EveryHook()";

    for (const Hook& h : EveryHook()) {
        auto why = kNotBuiltYet.find(h.name);
        if (why == kNotBuiltYet.end()) {
            EXPECT_TRUE(h.set) << h.name << " is not installed";
        } else {
            EXPECT_FALSE(h.set) << h.name << " is installed now: remove it from kNotBuiltYet (" << why->second << ")";
        }
    }
    for (const auto& [name, why] : kNotBuiltYet) EXPECT_TRUE(listed.count(name)) << name << " is no hook";
}

// The load sequence's steps: the hub's start-up cover removed, the apology gift read.
TEST_F(Wiring, TheLoadSequenceRemovesTheCoverAndReadsTheApologyGift) {
    EnterMap0([](game::SaveModel& s) { s.commonSaveData.owabiAmount = 7; });
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    EXPECT_FALSE(hub->loadObject) << "destroyed";
    EXPECT_EQ(Any("LoadObject"), nullptr);
    auto* owabi = game::ResourcesMaster::Instance->gameObject()->GetComponent<game::Owabi>();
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
        EXPECT_EQ(img->sprite.get(), game::ResourcesMaster::Instance->emptySlotImage);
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
    EXPECT_EQ(img->sprite.get(), game::ResourcesMaster::Instance->drillTable->masters[3].DrillSprite());
    for (int st = 0; st < 5; ++st) EXPECT_EQ(Shown("DrillButton1Star" + std::to_string(st)), st < 2) << st;
    // The drill in hand feeds the light bonus and the hero's bar (the computation above
    // set its light from its enchants; a value of our own shows which drill is read).
    slot.GetDrillData(41)->lightAmount = 2;
    EXPECT_EQ(game::FieldHooks::Get().drillLightAmount(), 2);
    EXPECT_EQ(game::FrameHooks::heldDrillUniqueId(), std::optional<int>(41));

    const void* material = game::ResourcesMaster::Instance->sozaiTable->masters[1].SozaiSprite();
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
    EXPECT_EQ(pet->charaImage->sprite.get(), game::ResourcesMaster::Instance->stoneTable->masters[150].StoneSprite());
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
    const auto& drills = game::ResourcesMaster::Instance->drillTable->masters;
    for (size_t i = 0; i < drills.size() && fishingRow < 0; ++i) {
        if (drills[i].Category == 2 || drills[i].Category == 102) fishingRow = static_cast<int>(i);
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
