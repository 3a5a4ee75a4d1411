/*
 * Builds the world's panels from the scene data and registers the templates of its map objects.
 * BuildPanels makes four hub panels, stores each in the hub and leaves it inactive until something
 * calls its PanelInit. Each builder creates the widgets, binds them to the slots of a component
 * and routes button clicks to that component's methods. RegisterPrefabs only stores factories,
 * which run later when a template is instantiated, so they capture by value what they need.
 */
#include "field/world/WorldBuilder.h"

#include <string>

#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/UiParts.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneSprites.h"
#include "field/travel/PanelParts.h"
#include "field/travel/TravelCommon.h"
#include "field/world/ElfPanel.h"
#include "field/world/ElfPoint.h"
#include "field/world/MiniMapPanel.h"
#include "field/world/RaceMapGoal.h"
#include "field/world/RaceResultPanel.h"
#include "field/world/TimeAtkContent.h"
#include "field/world/TimeAtkPanel.h"
#include "field/world/TimeAtkPoint.h"
#include "field/world/TimerPanel.h"
#include "field/world/UnderMapPanel.h"
#include "field/world/WorldSceneData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectMask.h"
#include "field/world/DragRawImage.h"
#include "field/world/KinkoPoint.h"
#include "field/world/UnderMapPoint.h"
#include "field/world/UnderMapContent.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
namespace P = uiparts;

