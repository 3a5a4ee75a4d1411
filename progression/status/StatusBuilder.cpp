/*
 * Builds the status menu, point allocation, accessory list and artifact list in code and connects
 * them to the hub. Each build function creates its panel's objects, adds the panel component,
 * fills its references, binds texts and taps, switches the panel off and stores it in the hub.
 * Build then orders the panels among their siblings and adds the menu bar button, which opens the
 * status menu through PanelInit. InstallHooks lets other code refresh or query the status menu
 * without holding a pointer to it.
 */
#include "progression/status/StatusBuilder.h"

#include <string>

#include "core/ui/HelpPages.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/TextFormat.h"
#include "core/ui/UiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/Workshop.h"
#include "progression/drill/WorkshopMenuPanel.h"
#include "progression/drill/WorkshopWidgets.h"
#include "progression/gear/AccessoryBox.h"
#include "progression/gear/AccessoryContent.h"
#include "progression/gear/AccessoryPanel.h"
#include "progression/status/AccePresetParent.h"
#include "progression/status/ArtifactContent.h"
#include "progression/status/ArtifactPanel.h"
#include "progression/status/BuffShowContent.h"
#include "progression/status/DrillOfStatusPanel.h"
#include "progression/status/FuriwakePanel.h"
#include "progression/status/FuriwakeStatusSet.h"
#include "progression/status/StatusPanel.h"
#include "progression/status/StatusSceneData.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using namespace uiparts;

namespace {

using namespace palette;  // the screens' colours
// Anchor points for Place: positions under kTop count from the middle of the top edge, so they
// have negative y, while kMid counts from the centre of the parent.
const Vector2 kTop{0.5f, 1};
const Vector2 kMid{0.5f, 0.5f};

// The order is the status number used as index into kisoStatusList. Both the status menu and the
// allocation rows take their labels from here, so a reordered entry would put a name beside
// another status's value.
const char* const kStatusKeys[8] = {"体力", "採掘力", "攻撃力", "攻撃速度", "移動速度", "防御力", "運", "釣り"};

std::string Home(const std::string& key) { return workshop::HomeText(key); }
engine::SpritePtr StatusSprite(const std::string& name) { return engine::SpriteLibrary::Load("Status/" + name); }

// Pictures let the pointer through, so one laid on a button doesn't swallow its tap. The position
// is relative to the parent's centre; callers that need another anchor call Place again
// afterwards.
engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, engine::SpritePtr sprite = nullptr,
                       Color color = Color::White()) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, color, std::move(sprite));
    img->raycastTarget = false;
    img->preserveAspect = true;
    Place(img->gameObject(), kMid, pos, size);
    return img;
}

// Makes a label and ties it to a component's text slot, the place the panel code writes to. The
// label is returned for callers that also change its colour.
engine::Text* Bound(TextSlot& slot, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize, Color color,
                    TextAnchor align = TextAnchor::MiddleCenter, Vector2 anchor = kMid) {
    engine::Text* t = Label(name, parent, anchor, pos, size, fontSize, color, align);
    CommonCanvasBuilder::BindText(slot, t);
    return t;
}

engine::ScrollView* List(const std::string& name, GameObject* panel, Vector2 pos, Vector2 size, Vector2 cell) {
    return workshop::widgets::GridList(name, panel, pos, size, cell);
}

// Nothing under obj takes the pointer (a picture laid in a tappable slot).
void NoPointer(GameObject* obj) {
    for (engine::Graphic* g : obj->GetComponents<engine::Graphic>()) g->raycastTarget = false;
    // Goes down through the children, since a graphic at any depth could still catch the tap.
    for (int i = 0; i < obj->transform().childCount(); ++i) NoPointer(obj->transform().GetChild(i)->gameObject());
}

// ---- The status menu ----

