/*
 * Builds the travel panels in code: creates their objects, binds texts and pictures to the slots
 * the panels write to, and wires the buttons to their methods. Register adds two sections to the
 * canvas builder, BuildPanels for the panels and BuildVeil for the covers. Each panel starts
 * inactive, and all but the map confirmation are stored in the hub, where the rest of travel finds
 * them. The rows of the warp list come from a prefab template that BuildPanels registers first.
 */
#include "field/travel/TravelPanels.h"

#include "core/ui/PlayOneShotButton.h"
#include "core/ui/HelpPages.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/UiParts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "field/travel/BackHomeKaidanPanel.h"
#include "field/travel/CampPanel.h"
#include "field/travel/GatePanel.h"
#include "field/travel/HeroDeadPanel.h"
#include "field/travel/MapKakuninPanel.h"
#include "field/travel/PanelParts.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/travel/WarpSelectContent.h"
#include "field/travel/WarpSelectPanel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
namespace P = uiparts;

namespace {

using palette::kMoveColor;
using palette::kTitleInk;

using panelparts::PanelRoot;
using panelparts::Picture;
using panelparts::SpriteSink;

// Names are relative to the Travel folder. Callers that need something visible without the picture
// test the result and fall back to a plain colour.
engine::SpritePtr Art(const std::string& name) { return engine::SpriteLibrary::Load("Travel/" + name); }

void BuildGate(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    // PanelRoot fills box. The component goes on the outer object, so hiding the panel hides the
    // dimmed ground with it, while the controls hang on the box.
    GameObject* obj = PanelRoot("GatePanel", root, {960, 1240}, box);
    auto* p = obj->AddComponent<GatePanel>();
    // The first pair is the anchor within the box and the second the offset from it: {0.5, 1} with
    // -100 lies 100 below the top edge, and {0.5, 0} with 110 lies 110 above the bottom edge.
    CommonCanvasBuilder::BindText(p->titleName, P::Label("GateTitleText", box, {0.5f, 1}, {0, -100}, {860, 90}, 60, kTitleInk));
    CommonCanvasBuilder::BindText(p->subTitleName, P::Label("GateSubTitleText", box, {0.5f, 1}, {0, -170}, {860, 50}, 34, P::kInk));
    // The panel sees a function taking a sprite handle, not the image itself; PanelUpdate passes
    // null to hide the picture.
    p->mapImage = SpriteSink(Picture("GateMapImage", box, {0, 220}, {360, 360}));
    CommonCanvasBuilder::BindText(p->indexText, P::Label("GateIndexText", box, {0.5f, 0.5f}, {0, -10}, {300, 70}, 44, P::kInk));
    engine::Button* back = P::ButtonAt("GateBackButton", box, "<", {0.5f, 0.5f}, {-330, 220}, {140, 160}, P::kNoColor, 72);
    P::OnClick(back, p, [](GatePanel& g) { g.PressBackButton(); });
    engine::Button* next = P::ButtonAt("GateNextButton", box, ">", {0.5f, 0.5f}, {330, 220}, {140, 160}, P::kNoColor, 72);
    P::OnClick(next, p, [](GatePanel& g) { g.PressNextButton(); });
    // The arrows answer with the click even when there is no other destination yet.
    for (engine::Button* arrow : {back, next}) arrow->gameObject()->AddComponent<PlayOneShotButton>()->soundNumber = 0;
    p->needSozaiImage = SpriteSink(Picture("GateNeedSozaiImage", box, {-120, -120}, {110, 110}));
    // Left-aligned to follow the picture: that one ends at -120 + 55 = -65, and this label begins
    // at 60 - 120 = -60.
    CommonCanvasBuilder::BindText(p->amountText, P::Label("GateAmountText", box, {0.5f, 0.5f}, {60, -120}, {240, 80}, 44, P::kInk,
                                                          TextAnchor::MiddleLeft));
    CommonCanvasBuilder::BindText(p->cautionText, P::Label("GateCautionText", box, {0.5f, 0.5f}, {0, -230}, {860, 70}, 40,
                                                           Color::FromRGBA32(200, 50, 40)));
    engine::Button* move = P::ButtonAt("GateMoveButton", box, P::Home("移動"), {0.5f, 0}, {-200, 110}, {360, 130}, kMoveColor);
    // Through this slot PanelUpdate turns the button off when no destination is open or the
    // material is short.
    CommonCanvasBuilder::BindInteractable(p->moveButtonInteractable, move);
    P::OnClick(move, p, [](GatePanel& g) { g.PressMyButton(); });
    P::OnClick(P::ButtonAt("GateCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {200, 110}, {360, 130}, P::kNoColor), p,
               [](GatePanel& g) { g.SelfClose(); });
    hub.gatePanel = p;
    // Needed at the end of the build: isOpen() goes by activeSelf, so a panel left active would
    // count as open and GatePoint would not call PanelInit on it.
    obj->SetActive(false);
}

void BuildStairs(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("BackHomeKaidanPanel", root, {900, 560}, box);
    auto* p = obj->AddComponent<BackHomeKaidanPanel>();
    // The text is set here at build time, with no slot bound for the panel to fill.
    P::Label("BackHomeKaidanText", box, {0.5f, 0.5f}, {0, 90}, {820, 240}, 44, P::kInk)->text = P::Home("拠点に戻る確認");
    P::OnClick(P::ButtonAt("BackHomeKaidanYesButton", box, P::Home("戻る"), {0.5f, 0}, {-200, 100}, {340, 120}, P::kYesColor), p,
               [](BackHomeKaidanPanel& k) { k.PressMyButton(); });
    P::OnClick(P::ButtonAt("BackHomeKaidanNoButton", box, P::Home("キャンセル"), {0.5f, 0}, {200, 100}, {340, 120}, P::kNoColor), p,
               [](BackHomeKaidanPanel& k) { k.SelfClose(); });
    hub.backHomeKaidanPanel = p;
    obj->SetActive(false);
}

void BuildCamp(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("CampPanel", root, {960, 1100}, box);
    auto* p = obj->AddComponent<CampPanel>();
    P::Label("CampTitleText", box, {0.5f, 1}, {0, -100}, {860, 90}, 60, kTitleInk)->text = P::Home("キャンプ");
    engine::Image* fire = Picture("CampImage", box, {0, 170}, {320, 320});
    // No fallback colour is set here, unlike for the death frame and the veil.
    fire->sprite = Art("camp");
    P::Label("CampText", box, {0.5f, 0.5f}, {0, -60}, {860, 120}, 40, P::kInk)->text = P::Home("キャンプ説明");
    P::OnClick(P::ButtonAt("CampWarpButton", box, P::Home("ワープ一覧"), {0.5f, 0}, {-200, 120}, {360, 130}, kMoveColor), p,
               [](CampPanel&) {
                   // Looked up at the press and not during the build, because BuildPanels makes
                   // the camp before the warp list and the hub's reference is still unset here.
                   CommonCanvas* h = travel::Hub();
                   if (WarpSelectPanel* w = h ? h->warpSelectPanel.Get() : nullptr) {
                       w->PanelInit(true);
                       w->SetNormalizedPos();
                   }
               });
    P::OnClick(P::ButtonAt("CampCloseButton", box, P::Home("出発"), {0.5f, 0}, {200, 120}, {360, 130}, P::kNoColor), p,
               [](CampPanel& c) { c.SelfClose(); });
    // The how-to page over the camp, shown on the account's first camp.
    GameObject* howTo = P::Stretched("HowToPanel", obj);
    // The page hangs on the panel's outer object and not on the camp's box, so its dimming spreads
    // over that box too.
    P::Dim("HowToDim", howTo);
    GameObject* hbox = P::Box("HowToBox", howTo, {0, 0}, {960, 1300});
    P::Label("HowToTitle", hbox, {0.5f, 1}, {0, -90}, {800, 100}, 56, P::kInk)->text = P::Home("遊び方");
    // Object names count from 0 and text keys from 1, so HowToText0 shows 遊び方1 after "1. ". The
    // lines lie at -300, -560 and -820; at a height of 220 that leaves 40 between them.
    for (int i = 0; i < 3; ++i) {
        P::Label("HowToText" + std::to_string(i), hbox, {0.5f, 1}, {0, -300.0f - 260.0f * static_cast<float>(i)}, {840, 220}, 40,
                 P::kInk, TextAnchor::MiddleLeft)
            ->text = std::to_string(i + 1) + ". " + P::Home("遊び方" + std::to_string(i + 1));
    }
    P::OnClick(P::ButtonAt("HowToCloseButton", hbox, P::Home("閉じる"), {0.5f, 0}, {0, 100}, {360, 120}, P::kNoColor), p,
               [](CampPanel& c) { c.CloseHowTo(); });
    // Switched off on its own, so that opening the camp does not bring the page up with it.
    howTo->SetActive(false);
    p->howToPanel = howTo;
    help::AddHelpButton("CampHelp", help::Topic::Camp, obj, box, {1, 1}, {-70, -70});
    hub.campPanel = p;
    obj->SetActive(false);
}

void BuildWarpList(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("WarpSelectPanel", root, {1000, 1500}, box);
    auto* p = obj->AddComponent<WarpSelectPanel>();
    P::Label("WarpSelectTitle", box, {0.5f, 1}, {0, -90}, {860, 90}, 56, kTitleInk)->text = P::Home("ワープ一覧");
    engine::Image* core = Picture("WarpCoreImage", box, {-380, 600}, {80, 80});
    // The picture is fixed at build time; only the amount beside it has a slot for the panel to
    // fill.
    core->sprite = engine::SpriteLibrary::Load("Sozai/sozai_050");
    CommonCanvasBuilder::BindText(p->amountText, P::Label("WarpAmountText", box, {0.5f, 0.5f}, {-220, 600}, {220, 80}, 40, P::kInk,
                                                          TextAnchor::MiddleLeft));
    // The last size is the cell, the same 900 x 180 that RegisterRowTemplate gives a row; change
    // the two together. The list is 920 wide, which leaves 20 beside the row.
    engine::ScrollView* sv = panelparts::OneColumnList("WarpScroll", box, {0, 20}, {920, 1000}, {900, 180});
    GameObject* content = sv->content->gameObject();
    p->contentParent = content;
    p->scrollRect = sv;
    P::OnClick(P::ButtonAt("WarpToBaseButton", box, P::Home("地上に戻る"), {0.5f, 0}, {-220, 110}, {400, 130}, kMoveColor), p,
               [](WarpSelectPanel& w) { w.WarpToBase(); });
    P::OnClick(P::ButtonAt("WarpCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {240, 110}, {360, 130}, P::kNoColor), p,
               [](WarpSelectPanel& w) { w.SelfClose(); });
    hub.warpSelectPanel = p;
    obj->SetActive(false);
}

void BuildDeath(CommonCanvas& hub, GameObject* root) {
    // Put together here without PanelRoot, so the frame picture takes the part of the box and the
    // positions below are measured on its 1000 x 1400. The component still sits on the stretched
    // object, so hiding it hides the dimming as well.
    GameObject* panel = P::Stretched("HeroDeadPanel", root);
    engine::Image* dim = P::Dim("HeroDeadDim", panel);
    dim->color = Color{0.25f, 0.0f, 0.0f, 0.7f};
    engine::Image* frame = Picture("HeroDeadFrame", panel, {0, 40}, {1000, 1400});
    frame->sprite = Art("dead_panel");
    // Stretches the art over the full frame size, which the controls are placed by; keeping its
    // proportions could leave them outside the drawn frame.
    frame->preserveAspect = false;
    if (frame->sprite && frame->sprite->image()) frame->sprite->image()->nearestFilter = true;  // crisp pixel frame
    // Without the art the frame still shows as a plain box, so the texts keep a ground to stand
    // on.
    if (!frame->sprite) frame->color = P::kBoxColor;
    GameObject* box = frame->gameObject();
    auto* p = panel->AddComponent<HeroDeadPanel>();
    P::Label("HeroDeadTitle", box, {0.5f, 1}, {0, -170}, {860, 110}, 72, Color::FromRGBA32(180, 30, 30))->text = P::Home("死亡");
    P::Label("HeroDeadPresentTitle", box, {0.5f, 0.5f}, {0, 360}, {860, 60}, 40, P::kInk)->text = P::Home("死亡プレゼント");
    // The highlight behind the present when it pays five times.
    engine::Image* glow = Picture("GekiatuBG", box, {0, 170}, {380, 380});
    glow->sprite = Art("present_highlight");
    if (!glow->sprite) glow->color = Color::FromRGBA32(255, 200, 60, 200);
    p->gekiatuBG = glow->gameObject();
    // Off until ApplyPresent decides: it sets the highlight anew with each draw, on for a bonus
    // and off otherwise.
    glow->gameObject()->SetActive(false);
    // Made after the highlight and at the same centre, so it lies over it: 220 within 380 leaves a
    // rim of 80 on each side.
    p->presentImage = SpriteSink(Picture("PresentImage", box, {0, 170}, {220, 220}));
    CommonCanvasBuilder::BindText(p->amountText, P::Label("PresentAmountText", box, {0.5f, 0.5f}, {170, 60}, {200, 70}, 48, P::kInk));
    engine::Button* revive = P::ButtonAt("RevivalButton", box, P::Home("復活"), {0.5f, 0.5f}, {0, -150}, {700, 140}, P::kYesColor);
    P::OnClick(revive, p, [](HeroDeadPanel& d) { d.Revival(); });
    // A child of the button, so it moves with it. Picture makes images that take no touch, so a
    // press on the crystal is not caught by it.
    engine::Image* crystal = Picture("RevivalCrystalImage", revive->gameObject(), {240, 0}, {48, 48});
    crystal->color = Color::FromRGBA32(120, 200, 255);
    CommonCanvasBuilder::BindText(p->valueText, P::Label("RevivalValueText", revive->gameObject(), {0.5f, 0.5f}, {305, 0}, {80, 60},
                                                         36, Color::White(), TextAnchor::MiddleLeft));
    // Accepting death: a long press.
    engine::Button* accept = P::ButtonAt("HeroDeadAcceptButton", box, P::Home("拠点に戻る"), {0.5f, 0}, {0, 260}, {620, 140},
                                         P::kNoColor);
    auto* nagaoshi = accept->gameObject()->AddComponent<NagaoshiButton>();
    engine::Slider* bar = UiBuilder::CreateSlider("HeroDeadAcceptBar", accept->gameObject(), {560, 14});
    P::Place(bar->gameObject(), {0.5f, 0}, {0, 14}, {560, 14});
    // The bar only displays how far the press has come; a touch on it must not drag its value.
    bar->SetInteractable(false);
    nagaoshi->progressBar = bar;
    // The sink holds a Ref and looks the slider up at each step, so progress reported after the
    // bar is gone is dropped. Setting the value without notifying keeps the bar's change listeners
    // quiet.
    engine::Ref<engine::Slider> barRef(bar);
    nagaoshi->progressSink = [barRef](float v) {
        if (engine::Slider* s = barRef.Get()) s->SetValueWithoutNotify(v);
    };
    P::Label("HeroDeadAcceptHint", box, {0.5f, 0}, {0, 160}, {860, 50}, 30, P::kInk)->text = P::Home("長押し");
    p->nagaoshiButton = nagaoshi;
    hub.heroDeadPanel = p;
    panel->SetActive(false);
}

// Takes no hub, because no reference to this panel is stored there.
void BuildMapKakunin(GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("MapKakuninPanel", root, {900, 700}, box);
    auto* p = obj->AddComponent<MapKakuninPanel>();
    CommonCanvasBuilder::BindText(p->mapName, P::Label("MapKakuninName", box, {0.5f, 1}, {0, -100}, {800, 90}, 52, kTitleInk));
    UiBuilder::CreateToggle("MapKakuninToggle", box, P::Home("確認"));
    engine::Button* b = P::ButtonAt("MapKakuninButton", box, P::Home("移動"), {0.5f, 0}, {-200, 110}, {360, 130}, kMoveColor);
    p->nagaoshiButton = b->gameObject()->AddComponent<NagaoshiButton>();
    P::OnClick(P::ButtonAt("MapKakuninCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {200, 110}, {360, 130}, P::kNoColor), p,
               [](MapKakuninPanel& m) { m.SelfClose(); });
    obj->SetActive(false);
}

}  // namespace

void TravelPanels::RegisterRowTemplate() {
    // BuildPanels calls this for each canvas it builds, while the prefab registry keeps the
    // template between builds; a name already present is therefore left as it is.
    if (engine::Prefabs::Has(WarpSelectPanel::ROW_TEMPLATE)) return;
    // The function runs once for each row made, with the row's parent, and has to return the row's
    // outermost object. It captures nothing, so it does not depend on the canvas that was being
    // built when it was registered.
    engine::Prefabs::Register(WarpSelectPanel::ROW_TEMPLATE, [](GameObject* parent) {
        engine::Image* bg = UiBuilder::CreateImage("WarpRow", parent, palette::kPaperRowColor);
        UiBuilder::Rect(bg->gameObject())->SetSize({900, 180});
        GameObject* row = bg->gameObject();
        // Added before the controls, since the slots and references filled below belong to it.
        auto* c = row->AddComponent<WarpSelectContent>();
        engine::Image* mark = Picture("WarpRowImage", row, {-380, 0}, {110, 110});
        mark->sprite = Art("warp_marker");
        CommonCanvasBuilder::BindText(c->posText, P::Label("WarpRowPosText", row, {0.5f, 0.5f}, {-120, -45}, {380, 60}, 32, P::kInk,
                                                           TextAnchor::MiddleLeft));
        engine::InputField* field = UiBuilder::CreateInputField("WarpRowNameField", row, P::Home("名前"), {400, 80});
        P::Place(field->gameObject(), {0.5f, 0.5f}, {-110, 35}, {400, 80});
        field->characterLimit = WarpSelectContent::NAME_LIMIT;
        // Names are typed by the player; with rich text off, a formatting tag in a name is shown
        // as typed and does not change how the row looks.
        if (engine::Text* t = field->textComponent.Get()) t->richText = false;
        c->inputField = field;
        P::OnClick(P::ButtonAt("WarpRowJumpButton", row, P::Home("ワープ"), {0.5f, 0.5f}, {330, 35}, {200, 90}, kMoveColor, 40), c,
                   [](WarpSelectContent& r) { r.PressMyButton(); });
        engine::Button* del = P::ButtonAt("WarpRowDeleteButton", row, P::Home("削除"), {0.5f, 0.5f}, {330, -50}, {200, 60},
                                          Color::FromRGBA32(190, 70, 60), 32);
        P::OnClick(del, c, [](WarpSelectContent& r) { r.PressDeleteButton(); });
        c->deleteButton = del->gameObject();
        engine::Toggle* lock = UiBuilder::CreateToggle("WarpRowLockToggle", row, P::Home("ロック"), {200, 60});
        P::Place(lock->gameObject(), {0.5f, 0.5f}, {140, -45}, {200, 60});
        // The caption is reached by its child's name. If no child called Label is found, or it has
        // no text, the toggle keeps its default colour.
        if (auto* label = lock->gameObject()->transform().Find("Label")) {
            if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->color = P::kInk;
        }
        c->rockToggle = lock;
        // Shared by both listeners. They look the row up when the event fires, so a change
        // reported after the row is destroyed does nothing.
        engine::Ref<WarpSelectContent> ref(c);
        lock->onValueChanged.AddListener([ref](bool) {
            if (WarpSelectContent* r = ref.Get()) r->ChengeToggle();
        });
        field->onValueChanged.AddListener([ref](const std::string&) {
            if (WarpSelectContent* r = ref.Get()) r->ChangeInputName();
        });
        return row;
    });
}

void TravelPanels::BuildPanels(CommonCanvas& hub, GameObject* root) {
    // The runner lives on the hub's object, and the panels reach it through
    // TripRunner::Instance(). The check keeps a hub that already has one from getting a second.
    if (!hub.gameObject()->GetComponent<TripRunner>()) hub.gameObject()->AddComponent<TripRunner>();
    RegisterRowTemplate();
    BuildGate(hub, root);
    BuildStairs(hub, root);
    BuildCamp(hub, root);
    BuildWarpList(hub, root);
    BuildMapKakunin(root);
    // Built last, so the death panel comes after the other travel panels under the same root and
    // lies over them.
    BuildDeath(hub, root);
}

void TravelPanels::BuildVeil(CommonCanvas& hub, GameObject* root) {
    // White leaves the colours of the veil's picture unchanged; the dark colour below replaces it
    // only when the picture is not found, so that the veil still covers the field.
    engine::Image* veil = UiBuilder::CreateImage("WarpMortionPanel", root, Color::White());
    UiBuilder::Rect(veil->gameObject())->Stretch();
    veil->sprite = Art("warp_veil");
    if (!veil->sprite) veil->color = Color::FromRGBA32(16, 10, 34);
    // Takes every touch while it is up.
    veil->raycastTarget = true;
    auto* p = veil->gameObject()->AddComponent<WarpMortionPanel>();
    p->warpImage = veil;
    hub.warpMortionPanel = p;
    // Starts lowered; travel::VeilUpNow raises it through the panel's PanelInit and VeilDown
    // lowers it through SelfClose.
    veil->gameObject()->SetActive(false);
}

// Only hands the two functions to the builder; nothing is created until the builder runs them.
void TravelPanels::Register() {
    // The flag lasts as long as the program, so a second Install after an Uninstall does not add
    // the sections again, which would build each panel twice.
    static bool done = false;
    if (done) return;
    done = true;
    CommonCanvasBuilder::AddSection(CommonCanvasBuilder::Layer::Panels, BuildPanels);
    CommonCanvasBuilder::AddSection(CommonCanvasBuilder::Layer::Covers, BuildVeil);
}

}  // namespace game
