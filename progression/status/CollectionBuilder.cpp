/*
 * Builds the collection screens and the buttons that open them. Boss rows are registered as a
 * template that BossPanel instantiates at each opening, while equipment rows are made once, here,
 * from the scene data. The panels are stored in the hub, where the button handlers look them up
 * when pressed.
 */
#include "progression/status/CollectionBuilder.h"

#include <string>

#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "progression/status/BossContent.h"
#include "progression/status/BossPanel.h"
#include "progression/status/CollectionList.h"
#include "progression/status/CollectionSceneData.h"
#include "progression/status/CollectionWidgets.h"
#include "progression/status/SoubiPanel.h"
#include "progression/status/SozaiContent.h"
#include "progression/status/SozaiDiscPanel.h"
#include "progression/status/SozaiPanel.h"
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

// The template behind each boss row. It starts inactive, and BossContent::ContentInit shows it
// once it is filled. Keep the controls directly under the root: MakeRow prefixes the names of
// direct children, and deeper ones would share a name between rows.
GameObject* BuildBossRow(GameObject* parent) {
    engine::Image* bg = UiBuilder::CreateImage("BossContent", parent, kRowColor);
    GameObject* root = bg->gameObject();
    UiBuilder::Rect(root)->SetSize({1000, 230});
    auto* c = root->AddComponent<BossContent>();
    c->bossImage = Picture("Image", root, {-400, 0}, {170, 170});
    Bound(c->nameText, "Name", root, {-60, 70}, {480, 56}, 36, kGold, TextAnchor::MiddleLeft);
    Bound(c->amountText, "Amount", root, {-60, 15}, {480, 50}, 32, Color::White(), TextAnchor::MiddleLeft);
    Bound(c->discText, "Disc", root, {-60, -50}, {480, 60}, 30, Color::White(), TextAnchor::MiddleLeft);
    Bound(c->rateText, "Rate", root, {330, 40}, {280, 110}, 28, Color::White());
    engine::Ref<BossContent> ref(c);
    // The handler holds a Ref and tests it, so a change arriving without a live row is ignored.
    c->toggle = Switch("Toggle", root, Home("効果"), {330, -65}, {260, 64}, [ref] {
        if (BossContent* b = ref.Get()) b->PressToggle();
    });
    root->SetActive(false);
    return root;
}

// Serves both as the registered material template and, called directly, as the equipment row, so a
// change here shows in both lists. The whole cell is the button that opens the detail.
GameObject* BuildSozaiRow(GameObject* parent) {
    engine::Button* b = RowButton("SozaiContent", parent, {180, 220});
    GameObject* root = b->gameObject();
    auto* c = root->AddComponent<SozaiContent>();
    c->sozaiImage = Picture("Image", root, {0, 25}, {130, 130});
    Bound(c->amountText, "Amount", root, {0, -80}, {170, 50}, 30, Color::White());
    OnClick(b, c, [](SozaiContent& x) { x.OpenItemDiscButton(); });
    root->SetActive(false);
    return root;
}

void BuildBossPanel(CommonCanvas* hub, GameObject* panels) {
    // The cell size repeats the size set in BuildBossRow; change both together.
    auto* p = BuildListPanel<BossPanel>("BossPanel", panels, Home("ボス一覧"), {1000, 230}, 1);
    hub->bossPanel = p;
}

void BuildSozaiPanel(CommonCanvas* hub, GameObject* panels) {
    // Five columns of cells the size of BuildSozaiRow's root.
    auto* p = BuildListPanel<SozaiPanel>("SozaiPanel", panels, Home("素材一覧"), {180, 220}, 5);
    hub->sozaiPanel = p;
}

// The rows follow the order of soubiRows and are fixed from here on: each gets its material number
// now, and the panel finds it in contentList. They stay hidden as BuildSozaiRow leaves them.
void BuildSoubiPanel(CommonCanvas* hub, GameObject* panels) {
    auto* p = BuildListPanel<SoubiPanel>("SoubiPanel", panels, Home("装備一覧"), {180, 220}, 5);
    for (int n : CollectionSceneData::Get().soubiRows) {
        GameObject* row = BuildSozaiRow(p->contentParent->gameObject());
        // Material 53 becomes SoubiContent53. Naming comes after the row is built, since the
        // children must exist to get the prefix. A number listed twice would give two rows the
        // same name.
        NameRow(row, "SoubiContent" + std::to_string(n));
        auto* c = row->GetComponent<SozaiContent>();
        c->saveNumber = n;
        p->contentList.emplace_back(c);
    }
    hub->soubiPanel = p;
}