AccessoryBox* BuildBox(int i, GameObject* parent, Vector2 pos, int price) {
    const std::string n = std::to_string(i);
    engine::Button* b = ButtonAt("AccessoryBox" + n, parent, "", kTop, pos, {170, 170}, Color::White(), 10);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
        img->sprite = StatusSprite("box_frame");
        // Without the frame sprite the image would be a plain white square, so it takes the row
        // colour instead.
        if (!img->sprite) img->color = kRowColor;
    }
    auto* box = b->gameObject()->AddComponent<AccessoryBox>();
    box->image = Picture("AccessoryBoxImage" + n, b->gameObject(), {0, 6}, {120, 120});
    box->plusAmountLabel = Bound(box->plusAmountText, "AccessoryBoxPlus" + n, b->gameObject(), {20, -58}, {130, 40}, 30,
                                 Color::White(), TextAnchor::MiddleRight);
    // The same price is stored for the unlock and printed on the button below, so the two can't
    // differ.
    box->unlockValue = price;
    OnClick(b, box, [](AccessoryBox& x) { x.PressMyButton(); });
    // The unlock button lies over the box: a locked slot's box takes no tap.
    engine::Button* u = ButtonAt("AccessoryUnlockButton" + n, b->gameObject(), "", kMid, {0, 0}, {170, 170}, Color::White(), 10);
    if (auto* img = u->gameObject()->GetComponent<engine::Image>()) {
        img->sprite = StatusSprite("unlock_button");
        if (!img->sprite) img->color = Color{0.1f, 0.1f, 0.1f, 0.85f};
    }
    Label("AccessoryUnlockPrice" + n, u->gameObject(), kMid, {0, -52}, {170, 40}, 26, kGold)->text = Concat({FormatN0(price), " G"});
    OnClick(u, box, [](AccessoryBox& x) { x.UnlockButton(); });
    // The box keeps the object, not the button, so the whole cover with its price text can be
    // switched off at once.
    box->unlockButton = u->gameObject();
    return box;
}

