/*
 * Builds the workshop's widget tree in code and wires it to the components that do the work. Build
 * registers the list-row factories, then runs one builder per panel; each adds the panel's
 * component, fills its fields with the widgets it makes, routes button presses to its methods,
 * hides the panel and stores it on the hub. The drill cell, the recipe picture and the drill
 * detail view come from shared helpers, so a change there shows in several panels at once. The
 * list panels receive only an empty grid here, and their rows come from the registered factories.
 * InstallSprites is a separate step that Build does not run.
 */
#include "progression/drill/WorkshopBuilder.h"

#include <string>

#include "core/ui/PlayOneShotButton.h"
#include "core/ui/HelpPages.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/UiParts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillCreateSelectContent.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillParent.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/NeedSozaiImageBG.h"
#include "progression/drill/TenkeStatusSet.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"
#include "progression/drill/WorkshopMenuPanel.h"
#include "progression/drill/WorkshopWidgets.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

namespace {

using namespace workshop::widgets;

// The position in this array is the status index everywhere below: label k sits beside
// statusTextList[k], and adjustment row k is entry k of tenkeStatusSetList. Reordering the keys
// alone would put the wrong caption beside a value.
const char* const kStatusKeys[8] = {"体力", "採掘力", "攻撃力", "攻撃速度", "移動速度", "防御力", "運", "釣り"};

// ---- The drill cell ----

// Eight objects a cell: a list of hundreds of drills builds them all when it opens.
DrillContent* BuildCell(const std::string& name, GameObject* parent, Vector2 size, bool tappable) {
    // The frame picture is itself the root of the cell, so the component, the optional button and
    // the drawn frame share one object. It starts with the frame for zero enchants.
    engine::Image* face = UiBuilder::CreateImage(name, parent, Color::White(), workshop::FrameSprite(0));
    GameObject* root = face->gameObject();
    if (tappable) {
        // Only a tappable cell gets a Button. A display cell also stops taking raycasts, so it
        // does not swallow touches meant for something behind it.
        auto* b = root->AddComponent<engine::Button>();
        b->targetGraphic = face;
    } else {
        face->raycastTarget = false;
    }
    UiBuilder::Rect(root)->SetSize(size);
    auto* c = root->AddComponent<DrillContent>();
    // The layout is drawn for a cell 180 wide and scaled from the width alone, so cells are
    // expected to be square. At 150 the factor is 0.833 and the 112 picture becomes about 93; at
    // 180 it is exactly 1.
    const float s = size.x / 180.0f;
    engine::Image* bg = UiBuilder::CreateImage("Selected", root, Color{1.0f, 0.84f, 0.35f, 0.45f});
    bg->raycastTarget = false;
    UiBuilder::Rect(bg->gameObject())->Stretch();
    // The selection tint is the first child, so the pictures and badges made after it are drawn on
    // top of it. It stays off until the cell is marked as selected.
    bg->gameObject()->SetActive(false);
    c->bg = bg->gameObject();
    c->drillBG = root;
    c->drillBGImage = face;
    c->drillImage = Picture("Image", root, {0, 6 * s}, {112 * s, 112 * s});
    c->rockImage = Picture("Rock", root, {-60 * s, -44 * s}, {40 * s, 40 * s}, workshop::WorkshopSprite("lock"))->gameObject();
    c->sokanImage = Picture("Sokan", root, {60 * s, -44 * s}, {40 * s, 40 * s}, workshop::WorkshopSprite("recall"))->gameObject();
    // The stars: one strip of five, filled to the number of enchants.
    engine::Image* stars = Picture("Stars", root, {0, 66 * s}, {140 * s, 28 * s}, workshop::WorkshopSprite("star_row"));
    // Aspect keeping is off so that the strip covers its full 140 x 28 box, 28 per star. A fill of
    // 0.6 then ends exactly after the third star (84 of 140); with the aspect kept, the picture
    // could shrink inside the box.
    stars->preserveAspect = false;
    stars->type = engine::Image::Type::Filled;
    stars->fillMethod = engine::Image::FillMethod::Horizontal;
    stars->fillAmount = 0.0f;
    c->starStrip = stars;
    // Bound connects the text member passed to it and also returns the label, which the cell keeps
    // so that it can reach the widget itself as well as its text.
    c->plusAmountLabel = Bound(c->plusAmountText, "Plus", root, {40 * s, -8 * s}, {90 * s, 40 * s}, 30 * s, Color::White(),
                               TextAnchor::MiddleRight);
    // The durability bar: a filled image.
    engine::Image* fill = Picture("Durability", root, {0, -72 * s}, {140 * s, 12 * s}, nullptr, Color::FromRGBA32(255, 190, 60));
    fill->preserveAspect = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // The field is called slider but holds an Image, so durability is shown by setting its fill.
    // sliderObject is the same object, kept for switching the whole bar on or off.
    c->slider = fill;
    c->sliderObject = fill->gameObject();
    // Both badges start hidden; whatever fills the cell has to turn them on for a drill that needs
    // them.
    c->rockImage->SetActive(false);
    c->sokanImage->SetActive(false);
    if (tappable) {
        // The click is wired under the same condition that added the Button, so GetComponent finds
        // one here. It comes last, when the component's fields are already set.
        OnClick(root->GetComponent<engine::Button>(), c, [](DrillContent& x) { x.PressMyButton(); });
    }
    return c;
}

// One material of a recipe: a frame, the picture inset by 5 on each side (a 90 frame holds an 80
// picture) and a dimmer over both. The frame starts inactive, so a recipe with fewer materials
// than slots leaves the rest unseen once the used ones are switched on.
NeedSozaiImageBG* BuildRecipeImage(const std::string& name, GameObject* parent, Vector2 pos, float size) {
    engine::Image* frame = UiBuilder::CreateImage(name, parent, kRowColor);
    frame->raycastTarget = false;
    Place(frame->gameObject(), {0.5f, 0.5f}, pos, {size, size});
    auto* n = frame->gameObject()->AddComponent<NeedSozaiImageBG>();
    n->sozaiImage = Picture(name + "Image", frame->gameObject(), {0, 0}, {size - 10, size - 10});
    engine::Image* dim = UiBuilder::CreateImage(name + "Disable", frame->gameObject(), Color::White(), workshop::WorkshopSprite("recipe_dimmer"));
    dim->raycastTarget = false;
    UiBuilder::Rect(dim->gameObject())->Stretch();
    // Without its sprite the dimmer would be an opaque white rect hiding the material, so it falls
    // back to black at 60 percent, which still lets the picture through.
    if (!dim->sprite) dim->color = Color{0, 0, 0, 0.6f};
    dim->gameObject()->SetActive(false);
    n->disableImage = dim->gameObject();
    frame->gameObject()->SetActive(false);
    return n;
}

// The detail view of one drill in a container of 1000 x 640 centred at pos.
DrillStatusUI* BuildStatusUI(const std::string& p, GameObject* parent, Vector2 pos) {
    // The prefix p goes in front of the object names because this view is built three times, for
    // the drill list, the stand-alone status panel and the new-drill panel; it keeps their objects
    // apart when looked up by name.
    engine::Image* area = UiBuilder::CreateImage(p + "StatusUI", parent, kAreaColor);
    area->raycastTarget = false;
    Place(area->gameObject(), {0.5f, 0.5f}, pos, {1000, 640});
    GameObject* a = area->gameObject();
    auto* ui = a->AddComponent<DrillStatusUI>();
    ui->drillContent = BuildCell(p + "Cell", a, {170, 170}, false);
    // BuildCell sets the size but no position, so its callers place the cell afterwards, or leave
    // that to a grid.
    Place(ui->drillContent->gameObject(), {0.5f, 0.5f}, {-400, 215}, {170, 170});
    engine::InputField* name = UiBuilder::CreateInputField(p + "NameField", a, Home("名前"), {480, 80});
    Place(name->gameObject(), {0.5f, 0.5f}, {-40, 260}, {480, 80});
    // The field stops typing at the same length that CleanNickname cuts to, so a name is not
    // shortened after the player has finished it.
    name->characterLimit = workshop::NICKNAME_MAX_CHARS;
    // The player types this text, so markup in it is shown as plain characters instead of being
    // interpreted.
    if (auto* t = name->textComponent.Get()) t->richText = false;
    ui->nameField = name;
    {
        // The listener holds a checked Ref rather than a bare pointer: if the view is gone when
        // the event arrives, Get gives null and nothing happens.
        engine::Ref<DrillStatusUI> ref(ui);
        name->onEndEdit.AddListener([ref](const std::string&) {
            if (DrillStatusUI* u = ref.Get()) u->ChangeDrillName();
        });
    }
    Bound(ui->disc, p + "Disc", a, {30, 180}, {620, 60}, 26, Color{1, 1, 1, 0.8f}, TextAnchor::MiddleLeft);
    engine::Toggle* lock = UiBuilder::CreateToggle(p + "RockToggle", a, Home("ロック"), {200, 70});
    Place(lock->gameObject(), {0.5f, 0.5f}, {390, 260}, {200, 70});
    // The caption is found by its child name "Label". If that child or its Text is absent, the
    // toggle works as before and just keeps its default text colour.
    if (auto* l = lock->gameObject()->transform().Find("Label")) {
        if (auto* t = l->gameObject()->GetComponent<engine::Text>()) t->color = Color::White();
    }
    ui->rockToggle = lock;
    {
        engine::Ref<DrillStatusUI> ref(ui);
        // The new state passed by the event is ignored, so ChengeToggle has to read the toggle
        // itself.
        lock->onValueChanged.AddListener([ref](bool) {
            if (DrillStatusUI* u = ref.Get()) u->ChengeToggle();
        });
    }
    engine::Image* sokan = Picture(p + "Sokan", a, {-310, 140}, {44, 44}, workshop::WorkshopSprite("recall"));
    sokan->gameObject()->SetActive(false);
    ui->sokanObject = sokan->gameObject();
    // Two columns of label and value, clear of the area's edge and of the enchant rows.
    for (int k = 0; k < 8; ++k) {
        // Statuses 0 to 3 fill the left column and 4 to 7 the right one; k = 5 lands at left =
        // -150, y = 39. A value box ends at left + 272, so the right column stops at 122, short of
        // the enchant rows that begin at 140. Widening either side has to respect that gap of 18.
        const float left = k < 4 ? -470.0f : -150.0f;
        const float y = 95.0f - 56.0f * static_cast<float>(k % 4);
        Label(p + "StatusLabel" + std::to_string(k), a, {left + 87, y}, {175, 52}, 30, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)
            ->text = Home(kStatusKeys[k]);
        // A late drill's figures run to seven digits and more: the value keeps one line,
        // right-aligned into the room the label leaves.
        engine::Text* value = Bound(ui->statusTextList[static_cast<size_t>(k)], p + "StatusText" + std::to_string(k), a, {left + 187, y},
                                    {170, 52}, 32, Color::White(), TextAnchor::MiddleRight);
        if (value) value->wrap = false;
    }
    for (int k = 0; k < 5; ++k) {
        engine::Button* b = nullptr;
        // The row is returned as its content component, while its button comes back through the
        // last argument because the click is wired here. Rows are 42 high on a pitch of 48, which
        // leaves 6 between touch areas.
        EnchantListContent* e = BuildEnchantRow(p + "Enchant" + std::to_string(k), a, {310, 100.0f - 48.0f * static_cast<float>(k)},
                                                {340, 42}, 26, &b);
        // k is captured by value and equals the row's position in enchantListContents, so the view
        // can tell from the number alone which enchant was tapped.
        OnClick(b, ui, [k](DrillStatusUI& u) { u.OpenEnchantDisc(k); });
        ui->enchantListContents.emplace_back(e);
    }
    Label(p + "RecipeLabel", a, {-420, -200}, {140, 50}, 28, Color{1, 1, 1, 0.75f})->text = Home("レシピ");
    for (int k = 0; k < 5; ++k) {
        ui->sozaiImageList.emplace_back(BuildRecipeImage(p + "Recipe" + std::to_string(k), a, {-290.0f + 100.0f * static_cast<float>(k), -200}, 90));
    }
    engine::Button* del = ButtonAt(p + "DeleteButton", a, Home("削除"), {390, -200}, {180, 80}, Color::FromRGBA32(190, 60, 60), 34);
    OnClick(del, ui, [](DrillStatusUI& u) { u.OpenDeletePanel(); });
    ui->deleteButton = del->gameObject();
    // The enchant detail of the enchant workshop opens over the view (a seam for now).
    GameObject* disc = Stretched(p + "EnchantDiscBG", a);
    // The detail layer is the last child of the view, so it covers the widgets made above, and its
    // dimmer lies beneath its own text and close button. Anything added to the view after it would
    // show through on top.
    Dim(p + "EnchantDiscDim", disc);
    Bound(ui->enchantDisc, p + "EnchantDiscText", disc, {0, 40}, {900, 300}, 30, Color::White());
    OnClick(ButtonAt(p + "EnchantDiscClose", disc, Home("閉じる"), {0, -220}, {260, 80}, kNoColor, 32), ui,
            [](DrillStatusUI& u) { u.CloseEnchantDisc(); });
    disc->SetActive(false);
    ui->enchantDiscBG = disc;
    return ui;
}

// ---- Panels ----

void BuildMenu(CommonCanvas* hub, GameObject* panels) {
    // Builds the workshop's entry menu and also the button in the hub's menu bar that opens it.
    // The menu's own buttons go through the component, which leads on to the drill list and the
    // creation list.
    GameObject* panel = Stretched("WorkshopMenuPanel", panels);
    Dim("WorkshopMenuDim", panel);
    GameObject* box = Box("WorkshopMenuBox", panel, {0, 0}, {860, 820});
    auto* menu = panel->AddComponent<WorkshopMenuPanel>();
    Label("WorkshopMenuTitle", box, {0, 320}, {700, 90}, 56, kGold)->text = Home("工房");
    OnClick(ButtonAt("WorkshopDrillListButton", box, Home("ドリル一覧"), {0, 140}, {620, 130}, kActColor, 46), menu,
            [](WorkshopMenuPanel& m) { m.OpenDrillPanel(); });
    OnClick(ButtonAt("WorkshopCreateListButton", box, Home("ドリル作成"), {0, -30}, {620, 130}, kActColor, 46), menu,
            [](WorkshopMenuPanel& m) { m.OpenDrillCreateSelectPanel(); });
    OnClick(ButtonAt("WorkshopCloseButton", box, Home("閉じる"), {0, -290}, {420, 110}, kNoColor, 44), menu,
            [](WorkshopMenuPanel& m) { m.SelfClose(); });
    help::AddHelpButton("WorkshopHelp", help::Topic::Workshop, panel, box, {1, 1}, {-70, -70});
    panel->SetActive(false);
    hub->workshopMenuPanel = menu;

    // The menu bar, above the drill bar.
    HeaderPanel* header = hub->headerPanel.Get();
    // The bar hangs from the header when there is one and from the hub itself otherwise, so the
    // workshop can still be opened without a header.
    GameObject* under = header ? header->gameObject() : hub->gameObject();
    engine::Image* bar = UiBuilder::CreateImage("MenuBar", under, Color{0.1f, 0.12f, 0.18f, 0.85f});
    auto* rt = UiBuilder::Rect(bar->gameObject());
    // The anchors span the bottom edge of the parent, so a width of 0 in sizeDelta means the
    // parent's full width. With the pivot at the bottom, 340 is the height of the bar's lower
    // edge, not of its centre.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 340};
    rt->sizeDelta = {0, uiparts::kMenuBarHeight};
    engine::Ref<WorkshopMenuPanel> ref(menu);
    engine::Button* open = uiparts::MenuBarButton(hub, "MenuBarWorkshopButton", Home("工房"), uiparts::MenuSlot::Workshop, kActColor);
    // This button lives outside the menu panel and may outlast it, hence the checked reference.
    // Opening goes through PanelInit rather than a bare SetActive, so the component gets to
    // prepare itself.
    open->onClick.AddListener([ref] {
        if (WorkshopMenuPanel* m = ref.Get()) m->PanelInit();
    });
}

// Builds the main drill list from top to bottom: title and count, three equip slots, details of
// the selected drill with its actions, sort buttons and the scrolling grid. Every direct block is
// anchored to the top edge, so y values are negative distances from it and extra screen height is
// left at the bottom.
void BuildDrillPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillPanel", panels);
    Dim("DrillPanelBG", panel, kPanelColor);
    auto* dp = panel->AddComponent<DrillPanel>();
    const Vector2 top{0.5f, 1};
    Label("DrillPanelTitle", panel, {-290, -60}, {380, 90}, 52, kGold, TextAnchor::MiddleLeft, top)->text = Home("ドリル一覧");
    dp->drillAmountLabel = Bound(dp->drillAmountText, "DrillAmountText", panel, {120, -60}, {260, 80}, 44, Color::White(), TextAnchor::MiddleCenter, top);
    OnClick(ButtonAt("DrillPanelCloseButton", panel, Home("閉じる"), {400, -60}, {220, 90}, kNoColor, 38, top), dp,
            [](DrillPanel& p) { p.SelfClose(); });