namespace {

using palette::kMoveColor;
using palette::kPaperRowColor;
using palette::kTitleInk;

using panelparts::PanelRoot;
using panelparts::Picture;
using panelparts::SpriteSink;

// Picks the Japanese text when the hook says so or when there is no English one. An unset hook
// counts as not Japanese.
std::string Localized(const std::string& ja, const std::string& en) {
    auto& chosen = FieldHooks::Get().chosenLanguageJapanese;
    const bool japanese = chosen && chosen();
    return japanese || en.empty() ? ja : en;
}

// Makes one row per scene entry and hands the map number, price and valid flag to the row's
// component. Best time, play count and price get only their labels here; their text is left to the
// component.
void BuildCourseList(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("TimeAtkPanel", root, {1000, 1500}, box);
    auto* p = obj->AddComponent<TimeAtkPanel>();
    P::Label("TimeAtkTitle", box, {0.5f, 1}, {0, -90}, {860, 90}, 56, kTitleInk)->text = P::Home("タイムアタック");
    // The last size is repeated in each row's SetSize below, so change the two together.
    engine::ScrollView* sv = panelparts::OneColumnList("TimeAtkScroll", box, {0, 20}, {920, 1080}, {900, 200});
    GameObject* content = sv->content->gameObject();
    const auto& rows = WorldSceneData::Get().timeAtkContents;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TimeAtkRow& r = rows[i];
        const std::string n = std::to_string(i);
        engine::Image* bg = UiBuilder::CreateImage("TimeAtkContent" + n, content, kPaperRowColor);
        UiBuilder::Rect(bg->gameObject())->SetSize({900, 200});
        GameObject* row = bg->gameObject();
        auto* c = row->AddComponent<TimeAtkContent>();
        c->selectMapNum = r.selectMapNum;
        c->value = r.value;
        c->valid = r.valid;
        engine::Image* drill = Picture("TimeAtkDrillImage" + n, row, {-380, 20}, {110, 110});
        drill->sprite = engine::SpriteLibrary::Load("World/race_goal");
        CommonCanvasBuilder::BindText(c->stameNameText, P::Label("TimeAtkName" + n, row, {0.5f, 0.5f}, {-60, 55}, {500, 60}, 40,
                                                                 kTitleInk, TextAnchor::MiddleLeft));
        // The name is written once, in the language chosen while the hub is built.
        c->stameNameText.Set(Localized(r.stameName, r.stameName_en));
        CommonCanvasBuilder::BindText(c->bestTimeText, P::Label("TimeAtkBestTime" + n, row, {0.5f, 0.5f}, {-60, 0}, {500, 50}, 34,
                                                                P::kInk, TextAnchor::MiddleLeft));
        CommonCanvasBuilder::BindText(c->playCountText, P::Label("TimeAtkPlayCount" + n, row, {0.5f, 0.5f}, {-60, -55}, {500, 50},
                                                                 30, P::kInk, TextAnchor::MiddleLeft));
        engine::Image* mark = Picture("TimeAtkPresentBG" + n, row, {-380, -60}, {70, 70}, P::kGold);
        CommonCanvasBuilder::BindShown(c->presentBG, mark->gameObject());
        engine::Button* b = P::ButtonAt("TimeAtkButton" + n, row, "", {0.5f, 0.5f}, {320, 0}, {220, 130}, kMoveColor, 36);
        CommonCanvasBuilder::BindText(c->valueText, P::Label("TimeAtkValue" + n, b->gameObject(), {0.5f, 0.5f}, {0, 0}, {210, 120},
                                                             34, Color::White()));
        P::OnClick(b, c, [](TimeAtkContent& t) { t.PressMyButton(); });
        // The position in this list matters: TimeAtkPanel::PanelInit compares entry i with scene
        // row i, passes i + 1 as the save number and locks the later courses by index. Skipping or
        // reordering a row here would shift all three.
        p->timeAtkContents.emplace_back(c);
    }
    p->contentParent = content;
    p->scrollRect = sv;
    P::OnClick(P::ButtonAt("TimeAtkCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {0, 110}, {360, 130}, P::kNoColor), p,
               [](TimeAtkPanel& t) { t.SelfClose(); });
    hub.timeAtkPanel = p;
    // isOpen reads the active flag, so a panel left active here would count as open from the
    // start.
    obj->SetActive(false);
}

// Makes one warp button per scene row, directly in the panel's box and not in a scroll list. The
// first position and the step are stored in the panel, and its LayOutButtons is run at the end.
void BuildElf(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("ElfPanel", root, {1000, 1400}, box);
    auto* p = obj->AddComponent<ElfPanel>();
    P::Label("ElfTitle", box, {0.5f, 1}, {0, -90}, {860, 90}, 56, kTitleInk)->text = P::Home("エルフのワープ");
    engine::Image* elf = Picture("ElfImage", box, {-390, 565}, {120, 120});
    elf->sprite = engine::SpriteLibrary::Load("World/elf");
    const auto& rows = WorldSceneData::Get().elfButtons;
    p->firstButtonY = 430.0f;
    p->buttonStep = 112.0f;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ElfButtonRow& r = rows[i];
        // Buttons go down from the first: row 0 at 430, row 1 at 318, row 2 at 206. Hidden rows
        // take a place in this count too.
        const float y = p->firstButtonY - p->buttonStep * static_cast<float>(i);
        engine::Button* b = P::ButtonAt("ElfButton" + std::to_string(r.mapNum), box, Localized(r.mapName, r.mapName_en),
                                        {0.5f, 0.5f}, {0, y}, {760, 96}, kMoveColor, 40);
        // The click handler keeps its own copy of the number and does not refer to the scene row.
        const int map = r.mapNum;
        P::OnClick(b, p, [map](ElfPanel& e) { e.PressMyButton(map); });
        GameObject* g = b->gameObject();
        // The names in the scene data must match these strings exactly. A button with another name
        // gets no handle of its own and is reached only through the buttons list.
        if (r.button == "kakushiButton") p->kakushiButton = g;
        else if (r.button == "kakushiButton2") p->kakushiButton2 = g;
        else if (r.button == "kakushiButton3") p->kakushiButton3 = g;
        else if (r.button == "kakushiButton4") p->kakushiButton4 = g;
        else if (r.button == "kakushiButton5") p->kakushiButton5 = g;
        else if (r.button == "kakushiButton6") p->kakushiButton6 = g;
        g->SetActive(r.shown);
        p->buttons.emplace_back(g);
    }
    // Runs after the loop, once the list is complete and each button has its starting visibility.
    p->LayOutButtons();
    P::OnClick(P::ButtonAt("ElfCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {0, 100}, {360, 120}, P::kNoColor), p,
               [](ElfPanel& e) { e.SelfClose(); });
    hub.elfPanel = p;
    obj->SetActive(false);
}

// Makes the under-map list in the same way as the course list, but objects are named after the map
// number and not the index. Name and drill picture are only bound here;
// UnderMapContent::ContentInit fills them at each opening, so they follow the language and tables
// of that moment.
void BuildUnderMaps(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("UnderMapPanel", root, {1000, 1500}, box);
    auto* p = obj->AddComponent<UnderMapPanel>();
    P::Label("UnderMapTitle", box, {0.5f, 1}, {0, -90}, {860, 90}, 56, kTitleInk)->text = P::Home("地底マップ");
    engine::ScrollView* sv = panelparts::OneColumnList("UnderMapScroll", box, {0, 20}, {920, 1080}, {900, 150});
    GameObject* content = sv->content->gameObject();
    const auto& rows = WorldSceneData::Get().underMapContents;
    for (size_t i = 0; i < rows.size(); ++i) {
        const UnderMapRow& r = rows[i];
        const std::string n = std::to_string(r.mapNum);
        engine::Image* bg = UiBuilder::CreateImage("UnderMapContent" + n, content, kPaperRowColor);
        UiBuilder::Rect(bg->gameObject())->SetSize({900, 150});
        GameObject* row = bg->gameObject();
        auto* c = row->AddComponent<UnderMapContent>();
        c->mapName = r.mapName;
        c->mapName_en = r.mapName_en;
        c->drillNum = r.drillNum;
        c->mapNum = r.mapNum;
        c->rank = r.rank;
        c->valid = r.valid;
        CommonCanvasBuilder::BindText(c->mapNameText, P::Label("UnderMapName" + n, row, {0.5f, 0.5f}, {-130, 0}, {560, 80}, 42,
                                                               kTitleInk, TextAnchor::MiddleLeft));
        engine::Image* drill = Picture("UnderMapDrillImage" + n, row, {200, 0}, {110, 110});
        // The row receives a function that sets the sprite, so UnderMapContent needs no knowledge
        // of the image widget. The shown flag is bound separately, which lets a row without a
        // bound drill hide the picture altogether.
        c->drillImage = SpriteSink(drill);
        CommonCanvasBuilder::BindShown(c->drillImageObject, drill->gameObject());
        P::OnClick(P::ButtonAt("UnderMapButton" + n, row, P::Home("移動"), {0.5f, 0.5f}, {350, 0}, {160, 110}, kMoveColor, 36), c,
                   [](UnderMapContent& u) { u.PressMyButton(); });
        // Kept in scene order, because UnderMapPanel::PanelInit matches rows to the scene data by
        // index.
        p->contentList.emplace_back(c);
    }
    p->contentParent = content;
    p->scrollRect = sv;
    P::OnClick(P::ButtonAt("UnderMapCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {0, 110}, {360, 130}, P::kNoColor), p,
               [](UnderMapPanel& u) { u.SelfClose(); });
    hub.underMapPanel = p;
    obj->SetActive(false);
}

// Builds the zoomable map picture, its slider and close button, and then the button in the header
// that opens it.
void BuildMiniMap(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("MiniMapPanel", root, {1040, 1500}, box);
    auto* p = obj->AddComponent<MiniMapPanel>();
    const WorldSceneData& data = WorldSceneData::Get();
    p->miniMapColorList = data.miniMapColorList;
    // Brings the list to exactly MINIMAP_COLOR_COUNT entries: a short one is padded with default
    // colours, a longer one is cut. Code indexing below that count therefore stays in range.
    p->miniMapColorList.resize(WorldSceneData::MINIMAP_COLOR_COUNT, Rgba8{});
    // The picture in a clipping frame, 500 units at scale 1: however far it is zoomed or
    // dragged, nothing of it is drawn or touched outside the frame.
    GameObject* frame = UiBuilder::CreateRect("MiniMapFrame", box);
    P::Place(frame, {0.5f, 0.5f}, {0, 80}, {1000, 1100});
    frame->AddComponent<engine::RectMask>();
    GameObject* imgObj = UiBuilder::CreateRect("MiniMapRawImage", frame);
    P::Place(imgObj, {0.5f, 0.5f}, {0, 0}, {MiniMapPanel::SIZE, MiniMapPanel::SIZE});
    // Pivoted on the middle of the hero's pixel: the slider zooms about the hero, who
    // starts at the frame's centre.
    UiBuilder::Rect(imgObj)->pivot = MiniMapPanel::HeroPivot();
    auto* raw = imgObj->AddComponent<engine::RawImage>();
    auto* drag = imgObj->AddComponent<DragRawImage>();
    p->rawImage = raw;
    p->dragImage = drag;
    engine::Slider* slider = UiBuilder::CreateSlider("MiniMapSizeSlider", box, {700, 50});
    P::Place(slider->gameObject(), {0.5f, 0}, {-120, 120}, {640, 50});
    slider->minValue = data.sliderMin;
    slider->maxValue = data.sliderMax;
    // The starting value is set silently and before the listener is added, so building the panel
    // does not run OnSliderValueChanged.
    slider->SetValueWithoutNotify(data.sliderValue);
    p->sizeSlider = slider;
    // The listener holds a reference that is tested at each call, not a bare pointer to the panel.
    engine::Ref<MiniMapPanel> ref(p);
    slider->onValueChanged.AddListener([ref](float) {
        if (MiniMapPanel* m = ref.Get()) m->OnSliderValueChanged();
    });
    P::OnClick(P::ButtonAt("MiniMapCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {350, 120}, {260, 110}, P::kNoColor), p,
               [](MiniMapPanel& m) { m.SelfClose(); });
    hub.miniMapPanel = p;
    obj->SetActive(false);
    // The header's minimap button, one of the header's contents: the fishing screen hides
    // it with them.
    if (HeaderPanel* header = hub.headerPanel.Get()) {
        // Without a content parent the button goes straight under the header, and then is not
        // hidden along with the contents.
        GameObject* under = header->contentParent ? header->contentParent.Get() : header->gameObject();
        engine::Button* b = P::ButtonAt("MiniMapButton", under, P::Home("マップ"), {1, 1}, {-90, -300}, {150, 90},
                                        Color::FromRGBA32(60, 110, 160), 34);
        P::OnClick(b, p, [](MiniMapPanel& m) { m.PanelInit(); });
    }
}

// Map objects: a picture centred on the object.
void AddPicture(GameObject* go, const std::string& art, Vector2 size, Color fallback) {
    GameObject* img = GameObject::Create("Image", go);
    auto* r = img->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("World/" + art);
    // Missing art still leaves something visible: a white sprite tinted with the fallback colour.
    // Loaded art keeps its own colours.
    if (!r->sprite) {
        r->sprite = StoneSprites::White();
        r->color = fallback;
    }
    engine::Vector2 s = r->sprite->worldSize();
    // Scales the sprite to the wanted size whatever its own size is: art 2 units wide with a
    // wanted width of 1 gets a scale of 0.5. A sprite reporting zero size would divide by zero, so
    // the wanted size itself is used as the scale. Width and height are treated separately, so art
    // of another shape is stretched.
    img->transform().SetLocalScale({s.x > 0 ? size.x / s.x : size.x, s.y > 0 ? size.y / s.y : size.y, 1.0f});
    r->sortingOrder = 3;
}

// Registers a map point made of the component T and a picture. A name already registered is left
// as it is, which makes repeated calls harmless. The component sits on the root object and the
// picture on a child, so scaling the art does not scale the point itself.
template <class T>
void RegisterPoint(const std::string& name, const std::string& art, Vector2 size, Color fallback) {
    if (engine::Prefabs::Has(name)) return;
    engine::Prefabs::Register(name, [name, art, size, fallback](GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<T>();
        AddPicture(go, art, size, fallback);
        return go;
    });
}

// Builds the course clock bar with its stop button and returns the root through out. Unlike the
// result panel it is left active, so it is visible as soon as the template is instantiated.
void BuildTimer(GameObject* parent, GameObject*& out) {
    engine::Image* bar = UiBuilder::CreateImage("TimerPanel", parent, Color{0.05f, 0.05f, 0.1f, 0.75f});
    P::Place(bar->gameObject(), {0.5f, 1}, {0, -330}, {620, 110});
    // The bar is only a backdrop and takes no touches of its own; the stop button is a separate
    // object and still does.
    bar->raycastTarget = false;
    GameObject* g = bar->gameObject();
    auto* t = g->AddComponent<TimerPanel>();
    engine::Image* clock = Picture("TimerImage", g, {-255, 0}, {80, 80});
    clock->sprite = engine::SpriteLibrary::Load("World/race_timer");
    CommonCanvasBuilder::BindText(t->timerText, P::Label("TimerText", g, {0.5f, 0.5f}, {-40, 0}, {320, 100}, 60, Color::White()));
    P::OnClick(P::ButtonAt("RaceStopButton", g, P::Home("リタイア"), {0.5f, 0.5f}, {215, 0}, {170, 90},
                           Color::FromRGBA32(190, 70, 60), 34),
               t, [](TimerPanel& tp) { tp.RaceStopButton(); });
    out = g;
}

// Builds the goal screen with the run's time, the best time and a present box. Only the captions
// are written here; the times and the present are bound for RaceResultPanel to fill.
void BuildResult(GameObject* parent, GameObject*& out) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("RaceResultPanel", parent, {960, 1200}, box);
    auto* p = obj->AddComponent<RaceResultPanel>();
    P::Label("RaceResultTitle", box, {0.5f, 1}, {0, -90}, {860, 90}, 60, kTitleInk)->text = P::Home("ゴール");
    P::Label("RaceResultTimeLabel", box, {0.5f, 0.5f}, {-220, 340}, {360, 70}, 40, P::kInk)->text = P::Home("タイム");
    CommonCanvasBuilder::BindText(p->resultTimeText,
                                  P::Label("RaceResultTimeText", box, {0.5f, 0.5f}, {170, 340}, {440, 80}, 56, kTitleInk));
    P::Label("RaceBestTimeLabel", box, {0.5f, 0.5f}, {-220, 230}, {360, 70}, 40, P::kInk)->text = P::Home("ベストタイム");
    CommonCanvasBuilder::BindText(p->bestTimeText,
                                  P::Label("RaceBestTimeText", box, {0.5f, 0.5f}, {170, 230}, {440, 80}, 48, P::kInk));
    engine::Image* bg = Picture("RacePresentBG", box, {0, -40}, {760, 340}, Color::FromRGBA32(255, 226, 150));
    // The box is a plain coloured backdrop, so it fills its full 760 by 340 instead of keeping a
    // picture's proportions.
    bg->preserveAspect = false;
    GameObject* bgObj = bg->gameObject();
    // Title, picture and name of the present are children of this box, so hiding it hides all of
    // them.
    CommonCanvasBuilder::BindShown(p->presentBG, bgObj);
    CommonCanvasBuilder::BindText(p->presentTitle,
                                  P::Label("RacePresentTitle", bgObj, {0.5f, 0.5f}, {0, 120}, {700, 70}, 44, kTitleInk));
    p->presentSozaiImage = SpriteSink(Picture("RacePresentImage", bgObj, {0, 10}, {130, 130}));
    CommonCanvasBuilder::BindText(p->presentName, P::Label("RacePresentName", bgObj, {0.5f, 0.5f}, {0, -110}, {700, 60}, 40, P::kInk));
    P::OnClick(P::ButtonAt("RaceResultCloseButton", box, P::Home("拠点に戻る"), {0.5f, 0}, {0, 110}, {460, 130}, P::kYesColor), p,
               [](RaceResultPanel& r) { r.SelfClose(); });
    // Starts hidden, so whoever instantiates the template must also open the panel.
    obj->SetActive(false);
    out = obj;
}

}  // namespace

// Has the form of a hub section, which is how WorldHooks passes it on. The header should exist by
// now: without it the minimap panel is still made, but gets no button to open it.
void WorldBuilder::BuildPanels(CommonCanvas& hub, GameObject* root) {
    BuildCourseList(hub, root);
    BuildElf(hub, root);
    BuildUnderMaps(hub, root);
    BuildMiniMap(hub, root);
}

// Can be called again, as WorldHooks::Wire may do: each name is tested first and registered only
// once.
void WorldBuilder::RegisterPrefabs() {
    RegisterPoint<TimeAtkPoint>(TimeAtkPoint::TEMPLATE, "time_attack_point", {1, 1}, Color::FromRGBA32(80, 200, 230));
    RegisterPoint<ElfPoint>(ElfPoint::TEMPLATE, "elf", {1, 1}, Color::FromRGBA32(120, 220, 120));
    RegisterPoint<KinkoPoint>(KinkoPoint::TEMPLATE, "vault_portal", {1, 1}, Color::FromRGBA32(230, 190, 60));
    RegisterPoint<UnderMapPoint>(UnderMapPoint::TEMPLATE, "under_map_entrance", {1, 1}, Color::FromRGBA32(120, 80, 160));
    if (!engine::Prefabs::Has(RaceMapGoal::TEMPLATE)) {
        engine::Prefabs::Register(RaceMapGoal::TEMPLATE, [](GameObject* parent) {
            GameObject* go = GameObject::Create(RaceMapGoal::TEMPLATE, parent);
            go->AddComponent<RaceMapGoal>();
            auto* c = go->AddComponent<engine::BoxCollider2D>();
            c->isTrigger = true;
            // The trigger area and the picture below share the size of 1 by 1, so the goal reacts
            // where it is drawn. Change both together.
            c->size = {1.0f, 1.0f};
            AddPicture(go, "race_goal", {1, 1}, Color::FromRGBA32(240, 240, 240));
            return go;
        });
    }
    if (!engine::Prefabs::Has(TimerPanel::TEMPLATE)) {
        engine::Prefabs::Register(TimerPanel::TEMPLATE, [](GameObject* parent) {
            // The builder returns its root through a parameter, and this wrapper turns that into
            // the return value a template factory needs.
            GameObject* out = nullptr;
            BuildTimer(parent, out);
            return out;
        });
    }
    if (!engine::Prefabs::Has(RaceResultPanel::TEMPLATE)) {
        engine::Prefabs::Register(RaceResultPanel::TEMPLATE, [](GameObject* parent) {
            GameObject* out = nullptr;
            BuildResult(parent, out);
            return out;
        });
    }
}

}  // namespace game
