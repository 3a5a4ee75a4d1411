/*
 * Assembles the fishing screens as inactive objects under the hub and stores their pointers there,
 * so later code reaches them through CommonCanvas. Build registers the templates first, then makes
 * the three panels and the status menu's button; the panels fill in their contents when PanelInit
 * runs. InstallHooks is a separate step that lets the field open the fishing screen by spot index
 * and read the last catch's size, and UninstallHooks clears both hooks again.
 */
#include "progression/fishing/FishingBuilder.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/ui/HelpPages.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "field/effects/DropSozai.h"
#include "field/map/MapMaster.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/Workshop.h"
#include "progression/fishing/FishDiscPanel.h"
#include "progression/fishing/FishSozaiContent.h"
#include "progression/fishing/FishSozaiPanel.h"
#include "progression/fishing/FishingPanel.h"
#include "progression/fishing/FishingSet.h"
#include "progression/status/CollectionSceneData.h"
#include "progression/status/CollectionWidgets.h"
#include "progression/status/StatusPanel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using namespace uiparts;
using namespace collection;

namespace {

// Fish pictures of the screen: at most this many fish per spot.
constexpr int kSpotFish = 5;
// The float pictures are drawn at this many pixels per cell.
constexpr float kFloatPixelsPerUnit = 32.0f;

// Makes a picture drawn by a sprite renderer, hidden until something activates it. pixelsPerUnit
// is written to the loaded sprite itself, not to the renderer, so whatever else draws that same
// sprite object takes the scale too. At 32 pixels per unit, a picture 64 pixels wide spans 2
// units.
engine::SpriteRenderer* WorldPicture(const char* name, GameObject* parent, const std::string& sprite, int order) {
    GameObject* g = GameObject::Create(name, parent);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    if (r->sprite) r->sprite->pixelsPerUnit = kFloatPixelsPerUnit;
    r->sortingOrder = order;
    g->SetActive(false);
    return r;
}

GameObject* BuildFishingSet(GameObject* parent) {
    GameObject* root = GameObject::Create(FishingPanel::kSetTemplate, parent);
    auto* set = root->AddComponent<FishingSet>();
    GameObject* content = GameObject::Create("FishingSetContent", root);
    set->contentParent = content;
    // The orders 110 to 112 stack hitUki over uki and getEffect over both, should they be shown
    // together.
    set->uki = WorldPicture("Uki", content, "Fishing/uki", 110)->gameObject();
    set->hitUki = WorldPicture("HitUki", content, "Fishing/hit_uki", 111)->gameObject();
    set->getEffect = WorldPicture("GetEffect", content, "Fishing/get_effect", 112)->gameObject();
    set->fihingClipList = {"Sound/Fishing/fishing_000.wav", "Sound/Fishing/fishing_001.wav", "Sound/Fishing/fishing_002.wav"};
    return root;
}

GameObject* BuildFishRow(GameObject* parent) {
    engine::Button* b = RowButton("FishSozaiContent", parent, {230, 250});
    GameObject* root = b->gameObject();
    auto* c = root->AddComponent<FishSozaiContent>();
    c->fishImage = Picture("Image", root, {0, 30}, {190, 150});
    Bound(c->sizeText, "Size", root, {0, -90}, {220, 50}, 30, Color::White());
    OnClick(b, c, [](FishSozaiContent& x) { x.OpenFishDiscButton(); });
    return root;
}

// Shared by the button on the fishing screen and the one in the status menu. PanelInit has to run
// first, since it makes the rows that SetNormalizedPos then scrolls; without a hub or a list panel
// the press does nothing.
void OpenFishList() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (FishSozaiPanel* f = hub ? hub->fishSozaiPanel.Get() : nullptr) {
        f->PanelInit();
        f->SetNormalizedPos();
    }
}