    // The equip slots.
    for (int i = 0; i < 3; ++i) {
        // The three slots stand at x = -330, -50 and 230, which leaves the right side free for the
        // unequip button at 450.
        const float x = -330.0f + 280.0f * static_cast<float>(i);
        engine::Text* num = Label("ActiveSlotNum" + std::to_string(i), panel, {x, -140}, {200, 50}, 36, Color::Black(),
                                  TextAnchor::MiddleCenter, top);
        // Slots are numbered from 0 in code and from 1 on screen: slot 0 reads 1.
        num->text = Home("スロット") + std::to_string(i + 1);
        engine::Image* mark = UiBuilder::CreateImage("ActiveSlotMark" + std::to_string(i), panel, Color{1, 1, 1, 0.85f});
        mark->raycastTarget = false;
        Place(mark->gameObject(), top, {x, -140}, {200, 50});
        // The plate is created after the number and would cover it. Giving it the number's own
        // sibling index moves it to just before the number, so the black digits are drawn over the
        // white plate.
        mark->gameObject()->transform().SetSiblingIndex(num->gameObject()->transform().GetSiblingIndex());
        // The list takes the number's Text and not the plate behind it, so changes made through it
        // leave the plate as it is. Its index matches activeDrillParents and the argument of
        // SetActiveDrill; the three must stay in step.
        dp->activeSlotNumImageList.emplace_back(num);
        engine::Image* holderBg = UiBuilder::CreateImage("ActiveDrillParent" + std::to_string(i), panel, kAreaColor);
        holderBg->raycastTarget = false;
        Place(holderBg->gameObject(), top, {x, -265}, {190, 190});
        dp->activeDrillParents.emplace_back(holderBg->gameObject()->AddComponent<DrillParent>());
        engine::Button* equip = ButtonAt("SetActiveDrillButton" + std::to_string(i), panel, Home("装備"), {x, -400}, {200, 64}, kActColor, 32, top);
        OnClick(equip, dp, [i](DrillPanel& p) { p.SetActiveDrill(i); });
        // Heard with no drill selected too; with one, it is the equip sound itself (a
        // sound is played once however many ask for it at the same moment).
        equip->gameObject()->AddComponent<PlayOneShotButton>()->soundNumber = 5;
    }
    // No slot number is passed here, unlike the equip buttons: the panel itself works out which
    // drill to take off.
    OnClick(ButtonAt("RemoveActiveDrillButton", panel, Home("外す"), {450, -265}, {140, 120}, kNoColor, 34, top), dp,
            [](DrillPanel& p) { p.RemoveActiveDrill(); });

