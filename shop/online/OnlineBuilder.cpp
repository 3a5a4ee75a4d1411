/*
 * Builds the online screens in code as hidden object trees and wires their buttons to the panel
 * components. Build registers the row templates, makes the four panels under the hub, then adds
 * the menu that opens three of them; the take-over panel is stored on the hub and opened through
 * the hook set by InstallHooks. The builders fill each component's references while creating the
 * controls, so that PanelInit finds them in place. Listeners hold an engine::Ref and test it at
 * the click, because the target may be gone by then.
 */
#include "shop/online/OnlineBuilder.h"

#include <string>

#include "core/startup/StartupHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/UiParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "shop/online/FishRankingContent.h"
#include "shop/online/FishRankingPanel.h"
#include "shop/online/PresentPanel.h"
#include "shop/online/RaceRankingContent.h"
#include "shop/online/RaceRankingPanel.h"
#include "shop/online/RankingRow.h"
#include "shop/online/TakeOverPanel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using namespace uiparts;

namespace {

using namespace palette;  // the screens' colours
// Anchors as fractions of the parent: kTop is the middle of the top edge, so offsets from it have
// a negative y to go down; kMid is the centre.
const Vector2 kTop{0.5f, 1};
const Vector2 kMid{0.5f, 0.5f};
// Used for the row templates and again as the cell size in BuildRanking, so the two stay equal
// when it changes.
const Vector2 kRowSize{1000, 150};

// The row's background and its place text, shared by both rankings.
GameObject* RowFrame(GameObject* parent, const std::string& name, engine::Ref<engine::Image>& bg, TextSlot& place) {
    // Builds the frame under the given parent and hands back the background and place text through
    // bg and place, which are fields of the caller's row component. The name prefix keeps the
    // object names of fish and race rows apart.
    GameObject* row = UiBuilder::CreateRect(name, parent, kRowSize);
    engine::Image* img = UiBuilder::CreateImage(name + "BG", row, kRowColor);
    // The background takes no touches, so it does not stand between a drag and the scroll list;
    // the plate below is set the same way.
    img->raycastTarget = false;
    UiBuilder::Rect(img->gameObject())->Stretch();
    bg = img;
    // The own row's legibility: a dark plate inside its red edge (RankingRow::Paint).
    engine::Image* plate = UiBuilder::CreateImage(RankingRow::kPlateName, img->gameObject(), Color::FromRGBA32(70, 14, 18));
    // The plate is a child of the background, not of the row: RankingRow::Paint looks it up there
    // by kPlateName. The texts are added to the row later, so they are drawn over it.
    plate->raycastTarget = false;
    UiBuilder::Rect(plate->gameObject())->Stretch();
    // With stretched anchors sizeDelta is relative to the parent: -16 makes the plate 984 x 134 in
    // a 1000 x 150 row, which leaves 8 units of the background visible on each side.
    UiBuilder::Rect(plate->gameObject())->sizeDelta = {-16, -16};
    // Hidden by default; Paint turns it on for the player's own rows.
    plate->gameObject()->SetActive(false);
    BoundLabel(place, name + "Jyuni", row, kMid, {-420, 0}, {140, 120}, 56, kGold);
    return row;
}

// Makes the fish row template: an outer object with the FishRankingContent component and a
// stretched frame with the visuals inside. The component's slots are bound here, so ContentInit
// can fill a row without searching for its children.
GameObject* BuildFishRow(GameObject* parent) {
    GameObject* row = UiBuilder::CreateRect("FishRankingContent", parent, kRowSize);
    auto* c = row->AddComponent<FishRankingContent>();
    GameObject* frame = RowFrame(row, "FishRow", c->bg, c->jyuniText);
    UiBuilder::Rect(frame)->Stretch();
    engine::Image* fish = UiBuilder::CreateImage("FishRowImage", frame, Color::White());
    fish->raycastTarget = false;
    // Keeps the picture's proportions inside the square 130 x 130 box, whatever the shape of the
    // sprite.
    fish->preserveAspect = true;
    Place(fish->gameObject(), kMid, {-260, 0}, {130, 130});
    c->fishImage = fish;
    BoundLabel(c->nameText, "FishRowName", frame, kMid, {40, 0}, {440, 120}, 40, Color::White(), TextAnchor::MiddleLeft);
    BoundLabel(c->sizeText, "FishRowSize", frame, kMid, {370, 0}, {240, 120}, 42, Color::White(), TextAnchor::MiddleRight);
    // Left inactive so that an unfilled row does not show; RankingPanel::CreateRankingContent
    // activates each row it makes.
    row->SetActive(false);
    return row;
}

// The race counterpart of BuildFishRow, with a rank text in place of the picture. With boxes
// centred on their offsets the columns run from -490 to -350, -335 to -165, -160 to 240 and 250 to
// 490, inside the row's -500 to 500; widening one means moving its neighbours.
GameObject* BuildRaceRow(GameObject* parent) {
    GameObject* row = UiBuilder::CreateRect("RaceRankingContent", parent, kRowSize);
    auto* c = row->AddComponent<RaceRankingContent>();
    GameObject* frame = RowFrame(row, "RaceRow", c->bg, c->jyuniText);
    UiBuilder::Rect(frame)->Stretch();
    BoundLabel(c->rankText, "RaceRowRank", frame, kMid, {-250, 0}, {170, 120}, 38, kGold);
    BoundLabel(c->nameText, "RaceRowName", frame, kMid, {40, 0}, {400, 120}, 40, Color::White(), TextAnchor::MiddleLeft);
    BoundLabel(c->timeText, "RaceRowTime", frame, kMid, {370, 0}, {240, 120}, 42, Color::White(), TextAnchor::MiddleRight);
    row->SetActive(false);
    return row;
}

// P must derive from RankingPanel, whose references are filled here, and have an accessible
// default constructor for AddComponent. The name prefixes the controls, so the two screens get
// distinct object names.
template <class P>
P* BuildRanking(GameObject* panels, const std::string& name, const std::string& title) {
    GameObject* panel = Stretched(name, panels);
    Dim(name + "BG", panel, kPanelColor);
    auto* p = panel->AddComponent<P>();
    Label(name + "Title", panel, kTop, {-180, -70}, {640, 100}, 54, kGold, TextAnchor::MiddleLeft)->text = title;
    // Only created and bound; no text is assigned to it here.
    engine::Text* mine = Label(name + "MyRank", panel, kTop, {0, -160}, {1000, 60}, 34, Color{1, 1, 1, 0.7f});
    p->myRankText = mine;
    OnClick(ButtonAt(name + "CloseButton", panel, Home("閉じる"), kTop, {400, -70}, {220, 90}, kNoColor, 38), p,
            [](P& x) { x.SelfClose(); });
    // The list is 1040 wide to hold one 1000-wide cell plus 20 on either side. A row takes 150
    // plus 12 of spacing, so the 1560 of height shows about nine and a half rows at once.
    engine::ScrollView* scroll = GridList(name + "Scroll", panel, kTop, {0, -1000}, {1040, 1560}, {kRowSize, {0, 12}, {20, 20, 10, 10}, 1});
    GameObject* content = scroll->content->gameObject();
    // Rows must go under the scroll view's content object to be laid out and scrolled. DeleteChild
    // removes the children found here, so nothing permanent may be put under it.
    p->contentParent = content;
    p->scrollRect = scroll;
    panel->SetActive(false);
    return p;
}

// Builds the gift-code box. Typing drives PresentPanel::ChangeText, which decides whether the send
// button can be pressed, and the two buttons lead to PressMyButton and SelfClose.
PresentPanel* BuildPresent(GameObject* panels) {
    GameObject* panel = Stretched("PresentPanel", panels);
    Dim("PresentPanelDim", panel);
    GameObject* box = Box("PresentBox", panel, {0, 120}, {940, 700});
    auto* p = panel->AddComponent<PresentPanel>();
    Label("PresentTitle", box, kTop, {0, -80}, {860, 90}, 52, kInk)->text = Home("ギフトコード");
    Label("PresentHint", box, kTop, {0, -170}, {860, 70}, 34, kInk)->text = Home("ギフトコードを入力してください");
    engine::InputField* field = UiBuilder::CreateInputField("PresentCodeField", box, Home("ギフトコード"), {760, 120});
    Place(field->gameObject(), kTop, {0, -300}, {760, 120});
    // A wider bound than the code length: the field accepts up to 16 characters, while
    // PresentPanel::PressSend passes on only a code of exactly kCodeLength.
    field->characterLimit = 16;
    p->codeField = field;
    engine::Ref<PresentPanel> ref(p);
    // Fires on edits of the field. PresentPanel::EmptyField changes the text without notifying and
    // so calls ChangeText itself.
    field->onValueChanged.AddListener([ref](const std::string&) {
        if (PresentPanel* x = ref.Get()) x->ChangeText();
    });
    engine::Button* send = ButtonAt("PresentSendButton", box, Home("送信"), kTop, {-190, -500}, {340, 110}, kYesColor, 44);
    // The panel keeps the button because it switches it off during a press and on again once
    // enough characters are typed.
    p->myButton = send;
    OnClick(send, p, [](PresentPanel& x) { x.PressMyButton(); });
    OnClick(ButtonAt("PresentCloseButton", box, Home("閉じる"), kTop, {190, -500}, {340, 110}, kNoColor, 44), p,
            [](PresentPanel& x) { x.SelfClose(); });
    panel->SetActive(false);
    return p;
}

// Builds three layers in one panel: the issue box, and over it the result and error screens. Both
// are children of the panel, so hiding the panel hides them too, and TakeOverPanel switches them
// on and off by themselves.
TakeOverPanel* BuildTakeOver(GameObject* panels) {
    GameObject* panel = Stretched("TakeOverPanel", panels);
    Dim("TakeOverPanelDim", panel, kPanelColor);
    auto* p = panel->AddComponent<TakeOverPanel>();
    GameObject* box = Box("TakeOverBox", panel, {0, 80}, {960, 1100});
    Label("TakeOverTitle", box, kTop, {0, -80}, {880, 90}, 52, kInk)->text = Home("データ引継ぎ");
    Label("TakeOverDisc", box, kTop, {0, -300}, {860, 300}, 34, kInk)->text = Home("引継ぎ説明");
    BoundLabel(p->hikitugiCountText, "TakeOverCountText", box, kTop, {0, -520}, {860, 70}, 38, kInk);
    engine::Button* issue = ButtonAt("TakeOverButton", box, Home("引継ぎ発行"), kTop, {0, -700}, {600, 120}, kYesColor, 46);
    // Both buttons are kept, since TakeOverPanel disables them together while the upload runs.
    p->takeOverButton = issue;
    OnClick(issue, p, [](TakeOverPanel& x) { x.PressTakeOverButton(); });
    engine::Button* close = ButtonAt("TakeOverCloseButton", box, Home("閉じる"), kTop, {0, -880}, {400, 110}, kNoColor, 44);
    p->closeButton = close;
    OnClick(close, p, [](TakeOverPanel& x) { x.SelfClose(); });

    // The result: the ID and the password, for good.
    GameObject* result = Stretched("TakeOveredPanel", panel);
    // This layer gets no close button, in line with TakeOverPanel::SelfClose, which refuses to
    // close once the result is shown.
    Dim("TakeOveredDim", result, kPanelColor);
    GameObject* rbox = Box("TakeOveredBox", result, {0, 80}, {960, 1000});
    Label("TakeOveredTitle", rbox, kTop, {0, -90}, {880, 90}, 50, kInk)->text = Home("引継ぎ完了");
    Label("TakeOveredDisc", rbox, kTop, {0, -260}, {880, 200}, 34, kInk)->text = Home("引継ぎ完了説明");
    Label("TakeOveredIdLabel", rbox, kTop, {0, -440}, {880, 60}, 36, kInk)->text = Home("ID");
    BoundLabel(p->userIdText, "TakeOveredUserId", rbox, kTop, {0, -520}, {880, 90}, 60, Color::FromRGBA32(180, 40, 40));
    Label("TakeOveredPassLabel", rbox, kTop, {0, -640}, {880, 60}, 36, kInk)->text = Home("パスワード");
    BoundLabel(p->passwordText, "TakeOveredPassword", rbox, kTop, {0, -720}, {880, 90}, 60, Color::FromRGBA32(180, 40, 40));
    result->SetActive(false);
    p->takeOveredPanel = result;

    // Created last among the layers, so it is drawn above the issue box. Its button goes to
    // ErrorCloseButton, which closes this layer and then the whole panel.
    GameObject* error = Stretched("TakeOverErrorPanel", panel);
    Dim("TakeOverErrorDim", error);
    GameObject* ebox = Box("TakeOverErrorBox", error, {0, 0}, {900, 520});
    Label("TakeOverErrorText", ebox, kMid, {0, 60}, {800, 300}, 42, kInk)->text = Home("引継ぎ失敗");
    OnClick(ButtonAt("TakeOverErrorCloseButton", ebox, Home("閉じる"), {0.5f, 0}, {0, 90}, {360, 110}, kNoColor), p,
            [](TakeOverPanel& x) { x.ErrorCloseButton(); });
    error->SetActive(false);
    p->errorPanel = error;
    panel->SetActive(false);
    return p;
}

// The online menu above the hub's menu bar: a button on the bar shows or hides a row of
// three (the rankings and the gift code); choosing one hides the row.
void AddMenu(CommonCanvas* hub, FishRankingPanel* fish, RaceRankingPanel* race, PresentPanel* present) {
    HeaderPanel* header = hub->headerPanel.Get();
    // The bar is looked for under the header when the hub has one, otherwise directly under the
    // hub. Without a bar no menu is made, though the panels themselves exist already.
    GameObject* under = header ? header->gameObject() : hub->gameObject();
    auto* bar = under->transform().Find("MenuBar");
    if (!bar) return;
    engine::Image* rowImg = UiBuilder::CreateImage("OnlineMenu", bar->gameObject(), Color{0.1f, 0.12f, 0.18f, 0.92f});
    // Anchored to the top edge of the bar and raised by 60: with a height of 110 the row spans 5
    // to 115 above the bar, clear of its buttons.
    Place(rowImg->gameObject(), {0.5f, 1}, {0, 60}, {1080, 110});
    GameObject* row = rowImg->gameObject();
    engine::Ref<GameObject> rowRef(row);
    // Gives a menu button its two steps: hide the row, then open the screen. The listener captures
    // rowRef and open by value, because AddMenu has returned long before a click comes.
    auto choose = [rowRef](engine::Button* b, auto open) {
        b->onClick.AddListener([rowRef, open] {
            if (GameObject* r = rowRef.Get()) r->SetActive(false);
            open();
        });
    };
    engine::Ref<FishRankingPanel> f(fish);
    engine::Ref<RaceRankingPanel> r(race);
    engine::Ref<PresentPanel> p(present);
    // The three buttons are 330 wide and 350 apart, which leaves gaps of 20; together they span
    // 1030 of the row's 1080.
    choose(ButtonAt("OnlineFishRankingButton", row, Home("魚ランキング"), kMid, {-350, 0}, {330, 86}, kActColor, 34), [f] {
        if (FishRankingPanel* x = f.Get()) x->PanelInit();
    });
    choose(ButtonAt("OnlineRaceRankingButton", row, Home("レースランキング"), kMid, {0, 0}, {330, 86}, kActColor, 34), [r] {
        if (RaceRankingPanel* x = r.Get()) x->PanelInit();
    });
    choose(ButtonAt("OnlineGiftButton", row, Home("ギフトコード"), kMid, {350, 0}, {330, 86}, kActColor, 34), [p] {
        if (PresentPanel* x = p.Get()) x->PanelInit();
    });
    // Hidden at first, so the first press of the bar button below shows the row and the next one
    // hides it.
    row->SetActive(false);
    engine::Button* open = uiparts::MenuBarButton(hub, "MenuBarOnlineButton", Home("オンライン"), uiparts::MenuSlot::Online, kActColor);
    open->onClick.AddListener([rowRef] {
        if (GameObject* x = rowRef.Get()) x->SetActive(!x->activeSelf());
    });
}

}  // namespace