void BuildFishingPanel(CommonCanvas* hub, GameObject* panels) {
    // The field stays in sight above: only the lower part of the screen is covered (the
    // menu bar and the drill bar included, so nothing beneath takes a tap).
    GameObject* panel = Stretched("FishingPanel", panels);
    auto* p = panel->AddComponent<FishingPanel>();
    engine::Image* area = UiBuilder::CreateImage("FishingArea", panel, Color{0.08f, 0.1f, 0.16f, 1.0f});
    // The y offset of 390 is half the height of 780; changing one needs a change to the other if
    // the area is to keep resting on the bottom edge.
    Place(area->gameObject(), {0.5f, 0}, {0, 390}, {1080, 780});
    GameObject* a = area->gameObject();
    Label("FishingPowLabel", a, kMid, {-300, 320}, {360, 56}, 32, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)->text = Home("釣り力");
    Bound(p->fishingPowText, "FishingPowText", a, {-300, 265}, {360, 64}, 44, kGold, TextAnchor::MiddleLeft);
    Label("FishingTotalLabel", a, kMid, {60, 320}, {260, 56}, 32, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)->text = Home("総釣果");
    Bound(p->totalCountText, "FishingTotalCountText", a, {60, 265}, {260, 64}, 44, Color::White(), TextAnchor::MiddleLeft);
    Label("FishingCountLabel", a, kMid, {360, 320}, {240, 56}, 32, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)->text = Home("今回の釣果");
    Bound(p->countText, "FishingCountText", a, {360, 265}, {240, 64}, 44, Color::White(), TextAnchor::MiddleLeft);
    for (int i = 0; i < kSpotFish; ++i) {
        // The x positions run from -400 to 400 in steps of 200, so i = 3 sits at 200. UpdateText
        // pairs picture i with entry i of the spot's fish list, so the order here is the display
        // order, and a sixth fish would get no picture.
        engine::Image* img = Picture("FishingFishImage" + std::to_string(i), a, {-400.0f + 200.0f * static_cast<float>(i), 140}, {170, 130});
        img->gameObject()->SetActive(false);
        p->enableFishImageList.emplace_back(img);
    }
    engine::InputField* name = UiBuilder::CreateInputField("FishingNameField", a, Home("名前"), {520, 76});
    Place(name->gameObject(), kMid, {-240, 10}, {520, 76});
    name->characterLimit = workshop::NICKNAME_MAX_CHARS;
    // Rich text is off so that markup typed into a name shows as plain characters.
    if (auto* t = name->textComponent.Get()) t->richText = false;
    p->nameField = name;
    {
        engine::Ref<FishingPanel> ref(p);
        name->onValueChanged.AddListener([ref](const std::string&) {
            if (FishingPanel* f = ref.Get()) f->ChangeName();
        });
    }
    OnClick(ButtonAt("FishingFishListButton", a, Home("魚図鑑"), kMid, {320, 10}, {300, 80}, kActColor, 34), hub,
            [](CommonCanvas&) { OpenFishList(); });
    OnClick(ButtonAt("FishingButton", a, Home("釣る"), kMid, {-120, -200}, {620, 200}, kYesColor, 64), p,
            [](FishingPanel& f) { f.FishingButton(); });
    OnClick(ButtonAt("FishingCloseButton", a, Home("閉じる"), kMid, {370, -200}, {260, 120}, kNoColor, 40), p,
            [](FishingPanel& f) { f.SelfClose(); });
    // Just above the fishing area, at its right.
    help::AddHelpButton("FishingHelp", help::Topic::Fishing, panel, a, {1, 1}, {-64, 60});
    // Inactive means closed: isOpen reads the active flag, and the field hook relies on it to tell
    // that fishing is already under way.
    panel->SetActive(false);
    hub->fishingPanel = p;
}

void BuildFishSozaiPanel(CommonCanvas* hub, GameObject* panels) {
    auto* p = BuildListPanel<FishSozaiPanel>("FishSozaiPanel", panels, Home("魚図鑑"), {230, 250}, 4);
    hub->fishSozaiPanel = p;
    engine::Text* empty = Label("FishSozaiEmptyText", p->gameObject(), kMid, {0, 200}, {900, 160}, 42, Color{1, 1, 1, 0.75f});
    empty->text = Home("魚なし");
    empty->wrap = true;
    // Taps pass through the label to whatever lies beneath it.
    empty->raycastTarget = false;
    empty->gameObject()->SetActive(false);
    p->emptyLabel = empty->gameObject();
}

void BuildFishDiscPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("FishDiscPanel", panels);
    GameObject* b = DetailBox("FishDisc", panel);
    auto* p = panel->AddComponent<FishDiscPanel>();
    p->fishImage = Picture("FishDiscImage", b, {0, 300}, {300, 220});
    Bound(p->fishName, "FishDiscName", b, {0, 150}, {820, 70}, 44, kGold);
    Bound(p->fishAmount, "FishDiscAmount", b, {-200, 80}, {380, 56}, 36, Color::White());
    Bound(p->sizeText, "FishDiscSize", b, {200, 80}, {400, 56}, 36, Color::White());
    Bound(p->fishDisc, "FishDiscText", b, {0, -80}, {820, 200}, 30, Color::White());
    // The argument is true for any language but Japanese. The texts are fetched once, while
    // building, for the language chosen by then.
    p->discList = CollectionSceneData::Get().FishDiscs(!LocalizationManager::JapaneseChosen());
    DetailClose("FishDisc", b, p);
    panel->SetActive(false);
    hub->fishDiscPanel = p;
}

void AddStatusButton(CommonCanvas* hub) {
    StatusPanel* status = hub->statusPanel.Get();
    // The status menu has to exist by now; without it the button is left out, while the panels
    // built before stay in place.
    if (!status) return;
    OnClick(ButtonAt("StatusFishButton", status->gameObject(), Home("魚図鑑"), kTop, {-130, -1580}, {240, 90}, kActColor, 34), hub,
            [](CommonCanvas&) { OpenFishList(); });
}

// The spot of the current map by its index.
const FishingPointStatus* Spot(int index) {
    StoneManager* field = StoneManager::Instance();
    MapMaster* map = field ? field->currentMap.Get() : nullptr;
    // Gives null without a field or a map, and for an index below 0 or past the map's spots: with
    // 3 spots, 0 to 2 are valid. The pointer leads into the map's own vector, so it must not be
    // kept; FishingPanel copies the spot when it opens.
    if (!map || index < 0 || static_cast<size_t>(index) >= map->fishingPointStatuses.size()) return nullptr;
    return &map->fishingPointStatuses[static_cast<size_t>(index)];
}

}  // namespace

void FishingBuilder::RegisterPrefabs() {
    // The panels instantiate these templates by name, so the names must match kSetTemplate and the
    // default of FishSozaiPanel's contentPrefab, and registration must come before the first
    // opening.
    engine::Prefabs::Register(FishingPanel::kSetTemplate, [](GameObject* parent) { return BuildFishingSet(parent); });
    engine::Prefabs::Register("FishSozaiContent", [](GameObject* parent) { return BuildFishRow(parent); });
}

void FishingBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    BuildFishingPanel(hub, panels);
    BuildFishSozaiPanel(hub, panels);
    BuildFishDiscPanel(hub, panels);
    AddStatusButton(hub);
}

void FishingBuilder::InstallHooks() {
    // The hub and the panel are looked up on each call instead of being captured, so the hook
    // holds no pointer that could go stale if the hub is replaced.
    FieldHooks::Get().openFishingPanel = [](int index) {
        const FishingPointStatus* spot = Spot(index);
        CommonCanvas* hub = CommonCanvas::Instance();
        FishingPanel* panel = hub ? hub->fishingPanel.Get() : nullptr;
        if (!spot || !panel) {
            spdlog::warn("fishing spot {}: no such spot on this map or no fishing screen", index);
            return;
        }
        // Running PanelInit again would close the current set and start a new one, and the count
        // of this opening would be lost with it.
        if (panel->isOpen()) return;  // touched again while fishing there
        panel->PanelInit(*spot);
    };
    DropSozai::hooks.fishGotSize = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        FishingPanel* panel = hub ? hub->fishingPanel.Get() : nullptr;
        return panel ? panel->gotSize : 0;
    };
}

void FishingBuilder::UninstallHooks() {
    FieldHooks::Get().openFishingPanel = nullptr;
    DropSozai::hooks.fishGotSize = nullptr;
}

}  // namespace game