    // The detail area and the actions on the selected drill.
    engine::Image* statusBG = UiBuilder::CreateImage("DrillStatusBG", panel, Color{0, 0, 0, 0});
    // The area is fully transparent and only groups the detail view and the action buttons, so
    // switching off drillStatusBG hides them together. Without turning raycasts off, this
    // invisible rect could still catch touches.
    statusBG->raycastTarget = false;
    Place(statusBG->gameObject(), top, {0, -830}, {1040, 800});
    dp->drillStatusBG = statusBG->gameObject();
    dp->drillStatusUI = BuildStatusUI("Drill", statusBG->gameObject(), {0, 60});
    engine::Button* awaken = ButtonAt("DrillAwakenButton", statusBG->gameObject(), Home("覚醒"), {-340, -330}, {300, 90}, kYesColor, 38);
    OnClick(awaken, dp, [](DrillPanel& p) { p.OpenAwakenPanel(); });
    // Of the three action buttons only this one is handed to the panel, so it can be shown or
    // hidden on its own while repair and adjustment follow the whole area.
    dp->awakenButton = awaken->gameObject();
    OnClick(ButtonAt("DrillRepairButton", statusBG->gameObject(), Home("修理"), {0, -330}, {300, 90}, kActColor, 38), dp,
            [](DrillPanel& p) { p.OpenRepairPanel(); });
    OnClick(ButtonAt("DrillTenkeButton", statusBG->gameObject(), Home("調整"), {340, -330}, {300, 90}, kActColor, 38), dp,
            [](DrillPanel& p) { p.OpenTenkePanel(); });

