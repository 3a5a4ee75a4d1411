/*
 * Assembles the screen hub's widget tree in code and wires it to the panel components. Build
 * creates the canvas and its CommonCanvas, then runs the local builders and the registered
 * sections one after another. The order of those calls is the stacking order: an object made later
 * lies over the ones before it and meets a touch first. Panel state reaches the widgets through
 * slots and sinks whose lambdas hold engine::Ref handles, and taps come back through OnClick to a
 * method of the owning panel. AddSection has to run before Build, which walks the shared section
 * list once per layer.
 */
#include "core/ui/CommonCanvasBuilder.h"

#include "core/audio/SoundManager.h"
#include "core/ui/BackHomePanel.h"
#include "core/ui/BottomDrillButton.h"
#include "core/ui/BottomDrillParent.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/DiscriptionsPanel.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/HelpPages.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocateText.h"
#include "core/ui/MapNameAnimation.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextSlot.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/UiParts.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

using namespace uiparts;

namespace {

// The information notice's box, its place below the minimap button and its text sizes.
constexpr Vector2 kInfoSize{600, 90};
// The box is 90 high and centred on this lane, so it spans 395 to 485 below the top edge, clear of
// the 250 high header bar.
constexpr float kInfoLaneY = -440;
constexpr float kInfoMargin = 20;
constexpr float kInfoFontSize = 32;
constexpr float kInfoMinFontSize = 22;

// Creates the full-screen HeaderPanel object and hangs four things under it: the bar at the top,
// the pick-up lane, the information notice and the drill bar at the bottom. The HeaderPanel
// component is stored in the hub first, and its fields are then filled as each widget is made.
void BuildHeader(CommonCanvas* hub, GameObject* root) {
    GameObject* headerObj = UiBuilder::CreateRect("HeaderPanel", root);
    UiBuilder::Rect(headerObj)->Stretch();
    auto* header = headerObj->AddComponent<HeaderPanel>();
    hub->headerPanel = header;

    engine::Image* bar = UiBuilder::CreateImage("HeaderBar", headerObj, kHeaderColor);
    // Anchoring to both top corners with a width delta of 0 makes the bar follow the screen width.
    // With the pivot on its top edge the bar hangs down 250 units, which holds the three rows
    // centred at 50, 130 and 210.
    auto* brt = UiBuilder::Rect(bar->gameObject());
    brt->anchorMin = {0, 1};
    brt->anchorMax = {1, 1};
    brt->pivot = {0.5f, 1};
    brt->anchoredPosition = {0, 0};
    brt->sizeDelta = {0, 250};
    header->contentParent = bar->gameObject();
    GameObject* top = bar->gameObject();

    // Row 1: crystals, gold, clock.
    UiBuilder::CreateImage("CrystalIcon", top, Color::FromRGBA32(120, 200, 255));
    // The icon is fetched back by the name it was just given, so the two strings have to change
    // together. The same goes for GoldIcon below.
    Place(top->transform().Find("CrystalIcon")->gameObject(), {0, 1}, {50, -50}, {44, 44});
    CommonCanvasBuilder::BindText(header->crystalText,
                                  Label("CrystalText", top, {0, 1}, {220, -50}, {260, 60}, 40, Color::White(), TextAnchor::MiddleLeft));
    UiBuilder::CreateImage("GoldIcon", top, kGold);
    Place(top->transform().Find("GoldIcon")->gameObject(), {0, 1}, {400, -50}, {44, 44});
    CommonCanvasBuilder::BindText(header->goldText,
                                  Label("GoldText", top, {0, 1}, {590, -50}, {300, 60}, 40, Color::White(), TextAnchor::MiddleLeft));
    CommonCanvasBuilder::BindText(header->dayTimeText,
                                  Label("DayTimeText", top, {1, 1}, {-130, -50}, {220, 60}, 38, Color::White(), TextAnchor::MiddleRight));
    // Row 2: level, hit points and experience bars, heal button.
    CommonCanvasBuilder::BindText(header->heroLevelText,
                                  Label("HeroLevelText", top, {0, 1}, {130, -130}, {200, 60}, 40, kGold, TextAnchor::MiddleLeft));
    header->hpSlider = Bar("HpSlider", top, {0, 1}, {470, -115}, {440, 34}, Color::FromRGBA32(90, 200, 110));
    // The experience bar runs thinly under the hit point bar: that one covers 98 to 132 below the
    // top, this one 143 to 157, which leaves a gap of 11.
    header->expSlider = Bar("ExpSlider", top, {0, 1}, {470, -150}, {440, 14}, Color::FromRGBA32(120, 170, 255));
    // Uses the same rect as HpSlider and is made after it, so the figures stand on top of the bar.
    // Move both together.
    CommonCanvasBuilder::BindText(header->heroHpText,
                                  Label("HeroHpText", top, {0, 1}, {470, -115}, {440, 34}, 28, Color::White()));
    engine::Button* heel = ButtonAt("HeelButton", top, Home("回復"), {1, 1}, {-120, -130}, {180, 70},
                                    Color::FromRGBA32(70, 170, 90), 34);
    header->heelButton = heel->gameObject();
    OnClick(heel, header, [](HeaderPanel& h) { h.UseHeelButton(); });
    CommonCanvasBuilder::BindText(header->heelAmountText,
                                  Label("HeelAmountText", top, {1, 1}, {-290, -130}, {120, 60}, 34, Color::White(), TextAnchor::MiddleRight));
    // Row 3: map name, preset buttons, coordinates.
    CommonCanvasBuilder::BindText(header->mapNameText,
                                  Label("MapNameText", top, {0, 1}, {250, -210}, {420, 50}, 34, Color::White(), TextAnchor::MiddleLeft));
    // Emptied first so that index i in the list is the picture of preset button i.
    header->presetButtonImages.clear();
    // The preset bar: hidden until the account's setting shows it (the status menu's
    // preset bar switch sets it when the hub starts).
    GameObject* presetBar = UiBuilder::CreateRect("AccePresetParent", top);
    UiBuilder::Rect(presetBar)->Stretch();
    presetBar->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        // The buttons are centred 80, 170 and 260 right of the middle. At 76 wide they are 14
        // apart.
        engine::Button* p = ButtonAt("PresetButton" + std::to_string(i), presetBar, std::to_string(i + 1), {0.5f, 1},
                                     {80.0f + 90.0f * static_cast<float>(i), -210}, {76, 56}, Color::White(), 32);
        // The label is looked up by the button's name plus "Text". It is recoloured because the
        // button itself is white and needs dark writing; if no such child is found the colour is
        // left as it was.
        if (auto* t = p->gameObject()->transform().Find("PresetButton" + std::to_string(i) + "Text")) {
            t->gameObject()->GetComponent<engine::Text>()->color = kInk;
        }
        // The index is captured by value, since the loop variable is gone by the time of a tap.
        // The handler gets 0 to 2 while the faces read 1 to 3.
        OnClick(p, header, [i](HeaderPanel& h) { h.PressPresetButton(i); });
        header->presetButtonImages.push_back(p->gameObject()->GetComponent<engine::Image>());
    }
    // Both coordinate lines are children of this object, so moving it moves them together. The
    // boss line sits 50 below the hero's line.
    GameObject* locateObj = UiBuilder::CreateRect("Locate", top);
    Place(locateObj, {1, 1}, {-160, -210}, {300, 50});
    auto* locate = locateObj->AddComponent<LocateText>();
    header->locateText = locate;
    CommonCanvasBuilder::BindText(locate->locateText,
                                  Label("LocateText", locateObj, {0.5f, 0.5f}, {0, 0}, {300, 50}, 32, Color::White(), TextAnchor::MiddleRight));
    CommonCanvasBuilder::BindText(locate->bossLocateText,
                                  Label("BossLocateText", locateObj, {0.5f, 0.5f}, {0, -50}, {300, 40}, 28, kGold, TextAnchor::MiddleRight));