// Lays out the status menu from top to bottom: header line, hero and drill pictures, status
// values, the two buttons, equip slots, accessory preset and running boosts. Positions are fixed
// offsets from the top edge, so moving one block means checking the blocks beneath it.
void BuildStatusPanel(CommonCanvas* hub, GameObject* panels) {
    const StatusSceneData& data = StatusSceneData::Get();
    GameObject* panel = Stretched("StatusPanel", panels);
    Dim("StatusPanelBG", panel, kPanelColor);
    auto* sp = panel->AddComponent<StatusPanel>();
    Bound(sp->rankText, "StatusRankText", panel, {-400, -60}, {220, 70}, 40, kGold, TextAnchor::MiddleLeft, kTop);
    Bound(sp->levelText, "StatusLevelText", panel, {-150, -60}, {240, 70}, 44, Color::White(), TextAnchor::MiddleLeft, kTop);
    OnClick(ButtonAt("StatusCloseButton", panel, Home("閉じる"), kTop, {400, -60}, {220, 90}, kNoColor, 38), sp,
            [](StatusPanel& p) { p.SelfClose(); });
    help::AddHelpButton("StatusHelp", help::Topic::Status, panel, panel, kTop, {225, -60});

    engine::Image* chara = Picture("StatusCharaImage", panel, {0, 0}, {200, 200});
    // Replaces the centred placement that Picture gave with one measured from the top edge.
    Place(chara->gameObject(), kTop, {-380, -250}, {200, 200});
    sp->charaImage = chara;
    engine::Image* held = Picture("StatusCurrentDrillImage", panel, {0, 0}, {110, 110});
    Place(held->gameObject(), kTop, {-380, -420}, {110, 110});
    sp->currentDrillImage = held;

    for (int k = 0; k < 8; ++k) {
        // Two columns, each a label and its value: -215..85 and 125..425.
        const float x = k < 4 ? -130.0f : 210.0f;
        // The first four statuses fill the left column and the rest the right. Status 5 has x =
        // 210 and y = -170 - 70 * 1 = -240.
        const float y = -170.0f - 70.0f * static_cast<float>(k % 4);
        Label("StatusLabel" + std::to_string(k), panel, kTop, {x, y}, {170, 56}, 30, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft)
            ->text = Home(kStatusKeys[k]);
        Bound(sp->statusTextList[static_cast<size_t>(k)], "StatusText" + std::to_string(k), panel, {x + 155, y}, {130, 56}, 34,
              Color::White(), TextAnchor::MiddleRight, kTop);
    }
    // Free points: the allocation opens from here; the attention effect lies behind.
    engine::Image* effect = Picture("StatusFuriwakeEffect", panel, {0, 0}, {300, 120}, StatusSprite("attention_effect"), kGold);
    // Larger than the button at the same spot, 380 by 160 against 260 by 84, so the effect shows
    // 60 to the left and right and 38 above and below.
    Place(effect->gameObject(), kTop, {-40, -480}, {380, 160});
    sp->furiwakeEffect = effect->gameObject();
    engine::Button* points = ButtonAt("StatusFuriwakeButton", panel, "", kTop, {-40, -480}, {260, 84}, kYesColor, 36);
    // Finds the text child by the button's name plus "Text", so renaming the button means changing
    // this string too. If it isn't found, the point text stays unbound and the build goes on.
    if (auto* t = points->gameObject()->transform().Find("StatusFuriwakeButtonText")) {
        CommonCanvasBuilder::BindText(sp->pointText, t->gameObject()->GetComponent<engine::Text>());
    }
    // Bound to the hub and looked up at the tap: the allocation panel is built after this one, so
    // its reference can't be taken here yet.
    OnClick(points, hub, [](CommonCanvas& h) {
        if (FuriwakePanel* f = h.furiwakePanel.Get()) f->PanelInit();
    });
    OnClick(ButtonAt("StatusArtifactButton", panel, Home("刻印"), kTop, {280, -480}, {260, 84}, kActColor, 36), hub,
            [](CommonCanvas& h) {
                if (ArtifactPanel* a = h.artifactPanel.Get()) {
                    a->PanelInit();
                    a->SetNormalizedPos();
                }
            });

    // The equip slots: tapping a slot takes its drill in hand, the button under it opens
    // the drill's details.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        engine::Button* slot = ButtonAt("StatusDrillSlot" + n, panel, "", kTop, {x, -680}, {230, 230}, Color{0.5f, 0.5f, 0.5f, 1}, 10);
        // The component sits on the slot button's own object, and bg is that button's image, which
        // SelectDrill turns red or grey.
        auto* row = slot->gameObject()->AddComponent<DrillOfStatusPanel>();
        row->bg = slot->gameObject()->GetComponent<engine::Image>();
        // If the prefab yields nothing, the slot is still built with an empty drillContent, which
        // ContentInit accepts.
        if (GameObject* cell = engine::Prefabs::Instantiate("DrillContent", slot->gameObject())) {
            cell->SetName("StatusDrillCell" + n);
            Place(cell, kMid, {0, 0}, {190, 190});
            if (auto* c = cell->GetComponent<DrillContent>()) row->drillContent = c;
            // The slot takes the tap (the cell's own button would act on the drill list).
            if (auto* b = cell->GetComponent<engine::Button>()) b->SetInteractable(false);
            // Turning the button off isn't enough, as the cell's graphics would still lie over the
            // slot and catch the pointer.
            NoPointer(cell);
        }
        engine::Button* disc = ButtonAt("StatusDrillDisc" + n, panel, Home("詳細"), kTop, {x, -835}, {200, 64}, kActColor, 30);
        row->discButton = disc->gameObject();
        // The lambda copies i, so each slot keeps its own number after the loop has moved on.
        OnClick(slot, sp, [i](StatusPanel& p) { p.SelectDrill(i); });
        OnClick(disc, sp, [i](StatusPanel& p) { p.OpenDrillStatus(i); });
        // Appended in slot order, so the position in drills equals the number passed to
        // SelectDrill and OpenDrillStatus.
        sp->drills.emplace_back(row);
    }

    // The accessory preset: its name, the preset buttons, the ten boxes.
    engine::InputField* name = UiBuilder::CreateInputField("AccePresetNameField", panel, Home("名前"), {480, 76});
    Place(name->gameObject(), kTop, {-200, -940}, {480, 76});
    name->characterLimit = workshop::NICKNAME_MAX_CHARS;
    // The name is typed by the player; with rich text off, tags in it show as plain characters
    // instead of styling the field.
    if (auto* t = name->textComponent.Get()) t->richText = false;
    sp->acceNameField = name;
    {
        // The listener holds a Ref and checks it when editing ends, so it does nothing once the
        // panel is gone.
        engine::Ref<StatusPanel> ref(sp);
        name->onEndEdit.AddListener([ref](const std::string&) {
            if (StatusPanel* p = ref.Get()) p->ChangeAccePresetName();
        });
    }
    // The caption counts from 1 and the handler from 0: the button showing 2 sits at x = 230 and
    // calls PressPresetButton(1).
    for (int i = 0; i < data.presetCount; ++i) {
        engine::Button* p = ButtonAt("StatusPresetButton" + std::to_string(i), panel, std::to_string(i + 1), kTop, {130.0f + 100.0f * static_cast<float>(i), -940}, {84, 70}, Color::White(), 34);
        if (auto* t = p->gameObject()->transform().Find("StatusPresetButton" + std::to_string(i) + "Text")) {
            // Dark text, because these buttons are white.
            t->gameObject()->GetComponent<engine::Text>()->color = Color::FromRGBA32(40, 32, 26);
        }
        OnClick(p, sp, [i](StatusPanel& s) { s.PressPresetButton(i); });
        // The images are kept in preset order, so index i in the list belongs to preset i.
        sp->presetButtons.emplace_back(p->gameObject()->GetComponent<engine::Image>());
    }
    for (int i = 0; i < 10; ++i) {
        // Two rows of five. Box 7 falls in the second row at x = -400 + 200 * 2 = 0 and y = -1270.
        const Vector2 pos{-400.0f + 200.0f * static_cast<float>(i % 5), i < 5 ? -1080.0f : -1270.0f};
        sp->accessoryBoxList.emplace_back(BuildBox(i, panel, pos, data.slotPrices[static_cast<size_t>(i)]));
    }

    // The running boosts (item kinds 10 to 13).
    for (int k = 10; k <= 13; ++k) {
        // The kind number picks the sprite, the position and the component's itemName, so the icon
        // always matches the boost it stands for. Kind 12 uses buff_12 at x = -300 + 120 * 2 =
        // -60.
        engine::Image* m = Picture("BuffShow" + std::to_string(k), panel, {0, 0}, {90, 90}, StatusSprite("buff_" + std::to_string(k)));
        Place(m->gameObject(), kTop, {-300.0f + 120.0f * static_cast<float>(k - 10), -1440}, {90, 90});
        auto* b = m->gameObject()->AddComponent<BuffShowContent>();
        b->itemName = k;
        sp->buffContentList.emplace_back(b);
    }
    panel->SetActive(false);
    hub->statusPanel = sp;
}