// The keys must equal the rowPrefab strings of the two RankingKind tables, as CreateRankingContent
// instantiates by that name. Registration therefore has to come before a ranking is shown.
void OnlineBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("FishRankingContent", [](GameObject* parent) { return BuildFishRow(parent); });
    engine::Prefabs::Register("RaceRankingContent", [](GameObject* parent) { return BuildRaceRow(parent); });
}

// The panels are made before the menu because AddMenu takes references to them. A null hub builds
// nothing and registers nothing.
void OnlineBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    auto* fish = BuildRanking<FishRankingPanel>(panels, "FishRankingPanel", Home("魚ランキング"));
    auto* race = BuildRanking<RaceRankingPanel>(panels, "RaceRankingPanel", Home("レースランキング"));
    PresentPanel* present = BuildPresent(panels);
    // The take-over panel has no menu button; storing it on the hub is what lets the startup hook
    // find it.
    hub->takeOverPanel = BuildTakeOver(panels);
    AddMenu(hub, fish, race, present);
}

// The hub is looked up when the hook is called, not when it is installed, so this may run before
// Build. Without a hub or panel the call does nothing.
void OnlineBuilder::InstallHooks() {
    StartupHooks::openTakeOverPanel = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (TakeOverPanel* t = hub ? hub->takeOverPanel.Get() : nullptr) t->PanelInit();
    };
}

}  // namespace game