    // Pick-up notices down the left, the information notice at the right.
    GameObject* lane = UiBuilder::CreateRect("GetContentShowPanel", headerObj);
    Place(lane, {0, 1}, {-200, -420}, {10, 10});
    auto* getPanel = lane->AddComponent<GetContentShowPanel>();
    header->getContentShowPanel = getPanel;
    // By colour number: 0 material, 1 item, 2 accessory, 5 fish.
    getPanel->bgColorList = {0x2E7D32E0, 0x1565C0E0, 0x6A1B9AE0, 0xEF6C00E0, 0x455A64E0, 0x00838FE0};
    // A fixed set of four rows, made once and left inactive. They are 80 apart and 64 high, so 16
    // stays free between neighbours.
    for (int i = 0; i < 4; ++i) {
        engine::Image* slot = UiBuilder::CreateImage("GetContent" + std::to_string(i), lane, Color{0.1f, 0.1f, 0.1f, 0.8f});
        Place(slot->gameObject(), {0.5f, 0.5f}, {200, -80.0f * static_cast<float>(i)}, {380, 64});
        auto* c = slot->gameObject()->AddComponent<GetContent>();
        engine::Image* picture = UiBuilder::CreateImage("GetContentImage" + std::to_string(i), slot->gameObject(), Color::White());
        Place(picture->gameObject(), {0.5f, 0.5f}, {-158, 0}, {52, 52});
        picture->gameObject()->SetActive(false);
        c->contentImageView = picture;
        // The name spans -114 to 186 within the row, right of the picture, which ends at -132, and
        // just inside the row's own edge at 190.
        CommonCanvasBuilder::BindText(c->nameText, Label("GetContentName" + std::to_string(i), slot->gameObject(), {0.5f, 0.5f},
                                                         {36, 0}, {300, 60}, 30, Color::White(), TextAnchor::MiddleLeft));
        // Pushed in building order, so the list runs from the top row to the bottom one.
        getPanel->getContents.push_back(c);
        slot->gameObject()->SetActive(false);
    }
    // The information notice waits just past the right edge, below the minimap button, and
    // slides in until its right side is kInfoMargin inside the screen.
    GameObject* infoLane = UiBuilder::CreateRect("InfoShowPanel", headerObj);
    Place(infoLane, {1, 1}, {0, kInfoLaneY}, {10, 10});
    auto* infoPanel = infoLane->AddComponent<InfoShowPanel>();
    header->infoShowPanel = infoPanel;
    engine::Image* info = UiBuilder::CreateImage("InfoContent", infoLane, Color{0.15f, 0.1f, 0.25f, 0.9f});
    // Half the width plus 10 puts the box's left side 10 beyond the lane's centre, which lies on
    // the right screen edge: the centre is at 310 and the left side at 310 - 300 = 10.
    Place(info->gameObject(), {0.5f, 0.5f}, {kInfoSize.x / 2 + 10, 0}, kInfoSize);
    auto* infoContent = info->gameObject()->AddComponent<InfoContent>();
    // Width, waiting gap and margin together: 600 + 10 + 20 = 630. The centre moves from 310 to
    // -320, so the right side ends at -20. Changing the 10 here means changing it in the placement
    // above as well.
    infoContent->slideDistance = kInfoSize.x + 10 + kInfoMargin;
    // Positions inside the box count from its centre, so its left side is at -300. The 56 wide
    // picture starts 14 further in and covers -286 to -230.
    const float left = -kInfoSize.x / 2;
    engine::Image* infoPicture = UiBuilder::CreateImage("InfoContentImage", info->gameObject(), Color::White());
    Place(infoPicture->gameObject(), {0.5f, 0.5f}, {left + 14 + 28, 0}, {56, 56});
    infoPicture->gameObject()->SetActive(false);
    infoContent->contentImageView = infoPicture;
    // The text takes the rest of the box, on two lines when it must, smaller when even two
    // lines do not hold it.
    const float textLeft = left + 14 + 56 + 14;
    // With textLeft at -300 + 84 = -216, the width is 300 - 14 + 216 = 502, which leaves 14 free
    // at the right. The height is 90 - 6 = 84.
    const Vector2 textSize{kInfoSize.x / 2 - 14 - textLeft, kInfoSize.y - 6};
    engine::Text* infoName = Label("InfoContentName", info->gameObject(), {0.5f, 0.5f}, {textLeft + textSize.x / 2, 0}, textSize,
                                   kInfoFontSize, Color::White(), TextAnchor::MiddleLeft);
    // The binding keeps a Ref instead of the raw pointer because the slot may be written when the
    // widget no longer exists; the null check then drops the write.
    engine::Ref<engine::Text> infoNameRef(infoName);
    // BindText is not enough here, because the font size has to be worked out again for each new
    // message.
    infoContent->nameText.Bind([infoNameRef](const std::string& s) {
        engine::Text* t = infoNameRef.Get();
        if (!t) return;
        t->text = s;
        // Has to follow the assignment, since the fit measures the text the widget holds now. The
        // sizes tried are 32, 30, 28, 26, 24 and 22.
        CommonCanvasBuilder::FitText(*t, kInfoFontSize, kInfoMinFontSize);
    });
    infoPanel->infoContent = infoContent;
    info->gameObject()->SetActive(false);

