/*
 * Builds the enchant screens in code: draw panel, enchant list, purification, attaching, removal
 * and two plain list panels. Build creates them under the hub's panel parent, stores them in the
 * hub's fields and leaves them hidden; it then adds buttons to the workshop menu and the drill
 * list and installs the callbacks through which drill code reaches the enchant panels. Button
 * actions look their target panel up in the hub when pressed, so they do not depend on the order
 * of building. Prices and the place of the rank cover come from EnchantSceneData, read once from
 * enchant.json.
 */
#include "progression/enchant/EnchantBuilder.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/masterdata/ItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HelpPages.h"
#include "core/ui/Palette.h"
#include "core/ui/RainbowBG.h"
#include "core/ui/TablePictures.h"
#include "engine/config/Settings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/WorkshopMenuPanel.h"
#include "progression/drill/WorkshopWidgets.h"
#include "progression/enchant/AddEnchantContent.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/DrillEnchantResultPanel.h"
#include "progression/enchant/DrillEnchantSozaiSelectPanel.h"
#include "progression/enchant/EnchantDeletePanel.h"
#include "progression/enchant/EnchantRules.h"
#include "progression/enchant/KegarePanel.h"
#include "progression/enchant/TamatebakoContent.h"

namespace game {

using namespace workshop::widgets;

namespace {

using namespace palette;  // the screens' colours

engine::SpritePtr EnchantSprite(const std::string& name) { return engine::SpriteLibrary::Load("Enchant/" + name); }

// Gives null when the table is not loaded, the item has no row, or the row names no picture.
engine::SpritePtr ItemSprite(int item) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    const ItemData* row = rm && rm->itemTable ? rm->itemTable->Row(item) : nullptr;
    if (!row) return nullptr;
    const ItemData& d = *row;
    return d.ImagePass.empty() ? nullptr : engine::SpriteLibrary::Load(std::string(ItemData::kSpriteFolder) + d.ImagePass);
}

// A stretched picture behind the rest of its parent.
GameObject* Backdrop(const std::string& name, GameObject* parent, engine::SpritePtr sprite, Color color = Color::White()) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, color, std::move(sprite));
    // Lets taps through to the button the picture decorates.
    img->raycastTarget = false;
    UiBuilder::Rect(img->gameObject())->Stretch();
    // Starts hidden; the owner keeps the returned object and shows it when needed.
    img->gameObject()->SetActive(false);
    return img->gameObject();
}

// Mirrors a flag slot into a toggle (without notifying) and the toggle back into the slot,
// running the action on a change by the player.
template <class T, class F>
void BindToggle(FlagSlot& slot, engine::Toggle* toggle, T* target, F f) {
    engine::Ref<engine::Toggle> t(toggle);
    slot.Bind([t](bool v) {
        // Setting the toggle without notifying keeps a change made by code from coming back as if
        // the player had tapped.
        if (engine::Toggle* x = t.Get()) x->SetIsOnWithoutNotify(v);
    });
    engine::Ref<T> ref(target);
    FlagSlot* s = &slot;  // the slot is a member of target, which the ref guards
    toggle->onValueChanged.AddListener([ref, s, f](bool on) {
        if (T* x = ref.Get()) {
            // Stored before the action runs, so f reads the new state from the slot.
            s->value = on;
            f(*x);
        }
    });
}

// A drill cell that only shows (no tap).
DrillContent* ShowCell(const std::string& name, GameObject* parent, Vector2 pos) {
    // If the prefab cannot be instantiated the caller gets null and stores an empty reference.
    GameObject* obj = engine::Prefabs::Instantiate("DrillContent", parent);
    if (!obj) return nullptr;
    obj->SetName(name);
    Place(obj, {0.5f, 0.5f}, pos, {200, 200});
    // The prefab brings its own button, which is switched off here because the cell is for
    // display.
    if (auto* b = obj->GetComponent<engine::Button>()) b->SetInteractable(false);
    obj->SetActive(true);
    return obj->GetComponent<DrillContent>();
}

// Creates the common frame of a panel: a stretched root, a dimming layer and a box on top of it.
// The component sits on the root, so hiding the panel hides the dimming too. The box is handed
// back through boxOut, which must not be null, as the parent for the controls.
template <class P>
P* NewPanel(const std::string& name, GameObject* panels, Vector2 size, GameObject** boxOut) {
    GameObject* panel = Stretched(name, panels);
    Dim(name + "Dim", panel);
    *boxOut = Box(name + "Box", panel, {0, 0}, size);
    return panel->AddComponent<P>();
}