// ---- Status point allocation ----

void BuildFuriwakePanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("FuriwakePanel", panels);
    Dim("FuriwakePanelDim", panel, kDim);
    engine::Image* box = UiBuilder::CreateImage("FuriwakeBox", panel, kAreaColor);
    Place(box->gameObject(), kMid, {0, 0}, {1020, 1500});
    GameObject* b = box->gameObject();
    auto* fp = panel->AddComponent<FuriwakePanel>();
    Label("FuriwakeTitle", b, kMid, {-250, 670}, {460, 80}, 48, kGold)->text = Home("振分");
    Bound(fp->enablefuriwakePointText, "FuriwakePointText", b, {250, 670}, {300, 80}, 48, Color::White(), TextAnchor::MiddleRight);
    engine::Image* chara = Picture("FuriwakeCharaImage", b, {-400, 560}, {130, 130});
    fp->charaImage = chara;
    Bound(fp->pointDisc, "FuriwakePointDisc", b, {80, 560}, {760, 60}, 26, Color{1, 1, 1, 0.7f});
    fp->pointDisc.Set(Home("ポイントを振り分けてください"));
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k);
        // Rows run down in steps of 105, from 440 for row 0 to 440 - 735 = -295 for row 7, which
        // leaves room for the controls at -480.
        const float y = 440.0f - 105.0f * static_cast<float>(k);
        GameObject* rowObj = UiBuilder::CreateRect("FuriwakeRow" + n, b);
        Place(rowObj, kMid, {0, y}, {960, 96});
        auto* row = rowObj->AddComponent<FuriwakeStatusSet>();
        // The row reads the remaining points and the step through this reference. Without it the
        // remainder counts as 0 and plus would never be enabled.
        row->panel = fp;
        Label("FuriwakeLabel" + n, rowObj, kMid, {-360, 0}, {220, 70}, 32, Color{1, 1, 1, 0.8f}, TextAnchor::MiddleLeft)->text = Home(kStatusKeys[k]);
        // The label is kept beside the text slot because SetColor has to reach the text itself for
        // the rainbow.
        row->totalPointLabel = Bound(row->totalPointText, "FuriwakeTotal" + n, rowObj, {-110, 0}, {180, 70}, 36, Color::White(), TextAnchor::MiddleRight);
        Bound(row->addPointText, "FuriwakeAdd" + n, rowObj, {60, 0}, {140, 70}, 32, kGold, TextAnchor::MiddleLeft);
        engine::Button* minus = ButtonAt("FuriwakeMinus" + n, rowObj, "-", kMid, {240, 0}, {110, 80}, kNoColor, 44);
        engine::Button* plus = ButtonAt("FuriwakePlus" + n, rowObj, "+", kMid, {390, 0}, {110, 80}, kYesColor, 44);
        row->backButton = minus;
        row->addButton = plus;
        OnClick(minus, row, [](FuriwakeStatusSet& r) { r.PressBackButton(); });
        OnClick(plus, row, [](FuriwakeStatusSet& r) { r.PressAddButton(); });
        // Minus goes first, then plus. The click handlers above serve a single tap; repeats come
        // from the row's Update after its waiting time, so a short tap isn't doubled.
        uiparts::BindHoldToRepeat(minus, plus, row);
        // PanelInit numbers the rows by their place in this list, so they must be appended in the
        // order of kStatusKeys.
        fp->furiwakeStatusSetList.emplace_back(row);
    }
    engine::Button* step = ButtonAt("FuriwakeBairitu", b, "", kMid, {-360, -480}, {200, 80}, kNoColor, 36);
    auto* m = step->gameObject()->AddComponent<BairituButton>();
    m->selectedType = BairituButton::BairituType::StatusPoint;
    // The steps the multiplier can take come from the scene data. FuriwakePanel::Step reads the
    // current one and raises anything below 1 to 1.
    m->bairituRateList = StatusSceneData::Get().furiwakeSteps;
    if (auto* t = step->gameObject()->transform().Find("FuriwakeBairituText")) {
        CommonCanvasBuilder::BindText(m->amountText, t->gameObject()->GetComponent<engine::Text>());
    }
    OnClick(step, m, [](BairituButton& x) {
        workshop::Se(3);
        x.ChangeBairitu();
    });
    fp->bairituButton = m;
    engine::Button* reset = ButtonAt("FuriwakeSuteriseButton", b, Home("リセット"), kMid, {300, -480}, {300, 80}, kActColor, 32);
    // A child of the reset button, so the count disappears with it when UpdateSuterise finds no
    // item held.
    Bound(fp->suteriseAmountText, "FuriwakeSuteriseAmount", reset->gameObject(), {110, -50}, {100, 40}, 26, Color::White(), TextAnchor::MiddleRight);
    OnClick(reset, fp, [](FuriwakePanel& p) { p.PressSuterise(); });
    fp->suteriseButton = reset->gameObject();
    // Cancel drops the staged points and leaves the panel open. Close below hides it without
    // touching them; the next PanelInit clears them through the rows' ContentInit.
    OnClick(ButtonAt("FuriwakeCancelButton", b, Home("キャンセル"), kMid, {-320, -620}, {280, 96}, kNoColor, 36), fp,
            [](FuriwakePanel& p) { p.FuriwakeCansel(); });
    OnClick(ButtonAt("FuriwakeDecideButton", b, Home("決定"), kMid, {0, -620}, {280, 96}, kYesColor, 36), fp,
            [](FuriwakePanel& p) { p.DecideButton(); });
    OnClick(ButtonAt("FuriwakeCloseButton", b, Home("閉じる"), kMid, {320, -620}, {280, 96}, kNoColor, 36), fp,
            [](FuriwakePanel& p) { p.SelfClose(); });
    panel->SetActive(false);
    hub->furiwakePanel = fp;
}