    // The drill bar above the banner frame.
    engine::Image* drillBar = UiBuilder::CreateImage("BottomDrillParent", headerObj, kHeaderColor);
    // Stretched across the bottom edge. Its lower side is 170 up, exactly the height of the
    // AdFrame made in Build, so the bar covers 170 to 340; a change to the frame's height must be
    // carried over to this offset.
    auto* drt = UiBuilder::Rect(drillBar->gameObject());
    drt->anchorMin = {0, 0};
    drt->anchorMax = {1, 0};
    drt->pivot = {0.5f, 0};
    drt->anchoredPosition = {0, 170};
    drt->sizeDelta = {0, 170};
    auto* bottom = drillBar->gameObject()->AddComponent<BottomDrillParent>();
    header->bottomDrillParent = bottom;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "DrillButton" + std::to_string(i);
        // Centres at -300, 0 and 300 with a width of 240 leave 60 between the buttons. The face
        // text is empty because the number, picture and stars are separate children.
        engine::Button* b = ButtonAt(name, drillBar->gameObject(), "", {0.5f, 0.5f}, {-300.0f + 300.0f * static_cast<float>(i), 10},
                                     {240, 130}, Color::FromRGBA32(58, 63, 75));
        auto* db = b->gameObject()->AddComponent<BottomDrillButton>();
        db->bg = b->gameObject()->GetComponent<engine::Image>();
        engine::Slider* dura = Bar(name + "Durability", b->gameObject(), {0.5f, 0}, {0, 18}, {200, 14}, Color::FromRGBA32(255, 190, 60));
        db->durabilitySlider = dura;
        // The flag switches the whole slider object, so the track disappears along with the fill.
        CommonCanvasBuilder::BindShown(db->durabilityShown, dura->gameObject());
        Label(name + "Label", b->gameObject(), {0, 1}, {22, -24}, {30, 36}, 26, Color{1, 1, 1, 0.6f})->text =
            std::to_string(i + 1);
        // The drill's picture at the left, its enchantment stars at the right.
        engine::Image* picture = UiBuilder::CreateImage(name + "Image", b->gameObject(), Color::White());
        Place(picture->gameObject(), {0.5f, 0.5f}, {-52, 12}, {92, 92});
        picture->gameObject()->SetActive(false);
        db->drillImageView = picture;
        // Five stars, all hidden at first, are centred at 22, 42, 62, 82 and 102. The last ends at
        // 109.5, inside the button's half width of 120, and the first begins right of the picture,
        // which ends at -6.
        for (int st = 0; st < 5; ++st) {
            engine::Image* star = UiBuilder::CreateImage(name + "Star" + std::to_string(st), b->gameObject(), kGold);
            Place(star->gameObject(), {0.5f, 0.5f}, {22.0f + 20.0f * static_cast<float>(st), 36}, {15, 15});
            star->gameObject()->SetActive(false);
            db->starImages.push_back(star->gameObject());
        }
        OnClick(b, db, [](BottomDrillButton& d) { d.PressMyButton(); });
        // The list order is the order on screen, from left to right, and matches the numbers 1 to
        // 3 on the buttons.
        bottom->drillButtons.push_back(db);
    }
}