// ---- The draws ----

TamatebakoContent* BuildBox(int i, GameObject* parent, Vector2 pos) {
    const std::string n = "Tamatebako" + std::to_string(i);
    // The button is fully transparent and has no label; it serves as the tap area and as the root
    // of the pictures.
    engine::Button* b = ButtonAt(n, parent, "", pos, {190, 320}, Color{0, 0, 0, 0}, 10);
    GameObject* root = b->gameObject();
    auto* c = root->AddComponent<TamatebakoContent>();
    // The pictures are added from back to front. This one is not handed to the component, so its
    // visibility is not controlled separately.
    Picture(n + "Plinth", root, {0, -40}, {180, 180}, EnchantSprite("box"));
    // Kept as an object rather than an image, like the other layers the component switches on and
    // off.
    c->rainbowBG = Backdrop(n + "Rainbow", root, EnchantSprite("rainbow_bg"));
    // A top-rank result glows through the colours.
    c->rainbowBG->AddComponent<RainbowBG>();
    c->enchantBG = Picture(n + "EnchantBG", root, {0, 20}, {180, 260}, EnchantSprite("enchant_bg"))->gameObject();
    c->kage = Picture(n + "Kage", root, {0, -70}, {170, 170}, EnchantSprite("shadow"))->gameObject();
    c->tamatebakoImage = Picture(n + "Image", root, {0, -20}, {150, 150});
    c->fireObject = Picture(n + "Fire", root, {0, -10}, {170, 170}, EnchantSprite("fire"))->gameObject();
    Bound(c->starAmountText, n + "Stars", root, {0, 110}, {190, 40}, 26, kGold);
    engine::Text* name = Bound(c->enchantName, n + "Name", root, {0, 40}, {170, 110}, 24, kInk);
    // The name field is 170 wide, so longer names have to break over several lines.
    name->wrap = true;
    OnClick(b, c, [](TamatebakoContent& x) { x.PressMyButton(); });
    // Must come after the fields above are filled, because it works on those parts.
    c->ContentInit();
    return c;
}