// One detail panel shared by the materials: it is built with empty texts and no picture, to be
// filled when opened.
void BuildSozaiDiscPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("SozaiDiscPanel", panels);
    GameObject* b = DetailBox("SozaiDisc", panel);
    auto* p = panel->AddComponent<SozaiDiscPanel>();
    p->sozaiImage = Picture("SozaiDiscImage", b, {0, 300}, {220, 220});
    Bound(p->sozaiName, "SozaiDiscName", b, {0, 150}, {820, 70}, 44, kGold);
    Bound(p->sozaiAmount, "SozaiDiscAmount", b, {0, 80}, {820, 56}, 36, Color::White());
    Bound(p->sozaiDisc, "SozaiDiscText", b, {0, -40}, {820, 160}, 30, Color::White());
    engine::Ref<SozaiDiscPanel> ref(p);
    p->sozaiToggle = Switch("SozaiDiscToggle", b, Home("通知"), {-220, -230}, {320, 70}, [ref] {
        if (SozaiDiscPanel* d = ref.Get()) d->ChangeToggle();
    });
    OnClick(ButtonAt("SozaiDiscPutButton", b, Home("設置"), kMid, {220, -230}, {300, 90}, kYesColor, 38), p,
            [](SozaiDiscPanel& d) { d.SozaiPut(); });
    DetailClose("SozaiDisc", b, p);
    // BuildListPanel hides its panel itself; this one is put together by hand and has to be hidden
    // here.
    panel->SetActive(false);
    hub->sozaiDiscPanel = p;
}

// The material button on the hub's menu bar; the boss and equipment buttons on the
// status menu.
void AddButtons(CommonCanvas* hub) {
    // A null button means that the menu bar offers no place for it; the list then has no opener,
    // but the rest is still built.
    if (engine::Button* open = MenuBarButton(hub, "MenuBarSozaiButton", Home("素材一覧"), MenuSlot::Materials, kActColor)) {
        OnClick(open, hub, [](CommonCanvas& h) {
            if (SozaiPanel* s = h.sozaiPanel.Get()) {
                // The rows come first, then the scroll to the top; the other way round, the
                // position would be set on the previous content. The boss and equipment buttons
                // keep the same order.
                s->PanelInit();
                s->SetNormalizedPos();
            }
        });
    }
    StatusPanel* status = hub->statusPanel.Get();
    // Without a status menu the boss and equipment lists exist but have no button.
    if (!status) return;
    GameObject* menu = status->gameObject();
    OnClick(ButtonAt("StatusBossButton", menu, Home("ボス一覧"), kTop, {-390, -1580}, {240, 90}, kActColor, 34), hub,
            [](CommonCanvas& h) {
                if (BossPanel* b = h.bossPanel.Get()) {
                    b->PanelInit();
                    b->SetNormalizedPos();
                }
            });
    OnClick(ButtonAt("StatusSoubiButton", menu, Home("装備一覧"), kTop, {130, -1580}, {240, 90}, kActColor, 34), hub,
            [](CommonCanvas& h) {
                if (SoubiPanel* s = h.soubiPanel.Get()) {
                    s->PanelInit();
                    s->SetNormalizedPos();
                }
            });
}

}  // namespace

// The names are the keys that MakeRow looks up. "BossContent" must equal BossPanel::contentPrefab,
// or MakeRow returns nullptr and the boss list stays empty.
void CollectionBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("BossContent", [](GameObject* parent) { return BuildBossRow(parent); });
    engine::Prefabs::Register("SozaiContent", [](GameObject* parent) { return BuildSozaiRow(parent); });
}

// The detail is created after the lists under the same parent, so it lies over the material list
// it is opened from. AddButtons needs the status menu to be on the hub already.
void CollectionBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    BuildBossPanel(hub, panels);
    BuildSoubiPanel(hub, panels);
    BuildSozaiPanel(hub, panels);
    BuildSozaiDiscPanel(hub, panels);
    AddButtons(hub);
}

}  // namespace game