// Over the field, under the header's notices: the map-name banner and the boss warning.
void BuildFieldSigns(CommonCanvas* hub, GameObject* root) {
    engine::Image* band = UiBuilder::CreateImage("MapNameAnimation", root, Color{0.05f, 0.04f, 0.08f, 0.72f});
    Place(band->gameObject(), {0.5f, 0.5f}, {0, 430}, {900, 140});
    // The group's alpha fades band and text as one. With blocksRaycasts off, a touch on the banner
    // passes through to what lies beneath.
    auto* group = band->gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    auto* banner = band->gameObject()->AddComponent<MapNameAnimation>();
    engine::Text* name = Label("MapNameAnimationText", band->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 120}, 64, kGold);
    CommonCanvasBuilder::BindText(banner->mapNameText, name);
    engine::Ref<engine::CanvasGroup> groupRef(group);
    // The animation component knows only this function and not the CanvasGroup, so the fade can be
    // drawn differently without touching MapNameAnimation.
    banner->alphaSink = [groupRef](float a) {
        if (engine::CanvasGroup* g = groupRef.Get()) g->alpha = a;
    };
    hub->mapNameAnimation = banner;
    band->gameObject()->SetActive(false);

    engine::Image* warning = UiBuilder::CreateImage("BossNearEffect", root, Color::FromRGBA32(150, 20, 30, 170));
    // Covers 510 to 610 below the centre. On a 1920 high screen the drill bar's top is 620 below
    // it, so the warning stays 10 clear of the bar.
    Place(warning->gameObject(), {0.5f, 0.5f}, {0, -560}, {880, 100});
    // The warning stands over the field as well, so it must not swallow touches either.
    warning->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Label("BossNearEffectText", warning->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 90}, 44, Color::White())->text =
        Caution("ボスの気配");
    hub->bossNearEffectObject = warning->gameObject();
    warning->gameObject()->SetActive(false);
}