// ---- The accessory list ----

void BuildAccessoryPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("AccessoryPanel", panels);
    Dim("AccessoryPanelBG", panel, kPanelColor);
    auto* ap = panel->AddComponent<AccessoryPanel>();
    Label("AccessoryPanelTitle", panel, kTop, {-250, -60}, {500, 90}, 52, kGold, TextAnchor::MiddleLeft)->text = Home("アクセサリー");
    OnClick(ButtonAt("AccessoryPanelCloseButton", panel, Home("閉じる"), kTop, {400, -60}, {220, 90}, kNoColor, 38), ap,
            [](AccessoryPanel& p) { p.SelfClose(); });
    // The cell size equals the 1000 by 170 that BuildAccessoryRow gives its root; change both
    // together.
    engine::ScrollView* scroll = List("AccessoryList", panel, {0, -930}, {1040, 1640}, {1000, 170});
    ap->contentParent = scroll->content;
    ap->scrollRect = scroll;
    panel->SetActive(false);
    hub->accessoryPanel = ap;
}

// ---- Artifacts ----

ArtifactContent* BuildArtifactRow(int n, GameObject* parent, const ArtifactRow& data) {
    const std::string s = std::to_string(n);
    engine::Image* root = UiBuilder::CreateImage("Artifact" + s, parent, kRowColor);
    UiBuilder::Rect(root->gameObject())->SetSize({1000, 160});
    GameObject* r = root->gameObject();
    auto* c = r->AddComponent<ArtifactContent>();
    c->saveNumber = n;
    c->kokuinName = data.kokuinName;
    c->kokuinName_en = data.kokuinName_en;
    c->hideTitle = data.hideTitle;
    c->hideTitle_en = data.hideTitle_en;
    c->kisoValue = data.kisoValue;
    c->MaxLevel = data.MaxLevel;
    c->isToggleDisable = data.isToggleDisable;
    Bound(c->kokuinNameText, "ArtifactName" + s, r, {-150, 36}, {660, 60}, 32, kGold, TextAnchor::MiddleLeft);
    Bound(c->levelText, "ArtifactLevel" + s, r, {-330, -36}, {300, 56}, 30, Color::White(), TextAnchor::MiddleLeft);
    engine::Button* buy = ButtonAt("ArtifactBuy" + s, r, "", kMid, {80, -36}, {360, 64}, kYesColor, 28);
    // The row number stands in the middle of the name, before "Text", because the suffix is added
    // to the full button name.
    if (auto* t = buy->gameObject()->transform().Find("ArtifactBuy" + s + "Text")) {
        CommonCanvasBuilder::BindText(c->valueText, t->gameObject()->GetComponent<engine::Text>());
    }
    OnClick(buy, c, [](ArtifactContent& x) { x.PressMyButton(); });
    c->myButton = buy;
    engine::Toggle* toggle = UiBuilder::CreateToggle("ArtifactToggle" + s, r, "", {180, 70});
    Place(toggle->gameObject(), kMid, {390, 0}, {180, 70});
    // The toggle's caption is a child called "Label", unlike the button texts. It is coloured and
    // bound only when both the child and its text exist.
    if (auto* l = toggle->gameObject()->transform().Find("Label")) {
        if (auto* t = l->gameObject()->GetComponent<engine::Text>()) {
            t->color = Color::White();
            CommonCanvasBuilder::BindText(c->toggleText, t);
        }
    }
    {
        engine::Ref<ArtifactContent> ref(c);
        toggle->onValueChanged.AddListener([ref](bool) {
            // The new value is not passed on; ChangeToggle is called without it, through a Ref
            // that may have gone empty.
            if (ArtifactContent* x = ref.Get()) x->ChangeToggle();
        });
    }
    c->toggle = toggle;
    // The cover lies over the row while it is locked; its open button over the cover.
    engine::Image* cover = UiBuilder::CreateImage("ArtifactCover" + s, r, Color::White(), StatusSprite("artifact_cover"));
    UiBuilder::Rect(cover->gameObject())->Stretch();
    // Without its sprite the cover would be a white sheet, so it gets a dark opaque colour that
    // still hides the row.
    if (!cover->sprite) cover->color = Color::FromRGBA32(30, 30, 40);
    Bound(c->hideTitleText, "ArtifactHideTitle" + s, cover->gameObject(), {-60, 0}, {600, 70}, 34, Color{1, 1, 1, 0.85f}, TextAnchor::MiddleLeft);
    engine::Button* open = ButtonAt("ArtifactOpen" + s, cover->gameObject(), Home("解放"), kMid, {350, 0}, {220, 80}, kActColor, 32);
    OnClick(open, c, [](ArtifactContent& x) { x.PressOpenButton(); });
    // Starts hidden, and as a child of the cover it also vanishes whenever the cover is switched
    // off.
    open->gameObject()->SetActive(false);
    c->openButton = open->gameObject();
    c->hideImageObject = cover->gameObject();
    return c;
}

void BuildArtifactPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("ArtifactPanel", panels);
    Dim("ArtifactPanelBG", panel, kPanelColor);
    auto* ap = panel->AddComponent<ArtifactPanel>();
    Label("ArtifactPanelTitle", panel, kTop, {-250, -60}, {500, 90}, 52, kGold, TextAnchor::MiddleLeft)->text = Home("刻印");
    OnClick(ButtonAt("ArtifactCloseButton", panel, Home("閉じる"), kTop, {400, -60}, {220, 90}, kNoColor, 38), ap,
            [](ArtifactPanel& p) { p.SelfClose(); });
    engine::ScrollView* scroll = List("ArtifactList", panel, {0, -930}, {1040, 1640}, {1000, 160});
    ap->contentParent = scroll->content;
    ap->scrollRect = scroll;
    const StatusSceneData& data = StatusSceneData::Get();
    // These rows are built once, here, not from a prefab. The loop index ties together the list
    // position, the saveNumber and the entry in data.artifacts, so the order must stay the same in
    // all three.
    for (int n = 0; n < artifact::COUNT; ++n) {
        ap->contentList.emplace_back(BuildArtifactRow(n, scroll->content->gameObject(), data.artifacts[static_cast<size_t>(n)]));
    }
    panel->SetActive(false);
    hub->artifactPanel = ap;
}