    // Sort orders, then the list.
    const char* sorts[3] = {"種類順", "作成順", "ロック順"};
    // The button's index is the sorting pattern: 0 by kind, 1 by creation, 2 by lock. The order of
    // the captions must therefore agree with what ChangeSortingPattern does for each number.
    for (int i = 0; i < 3; ++i) {
        OnClick(ButtonAt("SortButton" + std::to_string(i), panel, Home(sorts[i]), {-340.0f + 340.0f * static_cast<float>(i), -1275},
                         {300, 70}, kNoColor, 32, top),
                dp, [i](DrillPanel& p) {
                    workshop::Se(0);
                    p.ChangeSortingPattern(i);
                });
    }
    engine::ScrollView* scroll = UiBuilder::CreateScrollView("DrillListScroll", panel, {1040, 580});
    Place(scroll->gameObject(), top, {0, -1610}, {1040, 580});
    GameObject* content = scroll->content->gameObject();
    content->SetName("DrillListContent");
    auto* grid = content->AddComponent<engine::GridLayout>();
    // Five columns take 5 x 180 + 4 x 22 + 30 of padding = 1018, which fits the 1040 wide scroll
    // area; a sixth would not. The cell size equals the one the DrillContent factory builds, so
    // the cell's inner layout needs no scaling.
    grid->cellSize = {180, 180};
    grid->spacing = {22, 16};
    grid->padding = {15, 15, 12, 12};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    // The content grows with its rows; without that its height would not follow the number of
    // drills and the list could not scroll to the end.
    grid->fitHeight = true;
    dp->contentParent = content;
    dp->scrollRect = scroll;
    panel->SetActive(false);
    hub->drillPanel = dp;
}

// A stand-alone window around the shared detail view, for looking at a drill away from the list.
// The view is raised by 80 to leave room for the close button below it.
void BuildStatusUIPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillStatusUIPanel", panels);
    Dim("DrillStatusUIPanelDim", panel);
    GameObject* box = Box("DrillStatusUIPanelBox", panel, {0, 0}, {1060, 860});
    auto* p = panel->AddComponent<DrillStatusUIPanel>();
    p->drillStatusUI = BuildStatusUI("DrillStatusUIPanel", box, {0, 80});
    OnClick(ButtonAt("DrillStatusUIPanelCloseButton", box, Home("閉じる"), {0, -340}, {320, 100}, kNoColor, 40), p,
            [](DrillStatusUIPanel& x) {
                // The closing sound belongs to the button press, not to SelfClose as called here,
                // so code that closes the panel directly does not trigger this line. The close
                // buttons of the menu and the drill list call SelfClose alone.
                workshop::Se(1);
                x.SelfClose();
            });
    panel->SetActive(false);
    hub->drillStatusUIPanel = p;
}