void BuildDrawPanel(CommonCanvas* hub, GameObject* panels) {
    const EnchantSceneData& data = EnchantSceneData::Get();
    GameObject* box = nullptr;
    auto* p = NewPanel<CreateEnchantPanel>("CreateEnchantPanel", panels, {1020, 1760}, &box);
    // These prices replace the defaults in the class; the ten, hundred and thousand draws all work
    // from starMetalValue.
    p->starMetalValue = data.starMetalValue;
    p->tamatebakoValue = data.tamatebakoValue;
    p->tamatebakoOpenSpd = data.tamatebakoOpenSpd;
    Label("CreateEnchantTitle", box, {0, 790}, {800, 90}, 56, kGold)->text = Home("エンチャントガチャ");
    help::AddHelpButton("CreateEnchantHelp", help::Topic::Enchants, p->gameObject(), box, {1, 1}, {-70, -70});
    // The four currencies' pictures come from the material and item tables, which load
    // after the hub is built.
    struct Held {
        // The picture is held as a function and not as a sprite, so it can be resolved after the
        // tables have loaded.
        const char* name;
        TablePictures::Source sprite;
        TextSlot* slot;
    };
    const Held held[4] = {{"StarCoin", [] { return workshop::SozaiSprite(enchant::STAR_COIN); }, &p->starCoinAmountText},
                          {"Tamatebako", [] { return ItemSprite(enchant::TREASURE_BOX); }, &p->tamatebakoAmountText},
                          {"GoldTamatebako", [] { return ItemSprite(enchant::GOLDEN_BOX); }, &p->goldTamatebakoAmountText},
                          {"DarkStar", [] { return workshop::SozaiSprite(enchant::DARK_STAR); }, &p->darkStarAmountText}};
    TablePictures* pictures = TablePictures::Of(hub);
    for (int k = 0; k < 4; ++k) {
        // Four columns 250 apart, at -375, -125, 125 and 375. The icon sits 70 left of the column
        // and the amount 40 right of it, so the first pair lands at -445 and -335.
        const float x = -375.0f + 250.0f * static_cast<float>(k);
        engine::Image* icon = Picture(std::string("CreateEnchantHeld") + held[k].name + "Image", box, {x - 70, 660}, {80, 80});
        // Without the picture registry the icons stay blank, while the amounts still work.
        if (pictures) pictures->Add(icon, held[k].sprite);
        Bound(*held[k].slot, std::string("CreateEnchantHeld") + held[k].name, box, {x + 40, 660}, {150, 60}, 32, Color::White(),
              TextAnchor::MiddleLeft);
    }
    // Describes one draw button. The name also serves as the key that rank10Cover is compared with
    // below, so renaming a button means changing that setting as well.
    struct Draw {
        const char* name;
        const char* label;
        void (CreateEnchantPanel::*press)();
        Vector2 pos;
    };
    const Draw draws[6] = {{"CreateEnchantNormalButton", "10連", &CreateEnchantPanel::PressNormalGachaButton, {-250, 480}},
                           {"CreateEnchant100Button", "100連", &CreateEnchantPanel::Press100Button, {250, 480}},
                           {"CreateEnchant1000Button", "1000連", &CreateEnchantPanel::Press1000Button, {-250, 320}},
                           {"CreateEnchantTamatebakoButton", "玉手箱ガチャ", &CreateEnchantPanel::PressTamatebakoGachaButton, {250, 320}},
                           {"CreateEnchantGoldButton", "金の玉手箱ガチャ", &CreateEnchantPanel::PressGoldGachaButton, {-250, 160}},
                           {"CreateEnchantDarkButton", "ダークガチャ", &CreateEnchantPanel::PressDarkGachaButton, {250, 160}}};
    for (const Draw& d : draws) {
        // Copied out of the entry because the click action outlives the local draws array.
        auto press = d.press;
        OnClick(ButtonAt(d.name, box, Home(d.label), d.pos, {440, 130}, kYesColor, 40), p, [press](CreateEnchantPanel& x) { (x.*press)(); });
    }
    // The story-rank cover lies over one draw button and takes its taps.
    Vector2 coverPos{250, 160};
    for (const Draw& d : draws) {
        if (data.rank10Cover == d.name) coverPos = d.pos;
    }
    // Created after the buttons so that it lies over them, and 10 larger than a button both ways,
    // leaving a margin of 5 on each side.
    engine::Image* cover = UiBuilder::CreateImage("CreateEnchantRank10Cover", box, Color{0, 0, 0, 0.75f});
    Place(cover->gameObject(), {0.5f, 0.5f}, coverPos, {450, 140});
    Label("CreateEnchantRank10Text", cover->gameObject(), {0, 0}, {440, 130}, 30, Color::White())->text = Home("ストーリーランク10で解放");
    // CreateEnchantPanel::PanelInit shows or hides the cover by story rank each time the panel
    // opens.
    p->rank10Object = cover->gameObject();
    Bound(p->kakurituText, "CreateEnchantKakuritu", box, {0, 40}, {800, 60}, 36, kGold);
    OnClick(ButtonAt("CreateEnchantCloseButton", box, Home("閉じる"), {0, -780}, {400, 110}, kNoColor, 40), p,
            [](CreateEnchantPanel& x) {
                workshop::Se(1);
                x.SelfClose();
            });

    // The reveal, over the whole panel.
    GameObject* area = Stretched("CreateEnchantBoxArea", p->gameObject());
    Dim("CreateEnchantBoxAreaDim", area, Color{0.05f, 0.04f, 0.1f, 0.92f});
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: box 0 is at (-400, 300), box 4 at (400, 300) and box 5 starts the
        // second row at (-400, -100).
        const float x = -400.0f + 200.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 300.0f : -100.0f;
        // The order matters, because Direction opens the boxes by index and gives box i the i-th
        // result.
        p->tamatebakoContents.emplace_back(BuildBox(i, area, {x, y}));
    }
    OnClick(ButtonAt("CreateEnchantSkipButton", area, Home("スキップ"), {-220, -520}, {360, 110}, kActColor, 40), p,
            [](CreateEnchantPanel& x) { x.PressSkipButton(); });
    engine::Button* done = ButtonAt("CreateEnchantEffectCloseButton", area, Home("閉じる"), {220, -520}, {360, 110}, kNoColor, 40);
    OnClick(done, p, [](CreateEnchantPanel& x) { x.GachaEffectClose(); });
    // Direction shows this button when the last box has opened; until then the player can only
    // skip.
    p->gachaEffectCloseButton = done->gameObject();
    p->tamatebakoParentObject = area;
    // The visibility of this area is what isRevealing reads, so it has to start hidden or Start
    // would refuse the draws.
    area->SetActive(false);
    // Switched off directly rather than through SelfClose, since the panel has not been opened
    // yet.
    p->gameObject()->SetActive(false);
    hub->createEnchantPanel = p;
}