// The template of a row in the accessory list: picture, name, plus amount, description and a dark
// cover for the selected state.
AccessoryContent* BuildAccessoryRow(GameObject* parent) {
    engine::Button* b = UiBuilder::CreateButton("AccessoryContent", parent, "", Color::White(), 10);
    GameObject* root = b->gameObject();
    // The caption CreateButton adds is not needed, since the row has its own labels, so it is
    // removed.
    if (auto* t = root->transform().Find("Text")) engine::GameObject::Destroy(t->gameObject());
    UiBuilder::Rect(root)->SetSize({1000, 170});
    auto* c = root->AddComponent<AccessoryContent>();
    c->bg = root->GetComponent<engine::Image>();
    c->myButton = b;
    c->accessoryImage = Picture("Image", root, {-420, 0}, {130, 130});
    Bound(c->nameText, "Name", root, {-80, 45}, {520, 56}, 36, kGold, TextAnchor::MiddleLeft);
    c->plusAmountLabel = Bound(c->plusAmountText, "Plus", root, {330, 45}, {260, 56}, 32, Color::White(), TextAnchor::MiddleRight);
    Bound(c->disc, "Disc", root, {40, -30}, {760, 80}, 26, Color::White(), TextAnchor::MiddleLeft);
    engine::Image* cover = UiBuilder::CreateImage("Selected", root, Color{0, 0, 0, 0.55f});
    // The cover spans the row, so it has to let the pointer through or a selected row could no
    // longer be tapped.
    cover->raycastTarget = false;
    UiBuilder::Rect(cover->gameObject())->Stretch();
    cover->gameObject()->SetActive(false);
    c->selectedBG = cover->gameObject();
    OnClick(b, c, [](AccessoryContent& x) { x.PressMyButton(); });
    // The row is handed over switched off; whoever instantiates it has to activate it.
    root->SetActive(false);
    return c;
}