// Builds the shared dialogs, each as a full-screen object that is stored in the hub and left
// inactive. They are made in stacking order: message box, message window, yes/no, progress,
// loading.
void BuildDialogs(CommonCanvas* hub, GameObject* root) {
    // Message box.
    GameObject* caution = Stretched("CautionPanel", root);
    Dim("CautionDim", caution);
    GameObject* cbox = Box("CautionBox", caution, {0, 0}, {900, 520});
    auto* cp = caution->AddComponent<CautionPanel>();
    CommonCanvasBuilder::BindText(cp->cautionText, Label("CautionText", cbox, {0.5f, 0.5f}, {0, 60}, {800, 300}, 44, kInk));
    OnClick(ButtonAt("CautionCloseButton", cbox, Home("閉じる"), {0.5f, 0}, {0, 90}, {360, 110}, kNoColor), cp,
            [](CautionPanel& p) { p.SelfClose(); });
    hub->cautionPanel = cp;
    caution->SetActive(false);

    // Message window, over the lower half, above the drill bar; its button covers it.
    GameObject* window = Stretched("TextWindowPanel", root);
    engine::Button* cover = ButtonAt("TextWindowButton", window, "", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.35f});
    // Stretching replaces the fixed 1080 x 1920 given above, so the cover fills screens of other
    // proportions too.
    UiBuilder::Rect(cover->gameObject())->Stretch();
    GameObject* bg = Box("TextBG", window, {0, -430}, {1020, 440});
    auto* tw = window->AddComponent<TextWindowPanel>();
    tw->textBG = bg;
    // Two texts share the box: talk starts at the upper left, a message is centred. Each has its
    // own shown flag, so TextWindowPanel can switch between them without moving anything.
    engine::Text* talk = Label("TalkText", bg, {0.5f, 0.5f}, {0, 10}, {940, 360}, 46, kInk, TextAnchor::UpperLeft);
    engine::Text* msg = Label("MsgText", bg, {0.5f, 0.5f}, {0, 0}, {940, 360}, 46, kInk, TextAnchor::MiddleCenter);
    CommonCanvasBuilder::BindText(tw->talkText, talk);
    CommonCanvasBuilder::BindText(tw->msgText, msg);
    CommonCanvasBuilder::BindShown(tw->talkTextShown, talk->gameObject());
    CommonCanvasBuilder::BindShown(tw->msgTextShown, msg->gameObject());
    CommonCanvasBuilder::BindInteractable(tw->myButtonInteractable, cover);
    // Made before the loop below, which has to come after the last child of the box: a graphic
    // added later would keep its raycast target and catch taps meant for the cover.
    engine::Text* hint = Label("TextWindowHint", bg, {1, 0}, {-170, 40}, {300, 40}, 28, Color::FromRGBA32(140, 110, 80),
                               TextAnchor::MiddleRight);
    hint->text = Home("タップで次へ");
    // The box and its texts only show: a finger on them reaches the cover beneath, so a
    // tap on the box turns the page as one beside it does.
    for (engine::Graphic* g : bg->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    OnClick(cover, tw, [](TextWindowPanel& p) { p.PressBoxButton(); });
    hub->textWindowPanel = tw;
    window->SetActive(false);

    // Yes/no dialog, just above the message window that holds the question.
    GameObject* yesNo = Stretched("YesNoPanel", root);
    auto* yn = yesNo->AddComponent<YesNoPanel>();
    // The buttons reach from 45 to 175 below the centre and the message box begins at 210, which
    // leaves 35 between them.
    OnClick(ButtonAt("YesButton", yesNo, Home("はい"), {0.5f, 0.5f}, {-230, -110}, {400, 130}, kYesColor, 52), yn,
            [](YesNoPanel& p) { p.PressYes(); });
    OnClick(ButtonAt("NoButton", yesNo, Home("いいえ"), {0.5f, 0.5f}, {230, -110}, {400, 130}, kNoColor, 52), yn,
            [](YesNoPanel& p) { p.PressNo(); });
    hub->yesNoPanel = yn;
    yesNo->SetActive(false);

    // Progress overlay: blocks taps for its time.
    GameObject* progress = Stretched("ProgressPanel", root);
    // The full-screen dim is what stops the taps. It is set to a quarter black so that the screen
    // stays visible while the progress runs.
    Dim("ProgressDim", progress)->color = Color{0, 0, 0, 0.25f};
    hub->progressPanel = progress->AddComponent<ProgressPanel>();
    progress->SetActive(false);

    // Loading overlay.
    GameObject* loading = Stretched("LoadingPanel", root);
    Dim("LoadingDim", loading);
    auto* lp = loading->AddComponent<LoadingPanel>();
    engine::Text* lt = Label("LoadingText", loading, {0.5f, 0.5f}, {0, 0}, {800, 120}, 60, Color::White());
    CommonCanvasBuilder::BindText(lp->loadingText, lt);
    // Set after BindText, so the widget is already attached when the text is written.
    lp->loadingText.Set(Home(LoadingPanel::kTextKey));
    engine::Ref<engine::Text> ltRef(lt);
    // Only the alpha of the text's colour changes; the dim behind it keeps its strength while the
    // text fades.
    lp->alphaSink = [ltRef](float a) {
        if (engine::Text* t = ltRef.Get()) t->color.a = a;
    };
    hub->loadingPanel = lp;
    loading->SetActive(false);
}