// ---- The enchant list and purification ----

void BuildListPanel(CommonCanvas* hub, GameObject* panels) {
    // Builds two panels, the enchant list and the small purification panel that the list can open.
    GameObject* box = nullptr;
    auto* p = NewPanel<AddEnchantPanel>("AddEnchantPanel", panels, {1020, 1760}, &box);
    Label("AddEnchantTitle", box, {0, 800}, {800, 80}, 52, kGold)->text = Home("エンチャント一覧");
    help::AddHelpButton("AddEnchantHelp", help::Topic::Enchants, p->gameObject(), box, {1, 1}, {-70, -70});
    engine::Toggle* fab = UiBuilder::CreateToggle("AddEnchantFabToggle", box, Home("お気に入りのみ"), {400, 80});
    Place(fab->gameObject(), {0.5f, 0.5f}, {-270, 700}, {400, 80});
    // A tap stores the new state in fabToggle and then runs ChangeFab; code that sets the slot
    // moves the toggle without running it.
    BindToggle(p->fabToggle, fab, p, [](AddEnchantPanel& x) { x.ChangeFab(); });
    OnClick(ButtonAt("AddEnchantBatchButton", box, Home("合成"), {160, 700}, {220, 90}, kYesColor, 38), p,
            [](AddEnchantPanel& x) { x.PressBatchButton(); });
    OnClick(ButtonAt("AddEnchantKegareButton", box, Home("浄化"), {400, 700}, {200, 90}, kActColor, 38), p, [](AddEnchantPanel&) {
        // The purification panel is built further down, so it is looked up when the button is
        // pressed and not captured here.
        CommonCanvas* h = CommonCanvas::Instance();
        if (KegarePanel* k = h ? h->kegarePanel.Get() : nullptr) k->PanelInit();
    });
    engine::ScrollView* scroll = UiBuilder::CreateScrollView("AddEnchantScroll", box, {980, 1380});
    Place(scroll->gameObject(), {0.5f, 0.5f}, {0, -40}, {980, 1380});
    GameObject* content = scroll->content->gameObject();
    content->SetName("AddEnchantContentParent");
    auto* grid = content->AddComponent<engine::GridLayout>();
    // A cell is as large as the AddEnchantContent prefab. With 10 of padding on both sides the
    // width is 10 + 960 + 10 = 980, exactly that of the scroll view; rows repeat every 150 + 10 =
    // 160.
    grid->cellSize = {960, 150};
    grid->spacing = {0, 10};
    grid->padding = {10, 10, 10, 10};
    // One fixed column turns the grid into a plain vertical list.
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    p->contentParent = content;
    p->scrollRect = scroll;
    // Has the same place and size as the scroll view and is added after it, so while shown it
    // covers the list with the batch log.
    engine::Image* log = UiBuilder::CreateImage("AddEnchantBatchLogBG", box, Color{0, 0, 0, 0.85f});
    Place(log->gameObject(), {0.5f, 0.5f}, {0, -40}, {980, 1380});
    Bound(p->logText, "AddEnchantLogText", log->gameObject(), {0, 0}, {920, 1320}, 32, Color::White(), TextAnchor::UpperLeft)->wrap = true;
    log->gameObject()->SetActive(false);
    p->batchLogBG = log->gameObject();
    OnClick(ButtonAt("AddEnchantCloseButton", box, Home("閉じる"), {0, -800}, {400, 100}, kNoColor, 40), p, [](AddEnchantPanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    p->gameObject()->SetActive(false);
    hub->addEnchantPanel = p;

    GameObject* kbox = nullptr;
    auto* k = NewPanel<KegarePanel>("KegarePanel", panels, {900, 700}, &kbox);
    Label("KegareTitle", kbox, {0, 250}, {700, 80}, 50, kGold)->text = Home("浄化");
    Label("KegareDisc", kbox, {0, 80}, {780, 220}, 34, Color::White())->wrap = true;
    // The label was created for its wrapping, so its text component is found again by name to
    // receive the text.
    if (auto* t = kbox->transform().Find("KegareDisc")) t->gameObject()->GetComponent<engine::Text>()->text = Home("浄化説明");
    k->nagaoshiButton = LongPress("KegareButton", kbox, Home("長押しで浄化"), {-180, -200}, {380, 110});
    OnClick(ButtonAt("KegareCloseButton", kbox, Home("閉じる"), {230, -200}, {280, 110}, kNoColor, 40), k, [](KegarePanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    k->gameObject()->SetActive(false);
    hub->kegarePanel = k;
}

// ---- Attaching, result, material choice and removal ----

void BuildAttachPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* box = nullptr;
    auto* p = NewPanel<DrillEnchantPanel>("DrillEnchantPanel", panels, {1020, 1400}, &box);
    Label("DrillEnchantTitle", box, {0, 610}, {800, 80}, 50, kGold)->text = Home("エンチャント付与パネル");
    // May be null if the cell prefab is not registered; DrillEnchantPanel checks the reference
    // before it uses the cell.
    p->drillContent = ShowCell("DrillEnchantCell", box, {0, 420});
    Bound(p->drillName, "DrillEnchantDrillName", box, {0, 270}, {800, 64}, 42, Color::White());
    engine::Button* row = nullptr;
    p->currentEnchant = BuildEnchantRow("DrillEnchantCurrent", box, {-120, 160}, {560, 70}, 32, &row);
    // The row merely displays the pick; choosing goes through the button beside it.
    row->SetInteractable(false);
    OnClick(ButtonAt("DrillEnchantPickButton", box, Home("エンチャント選択"), {280, 160}, {170, 70}, kActColor, 32), p,
            [](DrillEnchantPanel& x) { x.OpenEnchantList(); });
    engine::Button* reset = ButtonAt("DrillEnchantResetButton", box, Home("外す"), {430, 160}, {110, 70}, kNoColor, 30);
    OnClick(reset, p, [](DrillEnchantPanel& x) { x.RemoveEnchant(); });
    // SetEnchant shows this button while something is picked and hides it otherwise.
    p->resetButton = reset->gameObject();
    p->useSozaiContent = UseSozaiRow("DrillEnchantUseSozai", "", box, {0, 40});
    Bound(p->cationText, "DrillEnchantCationText", box, {0, -40}, {900, 56}, 32, kCautionRed);
    engine::Button* sokan = ButtonAt("DrillEnchantSokanButton", box, Home("究極送還"), {0, -170}, {420, 100}, kActColor, 38);
    OnClick(sokan, p, [](DrillEnchantPanel& x) { x.PressAddSokanButton(); });
    // ShowSokanButton decides about its visibility when the panel opens and after a grant.
    p->addSokanButton = sokan->gameObject();
    // No action is attached here; DrillEnchantPanel::PanelInit arms the button each time it opens
    // with a drill.
    p->nagaoshiButton = LongPress("DrillEnchantButton", box, Home("付与"), {-190, -540}, {420, 110});
    OnClick(ButtonAt("DrillEnchantCloseButton", box, Home("閉じる"), {270, -540}, {300, 110}, kNoColor, 40), p,
            [](DrillEnchantPanel& x) {
                workshop::Se(1);
                x.SelfClose();
            });
    p->gameObject()->SetActive(false);
    hub->drillEnchantPanel = p;
}

// Shared by the result and the material choice. P has to be a Panel with contentParent, scrollRect
// and SelfClose, which ContentListPanel provides. The list itself is left empty here; the name
// prefixes the child objects, so the two panels do not share object names.
template <class P>
P* BuildContentListPanel(const std::string& name, const std::string& title, GameObject* panels) {
    GameObject* box = nullptr;
    auto* p = NewPanel<P>(name, panels, {1000, 1200}, &box);
    Label(name + "Title", box, {0, 520}, {800, 80}, 48, kGold)->text = Home(title);
    engine::ScrollView* scroll = UiBuilder::CreateScrollView(name + "Scroll", box, {940, 860});
    Place(scroll->gameObject(), {0.5f, 0.5f}, {0, 20}, {940, 860});
    scroll->content->gameObject()->SetName(name + "Content");
    p->contentParent = scroll->content->gameObject();
    p->scrollRect = scroll;
    // The action takes P itself, so each panel type gets its own close handler from the one
    // template.
    OnClick(ButtonAt(name + "CloseButton", box, Home("閉じる"), {0, -500}, {380, 100}, kNoColor, 40), p, [](P& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    p->gameObject()->SetActive(false);
    return p;
}

void BuildDeletePanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* box = nullptr;
    auto* p = NewPanel<EnchantDeletePanel>("EnchantDeletePanel", panels, {1000, 1200}, &box);
    Label("EnchantDeleteTitle", box, {0, 520}, {800, 80}, 48, kGold)->text = Home("エンチャント解除");
    p->showDrillContent = ShowCell("EnchantDeleteCell", box, {0, 340});
    Bound(p->drillName, "EnchantDeleteDrillName", box, {0, 200}, {800, 64}, 40, Color::White());
    // The row's button is not needed afterwards, so null is passed where the attach panel asks for
    // it.
    p->enchantListContent = BuildEnchantRow("EnchantDeleteEnchant", box, {0, 100}, {700, 70}, 32, nullptr);
    Bound(p->enchantDisc, "EnchantDeleteDisc", box, {0, 0}, {860, 100}, 32, Color::White())->wrap = true;
    // The stone's picture comes from a table and so goes through the registry; without one the
    // image is not created at all.
    if (TablePictures* pictures = TablePictures::Of(hub)) {
        pictures->Add(Picture("EnchantDeleteStoneImage", box, {-80, -120}, {80, 80}),
                      [] { return workshop::SozaiSprite(enchant::REMOVAL_STONE); });
    }
    Bound(p->sozaiAmount, "EnchantDeleteSozaiAmount", box, {60, -120}, {200, 60}, 34, Color::White(), TextAnchor::MiddleLeft);
    // Only the button is stored here; the action to run is not given.
    p->nagaoshiButton = LongPress("EnchantDeleteButton", box, Home("外す"), {-190, -420}, {420, 110});
    OnClick(ButtonAt("EnchantDeleteCloseButton", box, Home("閉じる"), {270, -420}, {300, 110}, kNoColor, 40), p,
            [](EnchantDeletePanel& x) {
                workshop::Se(1);
                x.SelfClose();
            });
    p->gameObject()->SetActive(false);
    hub->enchantDeletePanel = p;
}

// ---- The workshop's menu and the drill list's detail view ----

void ExtendMenu(CommonCanvas* hub) {
    WorkshopMenuPanel* menu = hub->workshopMenuPanel.Get();
    // The menu belongs to the drill workshop and has to exist by now. If it does not, the error is
    // logged and the remaining enchant parts are still built.
    engine::Transform* boxT = menu ? menu->gameObject()->transform().Find("WorkshopMenuBox") : nullptr;
    if (!boxT) {
        spdlog::error("enchant workshop: the workshop menu is not built; its enchant buttons are left out");
        return;
    }
    GameObject* box = boxT->gameObject();
    // Sized for five buttons in place of the two it had: the rows run at 400, 250, 100, -50 and
    // -200, 150 apart, which leaves a gap of 20 between buttons 130 high.
    UiBuilder::Rect(box)->SetSize({860, 1300});
    // Moves a control by name and passes over names that are not there, so a changed menu loses
    // its arrangement but does not fail.
    auto move = [box](const char* name, float y) {
        if (auto* t = box->transform().Find(name)) UiBuilder::Rect(t->gameObject())->anchoredPosition = {0, y};
    };
    move("WorkshopMenuTitle", 560);
    move("WorkshopDrillListButton", 400);
    move("WorkshopCreateListButton", 250);
    move("WorkshopCloseButton", -520);
    // Turns a panel field of the hub into a click action. The field is read at the time of the
    // press, so it does not matter that the draw and purification panels could be replaced after
    // this point.
    auto open = [](auto field) {
        return [field](WorkshopMenuPanel&) {
            CommonCanvas* h = CommonCanvas::Instance();
            if (auto* panel = h ? (h->*field).Get() : nullptr) panel->PanelInit();
        };
    };
    OnClick(ButtonAt("WorkshopEnchantDrawButton", box, Home("エンチャントガチャ"), {0, 100}, {620, 130}, kActColor, 46), menu,
            open(&CommonCanvas::createEnchantPanel));
    // Written out instead of using open, because the list also needs SetNormalizedPos after it has
    // been initialised.
    OnClick(ButtonAt("WorkshopEnchantListButton", box, Home("エンチャント一覧"), {0, -50}, {620, 130}, kActColor, 46), menu,
            [](WorkshopMenuPanel&) {
                CommonCanvas* h = CommonCanvas::Instance();
                if (AddEnchantPanel* list = h ? h->addEnchantPanel.Get() : nullptr) {
                    list->PanelInit();
                    list->SetNormalizedPos();
                }
            });
    OnClick(ButtonAt("WorkshopKegareButton", box, Home("浄化"), {0, -200}, {620, 130}, kActColor, 46), menu,
            open(&CommonCanvas::kegarePanel));
}

void ExtendDrillPanel(CommonCanvas* hub) {
    // The drill list also has to be built first; without its detail area there is no parent for
    // the button.
    DrillPanel* dp = hub->drillPanel.Get();
    GameObject* statusBG = dp ? dp->drillStatusBG.Get() : nullptr;
    if (!statusBG) {
        spdlog::error("enchant workshop: the drill list is not built; its attach button is left out");
        return;
    }
    const char* const row[3] = {"DrillAwakenButton", "DrillRepairButton", "DrillTenkeButton"};
    for (int i = 0; i < 3; ++i) {
        if (auto* t = statusBG->transform().Find(row[i])) {
            auto* rt = UiBuilder::Rect(t->gameObject());
            // Makes room for a fourth button: the three existing ones go to -390, -130 and 130 and
            // the new one to 390. At 240 wide and 260 apart they keep a gap of 20.
            rt->anchoredPosition = {-390.0f + 260.0f * static_cast<float>(i), -330};
            rt->SetSize({240, 90});
        }
    }
    OnClick(ButtonAt("DrillEnchantOpenButton", statusBG, Home("付与"), {390, -330}, {240, 90}, kYesColor, 38), dp, [](DrillPanel&) {
        CommonCanvas* h = CommonCanvas::Instance();
        // PanelInit takes the drill from the list's current selection, so the press has nothing to
        // pass on.
        if (DrillEnchantPanel* p = h ? h->drillEnchantPanel.Get() : nullptr) p->PanelInit();
    });
}

}  // namespace

// ---- EnchantSceneData ----

EnchantSceneData EnchantSceneData::FromJsonText(const std::string& text, const std::string& source) {
    // Starts from the built-in values and overwrites them key by key, so a missing or refused key
    // keeps its default and does not affect the others.
    EnchantSceneData d;
    // The false turns exceptions off: broken text gives a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::warn("{}: not a JSON object; the built-in draw values are used", source);
        return d;
    }
    auto whole = [&](const char* key, int& out) {
        if (!j.contains(key)) return;
        // Read as 64 bits and range-checked before narrowing to int, so 5000000000 is refused
        // instead of wrapping. 0, 50.0 and "50" are refused too, the last two because they are not
        // integer values. The upper limit also keeps the price of a thousand draws, 100 * 1000000,
        // within an int.
        if (j[key].is_number_integer() && j[key].get<int64_t>() > 0 && j[key].get<int64_t>() <= 1000000) {
            out = j[key].get<int>();
        } else {
            spdlog::warn("{}: {} needs a whole number from 1 to 1000000; {} is used", source, key, out);
        }
    };
    whole("starMetalValue", d.starMetalValue);
    whole("tamatebakoValue", d.tamatebakoValue);
    if (j.contains("tamatebakoOpenSpd")) {
        const auto& v = j["tamatebakoOpenSpd"];
        // Whole numbers are accepted here as well, and 0 is valid: the boxes then open with no set
        // delay between them.
        if (v.is_number() && v.get<double>() >= 0.0 && v.get<double>() <= 5.0) {
            d.tamatebakoOpenSpd = v.get<float>();
        } else {
            spdlog::warn("{}: tamatebakoOpenSpd needs seconds from 0 to 5; {} is used", source, d.tamatebakoOpenSpd);
        }
    }
    if (j.contains("rank10Cover")) {
        if (j["rank10Cover"].is_string()) {
            // The name is not checked against the buttons here; BuildDrawPanel keeps its default
            // position for one it does not know.
            d.rank10Cover = j["rank10Cover"].get<std::string>();
        } else {
            spdlog::warn("{}: rank10Cover needs a control name", source);
        }
    }
    return d;
}

const EnchantSceneData& EnchantSceneData::Get() {
    // Loaded on the first call and kept for the life of the program, so later edits to the file
    // have no effect until a restart. With no file the defaults are used.
    static EnchantSceneData loaded = [] {
        const auto file = workshop::ReadSceneFile("enchant.json", "draw values");
        return file ? FromJsonText(file->second, file->first) : EnchantSceneData{};
    }();
    return loaded;
}

// ---- EnchantBuilder ----

void EnchantBuilder::RegisterPrefabs() {
    // Registers a function that builds one row of the enchant list; it runs for each instance and
    // receives the parent.
    engine::Prefabs::Register("AddEnchantContent", [](GameObject* parent) {
        engine::Button* b = UiBuilder::CreateButton("AddEnchantRow", parent, "", kRowColor, 10);
        GameObject* root = b->gameObject();
        // The button comes with a text child of its own, which is removed because the row brings
        // four separate texts.
        if (auto* t = root->transform().Find("Text")) engine::GameObject::Destroy(t->gameObject());
        UiBuilder::Rect(root)->SetSize({960, 150});
        auto* c = root->AddComponent<AddEnchantContent>();
        // Added before the texts so that it lies behind them, at 45 percent opacity to keep them
        // readable.
        c->rainbowBG = Backdrop("Rainbow", root, EnchantSprite("rainbow_bg"), Color{1, 1, 1, 0.45f});
        Bound(c->rankText, "Rank", root, {-330, 40}, {260, 50}, 30, kGold, TextAnchor::MiddleLeft);
        Bound(c->nameText, "Name", root, {-60, 40}, {520, 56}, 36, Color::White(), TextAnchor::MiddleLeft);
        Bound(c->amountText, "Amount", root, {270, 40}, {160, 56}, 36, Color::White(), TextAnchor::MiddleRight);
        Bound(c->disc, "Disc", root, {-60, -30}, {800, 60}, 28, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft);
        engine::Toggle* fab = UiBuilder::CreateToggle("Fab", root, "", {90, 90});
        Place(fab->gameObject(), {0.5f, 0.5f}, {420, 0}, {90, 90});
        // The toggle is placed on the row's right side, at 420, and has its own action, PressFab,
        // apart from the row's PressMyButton.
        BindToggle(c->fabToggle, fab, c, [](AddEnchantContent& x) { x.PressFab(); });
        CommonCanvasBuilder::BindInteractable(c->myButton, b);
        OnClick(b, c, [](AddEnchantContent& x) { x.PressMyButton(); });
        // The row is handed out hidden, so whoever instantiates it has to activate it.
        root->SetActive(false);
        return root;
    });
}

void EnchantBuilder::InstallSeams() {
    // Fills the hooks through which the drill creation panel uses the enchant list without
    // depending on it. The answer is -1 when there is no list, the same value that stands for
    // nothing picked.
    DrillCreatePanel::enchantSeam.currentEnchantNumber = [] {
        CommonCanvas* h = CommonCanvas::Instance();
        AddEnchantPanel* list = h ? h->addEnchantPanel.Get() : nullptr;
        return list ? list->currentEnchantNumber : -1;
    };
    DrillCreatePanel::enchantSeam.setCurrentEnchantNumber = [](int n) {
        CommonCanvas* h = CommonCanvas::Instance();
        if (AddEnchantPanel* list = h ? h->addEnchantPanel.Get() : nullptr) list->currentEnchantNumber = n;
    };
    // Initialises the list before setting its scroll position, in the same order as the workshop
    // menu button.
    DrillCreatePanel::enchantSeam.openEnchantList = [] {
        CommonCanvas* h = CommonCanvas::Instance();
        if (AddEnchantPanel* list = h ? h->addEnchantPanel.Get() : nullptr) {
            list->PanelInit();
            list->SetNormalizedPos();
        }
    };
    // Carries the drill's id and a slot number to the removal panel, so the status view holds no
    // pointer to it.
    DrillStatusUI::openEnchantDisc = [](int uniqueId, int slot) {
        CommonCanvas* h = CommonCanvas::Instance();
        if (EnchantDeletePanel* p = h ? h->enchantDeletePanel.Get() : nullptr) p->PanelInit(uniqueId, slot);
    };
}

// A null hub is ignored. Otherwise the hub must already hold the workshop menu and the drill list,
// or the buttons meant for them are left out.
void EnchantBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    // Comes first so that the row prefab is known before any panel that lists enchants can be
    // opened.
    RegisterPrefabs();
    // After the drill workshop's panels, so these stack over them.
    BuildAttachPanel(hub, panels);
    BuildDeletePanel(hub, panels);
    hub->drillEnchantResultPanel = BuildContentListPanel<DrillEnchantResultPanel>("DrillEnchantResultPanel", "結果", panels);
    hub->drillEnchantSozaiSelectPanel =
        BuildContentListPanel<DrillEnchantSozaiSelectPanel>("DrillEnchantSozaiSelectPanel", "素材選択", panels);
    BuildDrawPanel(hub, panels);
    // Built after the attach panel, so the list opened from there to pick an enchant appears on
    // top of it.
    BuildListPanel(hub, panels);
    ExtendMenu(hub);
    ExtendDrillPanel(hub);
    // The hooks look the panels up at each call, so they need the hub fields filled by the time
    // they are used, not at this point.
    InstallSeams();
}

}  // namespace game