// The status button on the hub's menu bar (built with the workshop).
void AddMenuButton(CommonCanvas* hub) {
    engine::Button* open = MenuBarButton(hub, "MenuBarStatusButton", Home("ステータス"), MenuSlot::Status, kActColor);
    // When there is no button to bind, the menu simply gets no entry.
    if (!open) return;
    OnClick(open, hub, [](CommonCanvas& h) {
        if (StatusPanel* s = h.statusPanel.Get()) s->PanelInit();
    });
}

}  // namespace

void StatusBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("AccessoryContent", [](GameObject* parent) { return BuildAccessoryRow(parent)->gameObject(); });
}

// The four panels must exist before the ordering step, which follows the hub references they have
// just filled. A null hub builds nothing.
void StatusBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    BuildStatusPanel(hub, panels);
    BuildFuriwakePanel(hub, panels);
    BuildAccessoryPanel(hub, panels);
    BuildArtifactPanel(hub, panels);
    // Beneath the workshop's panels: the drill details open over the menu.
    if (WorkshopMenuPanel* w = hub->workshopMenuPanel.Get()) {
        const int at = w->gameObject()->transform().GetSiblingIndex();
        // Each panel is put where the workshop menu stood and pushes it one place up. With the
        // menu at 5 and the new panels after it, they end at 5, 6, 7 and 8 and the menu at 9. The
        // list order counts too: allocation, accessories and artifacts come after the status menu
        // and so are drawn over it.
        int k = at;
        for (GameObject* g : {hub->statusPanel->gameObject(), hub->furiwakePanel->gameObject(), hub->accessoryPanel->gameObject(),
                              hub->artifactPanel->gameObject()}) {
            g->transform().SetSiblingIndex(k++);
        }
    }
    AddMenuButton(hub);
    // The header's preset bar.
    HeaderPanel* header = hub->headerPanel.Get();
    // A missing header or bar leaves accePresetParent unset, and the accePresetParentInit function
    // then does nothing.
    if (auto* bar = header ? header->gameObject()->transform().Find("HeaderBar/AccePresetParent") : nullptr) {
        hub->accePresetParent = bar->gameObject()->AddComponent<AccePresetParent>();
    }
}

// The functions capture nothing and look the hub up at each call, so they may be installed before
// Build and do nothing while there is no hub or panel. Committing or resetting points reaches the
// status menu through updateStatusPanel.
void StatusBuilder::InstallHooks() {
    FrameHooks::updateStatusPanel = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (StatusPanel* s = hub ? hub->statusPanel.Get() : nullptr) s->UpdateStatus();
    };
    FrameHooks::accePresetParentInit = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (AccePresetParent* p = hub ? hub->accePresetParent.Get() : nullptr) p->ParentInit();
    };
    workshop::Hooks::statusPanelOpen = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        StatusPanel* s = hub ? hub->statusPanel.Get() : nullptr;
        // Reports closed when the hub or the panel doesn't exist.
        return s && s->isOpen();
    };
}

// Shares the palette's row and selection colours with code that reads them from ResourcesMaster.
// It has no effect if that instance doesn't exist yet, so it must be called after it is created.
void StatusBuilder::InstallColors() {
    if (ResourcesMaster* rm = ResourcesMaster::Instance()) {
        rm->defaultColor = kRowColor;
        rm->selectColor = kSelectColor;
    }
}

}  // namespace game