// Shows a newly obtained drill in the detail view, with the three equip slots beneath it so that
// it can be equipped at once.
void BuildGetPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillGetPanel", panels);
    Dim("DrillGetPanelDim", panel);
    GameObject* box = Box("DrillGetPanelBox", panel, {0, 0}, {1060, 1360});
    auto* p = panel->AddComponent<DrillGetPanel>();
    Label("DrillGetTitle", box, {0, 610}, {800, 80}, 50, kGold)->text = Home("新しいドリル");
    p->drillStatusUI = BuildStatusUI("DrillGet", box, {0, 240});
    Label("DrillGetSlotsLabel", box, {0, -130}, {800, 60}, 34, Color::White())->text = Home("装備するスロット");
    for (int i = 0; i < 3; ++i) {
        const float x = -320.0f + 320.0f * static_cast<float>(i);
        DrillContent* view = BuildCell("DrillGetActive" + std::to_string(i), box, {150, 150}, false);
        Place(view->gameObject(), {0.5f, 0.5f}, {x, -260}, {150, 150});
        // A slot's cell stays hidden until there is a drill to show in it. The cells are not
        // tappable; the choice is made with the button under each, whose index i matches
        // activeDrills.
        view->gameObject()->SetActive(false);
        p->activeDrills.emplace_back(view);
        OnClick(ButtonAt("DrillGetSlotButton" + std::to_string(i), box, Home("スロット") + std::to_string(i + 1), {x, -400},
                         {260, 90}, kActColor, 34),
                p, [i](DrillGetPanel& g) { g.SetActiveDrill(i); });
    }
    OnClick(ButtonAt("DrillGetCloseButton", box, Home("閉じる"), {0, -560}, {320, 100}, kNoColor, 40), p, [](DrillGetPanel& g) {
        workshop::Se(1);
        g.SelfClose();
    });
    panel->SetActive(false);
    hub->drillGetPanel = p;
}

// Builds the list of drills to create: one scrolling column plus a message for when the list has
// nothing to offer.
void BuildCreateSelectPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillCreateSelectPanel", panels);
    Dim("DrillCreateSelectBG", panel, kPanelColor);
    auto* p = panel->AddComponent<DrillCreateSelectPanel>();
    const Vector2 top{0.5f, 1};
    Label("DrillCreateSelectTitle", panel, {-210, -60}, {540, 90}, 52, kGold, TextAnchor::MiddleLeft, top)->text = Home("ドリル作成");
    OnClick(ButtonAt("DrillCreateSelectCloseButton", panel, Home("閉じる"), {400, -60}, {220, 90}, kNoColor, 38, top), p,
            [](DrillCreateSelectPanel& x) {
                workshop::Se(1);
                x.SelfClose();
            });
    engine::ScrollView* scroll = UiBuilder::CreateScrollView("DrillCreateSelectScroll", panel, {1040, 1640});
    Place(scroll->gameObject(), top, {0, -940}, {1040, 1640});
    GameObject* content = scroll->content->gameObject();
    content->SetName("DrillCreateSelectContentParent");
    auto* grid = content->AddComponent<engine::GridLayout>();
    // A row of 1000 plus 20 of padding on either side fills the 1040 wide scroll area exactly. The
    // DrillCreateSelectContent factory builds its rows at the same 1000 x 190, so both places have
    // to change together.
    grid->cellSize = {1000, 190};
    grid->spacing = {0, 14};
    grid->padding = {20, 20, 14, 14};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->fitHeight = true;
    p->contentParent = content;
    p->scrollRect = scroll;
    engine::Text* none = Label("NoneEnableDrillText", panel, {0, -600}, {900, 200}, 40, Color::White(), TextAnchor::MiddleCenter, top);
    none->text = Home("作成できるドリルがありません");
    // The message sits over the scroll area and starts hidden, so the panel has to show it when no
    // row was made and hide it again when there are some.
    none->gameObject()->SetActive(false);
    p->noneEnableDrillText = none->gameObject();
    panel->SetActive(false);
    hub->drillCreateSelectPanel = p;
}

// Builds the creation window: picture and name, the eight statuses, up to five material rows, a
// warning line, an optional enchant and the create button.
void BuildCreatePanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillCreatePanel", panels);
    Dim("DrillCreatePanelDim", panel);
    GameObject* box = Box("DrillCreatePanelBox", panel, {0, 0}, {1020, 1560});
    auto* p = panel->AddComponent<DrillCreatePanel>();
    p->drillImage = Picture("DrillCreateImage", box, {0, 640}, {180, 180});
    Bound(p->drillName, "DrillCreateName", box, {0, 510}, {800, 70}, 46, kGold);
    for (int k = 0; k < 8; ++k) {
        const float y = 430.0f - 56.0f * static_cast<float>(k);
        Label("DrillCreateStatusLabel" + std::to_string(k), box, {-200, y}, {300, 50}, 32, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)
            ->text = Home(kStatusKeys[k]);
        // Each value is kept twice under the same index k: the text member in statusTextList and
        // the label widget in statusLabels. They stay aligned because the loop appends one label
        // per pass, in order.
        p->statusLabels.emplace_back(Bound(p->statusTextList[static_cast<size_t>(k)], "DrillCreateStatusText" + std::to_string(k), box,
                                           {160, y}, {360, 50}, 34, Color::White(), TextAnchor::MiddleRight));
    }
    for (int k = 0; k < 5; ++k) {
        const float y = -60.0f - 76.0f * static_cast<float>(k);
        p->useSozaiContents.emplace_back(UseSozaiRow("DrillCreateUseSozai", std::to_string(k), box, {0, y}));
    }
    Bound(p->cationText, "DrillCreateCationText", box, {0, -450}, {900, 56}, 32, Color::FromRGBA32(255, 110, 110));
    engine::Button* eb = nullptr;
    // BuildEnchantRow has to run before eb is used, since it is what fills the pointer. The row's
    // button is then disabled because this row merely displays the chosen enchant; choosing and
    // clearing are done by the two buttons to its right.
    p->currentEnchant = BuildEnchantRow("DrillCreateEnchant", box, {-150, -520}, {560, 56}, 30, &eb);
    eb->SetInteractable(false);
    engine::Button* pick = ButtonAt("DrillCreateEnchantButton", box, Home("付与"), {250, -520}, {180, 64}, kActColor, 30);
    OnClick(pick, p, [](DrillCreatePanel& x) { x.OpenEnchantList(); });
    p->enchantButton = pick->gameObject();
    engine::Button* reset = ButtonAt("DrillCreateResetButton", box, Home("外す"), {410, -520}, {120, 64}, kNoColor, 30);
    OnClick(reset, p, [](DrillCreatePanel& x) { x.RemoveEnchant(); });
    p->resetButton = reset->gameObject();
    // No click handler is attached to this button here. The panel receives the long-press widget
    // itself and is where its action belongs, so a short tap has nothing to call from this file.
    p->createButton = LongPress("DrillCreateButton", box, Home("作成"), {-190, -660}, {420, 110});
    OnClick(ButtonAt("DrillCreateCloseButton", box, Home("閉じる"), {270, -660}, {300, 110}, kNoColor, 40), p,
            [](DrillCreatePanel& x) {
                workshop::Se(1);
                x.SelfClose();
            });
    panel->SetActive(false);
    hub->drillCreatePanel = p;
}