// Keeps the list in a function-local static, which is created on first use. AddSection therefore
// works even when called during the start-up of another source file's globals.
std::vector<std::pair<CommonCanvasBuilder::Layer, CommonCanvasBuilder::Section>>& Sections() {
    static std::vector<std::pair<CommonCanvasBuilder::Layer, CommonCanvasBuilder::Section>> sections;
    return sections;
}

// Runs the sections of one layer in the order they were added and passes over empty functions. A
// section must not call AddSection or ClearSections while it runs, because changing the vector
// would invalidate this loop.
void BuildSections(CommonCanvasBuilder::Layer layer, CommonCanvas* hub, GameObject* root) {
    for (auto& [l, section] : Sections()) {
        if (l == layer && section) section(*hub, root);
    }
}

}  // namespace

// Takes effect at the next Build. The entries are not used up: each Build runs them again, and a
// section added twice is built twice, until ClearSections empties the list.
void CommonCanvasBuilder::AddSection(Layer layer, Section section) { Sections().emplace_back(layer, std::move(section)); }
void CommonCanvasBuilder::ClearSections() { Sections().clear(); }

// Starts from the largest size on each call, so a short text gets its full size back after a long
// one. Without a rect the height counts as 0, which drives a text of any height down to the
// smallest size. At that size the text may still be too tall.
void CommonCanvasBuilder::FitText(engine::Text& text, float largest, float smallest) {
    const float height = text.rectTransform() ? text.rectTransform()->size().y : 0.0f;
    text.fontSize = largest;
    while (text.fontSize > smallest && text.preferredHeight() > height) text.fontSize -= 2.0f;
    // Steps of 2 can jump past the limit: from 32 down to a smallest of 21 the loop goes 24, 22,
    // 20, and this brings it back to 21. It also applies when largest is below smallest.
    if (text.fontSize < smallest) text.fontSize = smallest;
}

// The slot keeps the lambda, so the widget is held through a Ref and looked up at each write. The
// two binders below work the same way.
void CommonCanvasBuilder::BindText(TextSlot& slot, engine::Text* text) {
    engine::Ref<engine::Text> ref(text);
    slot.Bind([ref](const std::string& s) {
        if (engine::Text* t = ref.Get()) t->text = s;
    });
}

void CommonCanvasBuilder::BindInteractable(FlagSlot& slot, engine::Button* button) {
    engine::Ref<engine::Button> ref(button);
    slot.Bind([ref](bool on) {
        if (engine::Button* b = ref.Get()) b->SetInteractable(on);
    });
}

// The flag drives SetActive, so the object's children go and come with it.
void CommonCanvasBuilder::BindShown(FlagSlot& slot, engine::GameObject* obj) {
    engine::Ref<engine::GameObject> ref(obj);
    slot.Bind([ref](bool on) {
        if (engine::GameObject* g = ref.Get()) g->SetActive(on);
    });
}

// The calls below fix the layers from bottom to top, so a moved line changes what hides what:
// header, banner frame, field signs, panel parents, start-up cover, added panels, dialogs, added
// covers, and finally the loading overlay.
CommonCanvas* CommonCanvasBuilder::Build() {
    GameObject* root = UiBuilder::CreateCanvas("CommonCanvas", 10);
    auto* hub = root->AddComponent<CommonCanvas>();
    // The string tables beside the hub, read before any label of it is written.
    if (!LocalizationManager::Instance()) root->AddComponent<LocalizationManager>();
    BuildHeader(hub, root);

    // Banner frame at the very bottom.
    engine::Image* ad = UiBuilder::CreateImage("AdFrame", root, Color::FromRGBA32(16, 18, 26));
    auto* art = UiBuilder::Rect(ad->gameObject());
    art->anchorMin = {0, 0};
    art->anchorMax = {1, 0};
    art->pivot = {0.5f, 0};
    art->anchoredPosition = {0, 0};
    art->sizeDelta = {0, 170};
    hub->adFrame = ad->gameObject();

    BuildFieldSigns(hub, root);
    GameObject* parent = Stretched("PanelParent", root);
    hub->parentObject = parent;
    hub->noneFrontParentObject = Stretched("NoneFrontParent", root);
    // The start-up cover: hides the half-built screen until the load sequence removes it
    // (ResourcesMaster, step 9); the loading overlay stands above it.
    engine::Image* cover = UiBuilder::CreateImage("LoadObject", root, Color::FromRGBA32(20, 16, 14));
    UiBuilder::Rect(cover->gameObject())->Stretch();
    hub->loadObject = cover->gameObject();
    BuildSections(Layer::Panels, hub, root);
    BuildDialogs(hub, root);
    BuildSections(Layer::Covers, hub, root);
    // The loading overlay's text shows over the covers (the veil during the first load).
    if (LoadingPanel* l = hub->loadingPanel.Get()) l->transform().SetAsLastSibling();
    RegisterPrefabs();
    return hub;
}