// Builds the awakening window: the drill's cell, the material with its amount, the eight statuses,
// a minus and plus pair with a step multiplier between them, and a long-press button to carry it
// out.
void BuildAwakenPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillAwakenPanel", panels);
    Dim("DrillAwakenPanelDim", panel);
    GameObject* box = Box("DrillAwakenPanelBox", panel, {0, 0}, {1000, 1340});
    auto* p = panel->AddComponent<DrillAwakenPanel>();
    Label("AwakenTitle", box, {0, 600}, {700, 80}, 50, kGold)->text = Home("覚醒");
    p->drillContent = BuildCell("AwakenCell", box, {170, 170}, false);
    Place(p->drillContent->gameObject(), {0.5f, 0.5f}, {0, 470}, {170, 170});
    p->sozaiImage = Picture("AwakenSozaiImage", box, {-330, 320}, {90, 90});
    Bound(p->sozaiNameText, "AwakenSozaiNameText", box, {60, 340}, {600, 56}, 34, Color::White(), TextAnchor::MiddleLeft);
    Bound(p->sozaiAmountText, "AwakenSozaiAmountText", box, {60, 290}, {600, 50}, 30, Color{1, 1, 1, 0.7f}, TextAnchor::MiddleLeft);
    for (int k = 0; k < 8; ++k) {
        const float y = 210.0f - 52.0f * static_cast<float>(k);
        Label("AwakenStatusLabel" + std::to_string(k), box, {-200, y}, {300, 48}, 30, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)
            ->text = Home(kStatusKeys[k]);
        Bound(p->statusTextList[static_cast<size_t>(k)], "AwakenStatusText" + std::to_string(k), box, {160, y}, {340, 48}, 32,
              Color::White(), TextAnchor::MiddleRight);
    }
    engine::Button* back = ButtonAt("AwakenBackButton", box, "-", {-300, -270}, {140, 90}, kNoColor, 56);
    OnClick(back, p, [](DrillAwakenPanel& x) { x.PressBackButton(); });
    // The panel keeps the objects of the minus and plus buttons, so it can take either away, for
    // instance at the end of the range.
    p->backButton = back->gameObject();
    engine::Button* add = ButtonAt("AwakenAddButton", box, "+", {300, -270}, {140, 90}, kActColor, 56);
    OnClick(add, p, [](DrillAwakenPanel& x) { x.PressAddButton(); });
    p->addButton = add->gameObject();
    // The type tells the component which of its uses this button serves, and the list of steps
    // comes from the workshop's scene data, so the data has to be available by the time the panels
    // are built. The adjustment panel does the same with its own type and steps.
    p->bairituButton = Multiplier("AwakenBairituButton", box, {0, -270}, BairituButton::BairituType::Awaken,
                                  WorkshopSceneData::Get().awakenSteps);
    Bound(p->cationText, "AwakenCationText", box, {0, -360}, {900, 50}, 30, Color::FromRGBA32(255, 110, 110));
    p->nagaoshiButton = LongPress("AwakenButton", box, Home("覚醒"), {-190, -530}, {420, 110});
    OnClick(ButtonAt("AwakenCloseButton", box, Home("閉じる"), {270, -530}, {300, 110}, kNoColor, 40), p, [](DrillAwakenPanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    panel->SetActive(false);
    hub->drillAwakenPanel = p;
}

// Builds the repair window: the drill's cell and name, six material rows, a warning line and the
// long-press button.
void BuildRepairPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillRepairPanel", panels);
    Dim("DrillRepairPanelDim", panel);
    GameObject* box = Box("DrillRepairPanelBox", panel, {0, 0}, {1000, 1240});
    auto* p = panel->AddComponent<DrillRepairPanel>();
    Label("RepairTitle", box, {0, 550}, {700, 80}, 50, kGold)->text = Home("修理");
    p->drillContent = BuildCell("RepairCell", box, {170, 170}, false);
    Place(p->drillContent->gameObject(), {0.5f, 0.5f}, {0, 420}, {170, 170});
    Bound(p->drillName, "RepairDrillName", box, {0, 300}, {800, 60}, 38, Color::White());
    // Six rows are made here against five in the creation window. They run from y = 200 down to
    // -190 in steps of 78, which keeps the last one clear of the warning line at -290.
    for (int k = 0; k < 6; ++k) {
        const float y = 200.0f - 78.0f * static_cast<float>(k);
        engine::Image* row = UiBuilder::CreateImage("RepairUseSozai" + std::to_string(k), box, kAreaColor);
        row->raycastTarget = false;
        Place(row->gameObject(), {0.5f, 0.5f}, {0, y}, {920, 68});
        auto* u = row->gameObject()->AddComponent<UseSozaiContent>();
        u->sozaiImage = Picture("RepairUseSozaiImage" + std::to_string(k), row->gameObject(), {-420, 0}, {60, 60});
        Bound(u->sozaiName, "RepairUseSozaiName" + std::to_string(k), row->gameObject(), {-150, 0}, {440, 60}, 30, Color::White(),
              TextAnchor::MiddleLeft);
        // Rich text is turned on for the calculation, so tags written into it take effect. Text
        // typed by the player should therefore not be put in this label unfiltered.
        Bound(u->calcText, "RepairUseSozaiCalc" + std::to_string(k), row->gameObject(), {280, 0}, {320, 60}, 30, Color::White(),
              TextAnchor::MiddleRight)
            ->richText = true;
        // Rows begin hidden, so a repair that needs two materials shows two rows once the panel
        // turns those on, with no empty frames beneath.
        row->gameObject()->SetActive(false);
        p->useSozaiContents.emplace_back(u);
    }
    Bound(p->cationText, "RepairCationText", box, {0, -290}, {900, 56}, 32, Color::FromRGBA32(255, 110, 110));
    p->button = LongPress("RepairButton", box, Home("修理"), {-190, -470}, {420, 110});
    OnClick(ButtonAt("RepairCloseButton", box, Home("閉じる"), {270, -470}, {300, 110}, kNoColor, 40), p, [](DrillRepairPanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    panel->SetActive(false);
    hub->drillRepairPanel = p;
}

// Builds the deletion window, where the player can pick one of the drill's enchants to keep before
// holding the delete button.
void BuildDeletePanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillDeletePanel", panels);
    Dim("DrillDeletePanelDim", panel);
    GameObject* box = Box("DrillDeletePanelBox", panel, {0, 0}, {1000, 1160});
    auto* p = panel->AddComponent<DrillDeletePanel>();
    Label("DeleteTitle", box, {0, 510}, {700, 80}, 50, Color::FromRGBA32(255, 120, 120))->text = Home("削除");
    p->showDrillContent = BuildCell("DeleteCell", box, {170, 170}, false);
    Place(p->showDrillContent->gameObject(), {0.5f, 0.5f}, {0, 380}, {170, 170});
    Bound(p->drillName, "DeleteDrillName", box, {0, 260}, {800, 60}, 38, Color::White());
    Label("DeleteHint", box, {0, 200}, {900, 50}, 28, Color{1, 1, 1, 0.7f})->text = Home("残す付与を選択");
    for (int k = 0; k < 5; ++k) {
        engine::Button* b = nullptr;
        EnchantListContent* e = BuildEnchantRow("DeleteEnchant" + std::to_string(k), box, {0, 130.0f - 70.0f * static_cast<float>(k)},
                                                {720, 60}, 30, &b);
        // k is the row's index in enchantListContents, and the panel receives just that number, so
        // the rows have to be filled in the same order as the enchants they stand for.
        OnClick(b, p, [k](DrillDeletePanel& x) { x.SelectKeepEnchant(k); });
        p->enchantListContents.emplace_back(e);
    }
    engine::Image* waku = UiBuilder::CreateImage("DeleteRedWaku", box, Color::FromRGBA32(220, 40, 40, 150));
    // One marker is shared by all five rows. It is made after them and drawn over the chosen one,
    // so it must let touches through, or that row could no longer be tapped.
    waku->raycastTarget = false;
    // Neither position nor size is set here, so whoever shows the marker has to fit it to a row
    // first.
    waku->gameObject()->SetActive(false);
    p->redWaku = waku->gameObject();
    p->nagaoshiButton = LongPress("DeleteButton", box, Home("削除"), {-190, -420}, {420, 110});
    OnClick(ButtonAt("DeleteCloseButton", box, Home("閉じる"), {270, -420}, {300, 110}, kNoColor, 40), p, [](DrillDeletePanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    panel->SetActive(false);
    hub->drillDeletePanel = p;
}

// Builds the adjustment window, where points are spread over the eight statuses: the remaining
// points and the step multiplier on top, one row per status with minus and plus, then decide,
// reset and close.
void BuildTenkePanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("DrillTenkePanel", panels);
    Dim("DrillTenkePanelDim", panel);
    GameObject* box = Box("DrillTenkePanelBox", panel, {0, 0}, {1020, 1400});
    auto* p = panel->AddComponent<DrillTenkePanel>();
    Label("TenkeTitle", box, {-220, 620}, {500, 80}, 48, kGold, TextAnchor::MiddleLeft)->text = Home("調整");
    Label("TenkePointLabel", box, {-220, 540}, {500, 56}, 32, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)->text = Home("調整ポイント");
    Bound(p->enableTenkePointText, "TenkePointText", box, {90, 540}, {240, 56}, 38, Color::White(), TextAnchor::MiddleRight);
    p->bairituButton = Multiplier("TenkeBairituButton", box, {360, 580}, BairituButton::BairituType::Tenke,
                                  WorkshopSceneData::Get().tenkeSteps);
    for (int k = 0; k < 8; ++k) {
        const float y = 440.0f - 110.0f * static_cast<float>(k);
        const std::string n = std::to_string(k);
        engine::Image* rowImg = UiBuilder::CreateImage("TenkeRow" + n, box, kAreaColor);
        rowImg->raycastTarget = false;
        Place(rowImg->gameObject(), {0.5f, 0.5f}, {0, y}, {960, 96});
        GameObject* row = rowImg->gameObject();
        auto* t = row->AddComponent<TenkeStatusSet>();
        // The row needs its way back to the panel, as the points left are shown there and shared
        // by all rows. It is set before the buttons are wired, so no press can reach a row without
        // it.
        t->panel = p;
        Label("TenkeLabel" + n, row, {-380, 0}, {180, 60}, 30, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)->text = Home(kStatusKeys[k]);
        t->totalPointLabel = Bound(t->totalPointText, "TenkeTotal" + n, row, {-180, 0}, {180, 60}, 34, Color::White(), TextAnchor::MiddleRight);
        Bound(t->addPointText, "TenkeAddPoint" + n, row, {-20, 0}, {130, 60}, 32, kGold, TextAnchor::MiddleLeft);
        Bound(t->maxPointText, "TenkeMax" + n, row, {160, 0}, {220, 60}, 26, Color{1, 1, 1, 0.6f}, TextAnchor::MiddleLeft);
        engine::Button* back = ButtonAt("TenkeBack" + n, row, "-", {330, 0}, {96, 80}, kNoColor, 50);
        engine::Button* add = ButtonAt("TenkeAdd" + n, row, "+", {440, 0}, {96, 80}, kActColor, 50);
        // The row gets hold of both buttons' interactable state, which lets it block minus or plus
        // without hiding them, unlike the awakening window, which keeps the button objects.
        CommonCanvasBuilder::BindInteractable(t->backButton, back);
        CommonCanvasBuilder::BindInteractable(t->addButton, add);
        OnClick(back, t, [](TenkeStatusSet& x) { x.PressBackButton(); });
        OnClick(add, t, [](TenkeStatusSet& x) { x.PressAddButton(); });
        // Holding a button repeats its step, in addition to the single press wired above. Both
        // buttons go in together with the row they act on.
        uiparts::BindHoldToRepeat(back, add, t);
        p->tenkeStatusSetList.emplace_back(t);
    }
    OnClick(ButtonAt("TenkeDecideButton", box, Home("決定"), {-300, -590}, {280, 100}, kYesColor, 40), p,
            [](DrillTenkePanel& x) { x.DecideButton(); });
    // The reset handler calls FuriwakeCansel and does not itself close the window; of these three
    // buttons, only the last one calls SelfClose here.
    OnClick(ButtonAt("TenkeCancelButton", box, Home("リセット"), {0, -590}, {280, 100}, kNoColor, 40), p,
            [](DrillTenkePanel& x) { x.FuriwakeCansel(); });
    OnClick(ButtonAt("TenkeCloseButton", box, Home("閉じる"), {300, -590}, {280, 100}, kNoColor, 40), p, [](DrillTenkePanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    panel->SetActive(false);
    hub->drillTenkePanel = p;
}

}  // namespace

// Registers the factories for the rows of the drill list and the creation list, each under the
// name its content component uses. A factory builds its row under the given parent and returns the
// root still inactive, so the caller fills it first and then switches it on.
void WorkshopBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("DrillContent", [](GameObject* parent) {
        DrillContent* c = BuildCell("DrillCell", parent, {180, 180}, true);
        c->gameObject()->SetActive(false);
        return c->gameObject();
    });
    engine::Prefabs::Register("DrillCreateSelectContent", [](GameObject* parent) {
        engine::Button* b = UiBuilder::CreateButton("DrillCreateRow", parent, "", kRowColor, 10);
        GameObject* root = b->gameObject();
        // The stock button comes with a "Text" child for its caption. The row has its own labels,
        // so the unused one is removed.
        if (auto* t = root->transform().Find("Text")) engine::GameObject::Destroy(t->gameObject());
        UiBuilder::Rect(root)->SetSize({1000, 190});
        auto* c = root->AddComponent<DrillCreateSelectContent>();
        c->drillImage = Picture("Image", root, {-410, 0}, {150, 150});
        Bound(c->drillNameText, "Name", root, {-70, 50}, {500, 60}, 38, kGold, TextAnchor::MiddleLeft);
        Bound(c->haveAmountText, "HaveAmount", root, {300, 50}, {300, 56}, 30, Color::White(), TextAnchor::MiddleRight);
        for (int k = 0; k < 5; ++k) {
            // Five recipe slots of 84 on a pitch of 96, from x = -270 to 114, each hidden until a
            // material is put in it.
            c->sozaiImageList.emplace_back(BuildRecipeImage("Recipe" + std::to_string(k), root, {-270.0f + 96.0f * static_cast<float>(k), -35}, 84));
        }
        OnClick(b, c, [](DrillCreateSelectContent& x) { x.PressMyButton(); });
        root->SetActive(false);
        return root;
    });
}

// Hands the empty-slot picture and the drill frames to ResourcesMaster, and does nothing when
// there is no instance yet, so it has to be called after that one exists.
void WorkshopBuilder::InstallSprites() {
    if (ResourcesMaster* rm = ResourcesMaster::Instance()) {
        // ResourcesMaster gets bare pointers that own nothing, so the sprites must be kept loaded
        // elsewhere for as long as it uses them. A missing sprite arrives as null.
        rm->emptySlotImage = workshop::WorkshopSprite("empty_slot").get();
        // Clearing first keeps the index equal to the number of enchants: entry 3 is the frame for
        // three. A second call without it would append frames 0 to 5 again. A missing frame is
        // still pushed, as null, so later entries do not shift.
        rm->drillFrameList.clear();
        for (int n = 0; n <= 5; ++n) rm->drillFrameList.push_back(workshop::FrameSprite(n).get());
    }
}

// Creates the panels for the given hub. A null hub is ignored, and in that case the row factories
// are not registered either.
void WorkshopBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    // The factories come first, so they are in place before any panel can be opened and ask for
    // rows.
    RegisterPrefabs();
    // In the order they stack: a later panel is drawn over an earlier one.
    BuildMenu(hub, panels);
    // The list comes before the windows opened from it: awakening, repair, adjustment and deletion
    // must appear over the drill list, and the creation window over the creation list. Moving one
    // of them ahead of its opener would leave it open but covered.
    BuildDrillPanel(hub, panels);
    BuildCreateSelectPanel(hub, panels);
    BuildStatusUIPanel(hub, panels);
    BuildCreatePanel(hub, panels);
    BuildGetPanel(hub, panels);
    BuildAwakenPanel(hub, panels);
    BuildRepairPanel(hub, panels);
    BuildTenkePanel(hub, panels);
    BuildDeletePanel(hub, panels);
}

}  // namespace game