// Registers builder functions only; a panel comes into being when its template is asked for. Each
// builder attaches the panel to the given parent and returns it inactive.
void CommonCanvasBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("BackHomePanel", [](GameObject* parent) {
        GameObject* panel = UiBuilder::CreateRect("BackHomePanel", parent);
        UiBuilder::Rect(panel)->Stretch();
        Dim("BackHomeDim", panel);
        GameObject* box = Box("BackHomeBox", panel, {0, 0}, {900, 560});
        auto* bh = panel->AddComponent<BackHomePanel>();
        Label("BackHomeText", box, {0.5f, 0.5f}, {0, 90}, {820, 240}, 44, kInk)->text = Home("ゲーム終了確認");
        OnClick(ButtonAt("BackHomeYesButton", box, Home("終了"), {0.5f, 0}, {-200, 100}, {340, 120}, kYesColor), bh,
                [](BackHomePanel& p) { p.BackToTitle(); });
        OnClick(ButtonAt("BackHomeNoButton", box, Home("キャンセル"), {0.5f, 0}, {200, 100}, {340, 120}, kNoColor), bh,
                [](BackHomePanel& p) { p.SelfClose(); });
        panel->SetActive(false);
        return panel;
    });
    // The name has to match CommonCanvas::discriptionsPanelPrefab, spelling included, because the
    // guide is looked up by that string.
    engine::Prefabs::Register("DiscriptionsPanel", [](GameObject* parent) {
        GameObject* panel = UiBuilder::CreateRect("DiscriptionsPanel", parent);
        UiBuilder::Rect(panel)->Stretch();
        Dim("DiscriptionsDim", panel);
        GameObject* box = Box("DiscriptionsBox", panel, {0, 0}, {960, 1300});
        auto* guide = panel->AddComponent<DiscriptionsPanel>();
        Label("DiscriptionsTitle", box, {0.5f, 1}, {0, -90}, {800, 100}, 56, kInk)->text = Home("遊び方");
        // Called once the box and the DiscriptionsPanel component are on the panel. The close
        // button is made afterwards.
        help::BuildGuide(panel);
        OnClick(ButtonAt("DiscriptionsCloseButton", box, Home("閉じる"), {0.5f, 0}, {0, 100}, {360, 120}, kNoColor), guide,
                [](DiscriptionsPanel& g) { g.SelfClose(); });
        panel->SetActive(false);
        return panel;
    });
}

}  // namespace game
