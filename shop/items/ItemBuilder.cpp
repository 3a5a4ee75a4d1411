/*
 * Lays out the item screens under the hub's panel parent and wires their buttons. Build registers
 * the row templates, makes both lists through ListPanel, then the confirmation, the reveal panel,
 * the runner and the menu button. Each panel starts inactive and is stored in a hub field. The
 * buttons that open a list look its panel up there when clicked, so the order of building does not
 * matter to them.
 */
#include "shop/items/ItemBuilder.h"

#include <string>

#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/UiParts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "shop/items/GachaEffectPanel.h"
#include "shop/items/ItemConfirmPanel.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ItemPanel.h"
#include "shop/items/ItemRunner.h"
#include "shop/items/RareItemContent.h"
#include "shop/items/RareItemPanel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using namespace uiparts;

namespace {

using namespace palette;  // the screens' colours
const Vector2 kTop{0.5f, 1};
const Vector2 kMid{0.5f, 0.5f};
// Used both for the row's own rect and for the grid's cell, so the two agree.
const Vector2 kRowSize{1000, 170};

// A centred picture that keeps its proportions and takes no touches, so they reach whatever lies
// under it.
engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, Color::White());
    img->raycastTarget = false;
    img->preserveAspect = true;
    Place(img->gameObject(), kMid, pos, size);
    return img;
}

void Bound(TextSlot& slot, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize, Color color,
           TextAnchor align = TextAnchor::MiddleLeft) {
    // Creates the label and ties it to the slot in one step; the row's code later writes its text
    // through that slot.
    CommonCanvasBuilder::BindText(slot, Label(name, parent, kMid, pos, size, fontSize, color, align));
}

// A scrolled one-column list under the title bar; its container fits its rows.
engine::ScrollView* List(const std::string& name, GameObject* panel) {
    const Vector2 size{1040, 1420};
    engine::ScrollView* scroll = UiBuilder::CreateScrollView(name, panel, size);
    // The offset runs from the top edge to the list's centre: -150 - 1420 / 2 = -860. That puts
    // the list's upper edge at 150, below the title and buttons, which are centred at 75 and 90
    // high and so end at 120.
    Place(scroll->gameObject(), kTop, {0, -150 - size.y / 2}, size);
    GameObject* content = scroll->content->gameObject();
    content->SetName(name + "Content");
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = kRowSize;
    grid->spacing = {0, 14};
    // The side padding fills the list's width exactly: 20 + 1000 + 20 = 1040. A wider row or list
    // needs these numbers changed together.
    grid->padding = {20, 20, 10, 10};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->fitHeight = true;
    return scroll;
}

// The row's picture, name, description and count; the item row adds its button.
template <class Row>
Row* RowBase(const std::string& prefix, GameObject* parent) {
    engine::Image* bg = UiBuilder::CreateImage(prefix, parent, kRowColor);
    UiBuilder::Rect(bg->gameObject())->sizeDelta = kRowSize;
    GameObject* root = bg->gameObject();
    // Row can be any component with itemImage, nameText, disc and amountText; ItemContent and
    // RareItemContent are both built this way.
    auto* row = root->AddComponent<Row>();
    row->itemImage = Picture(prefix + "Image", root, {-420, 0}, {130, 130});
    Bound(row->nameText, prefix + "Name", root, {-90, 45}, {520, 56}, 38, Color::White());
    Bound(row->disc, prefix + "Disc", root, {-90, -25}, {520, 80}, 28, Color{1, 1, 1, 0.75f});
    Bound(row->amountText, prefix + "Amount", root, {280, 45}, {180, 56}, 36, kGold, TextAnchor::MiddleRight);
    // A new row starts inactive, so its blank texts stay out of sight until it is filled and
    // switched on.
    root->SetActive(false);
    return row;
}

// Adds the use button and the cover to the shared row, and hands both to the component, which
// switches them with the held count.
ItemContent* BuildItemRow(GameObject* parent) {
    ItemContent* row = RowBase<ItemContent>("ItemContent", parent);
    GameObject* root = row->gameObject();
    engine::Button* use = ButtonAt("ItemUseButton", root, Home("使う"), kMid, {400, -20}, {160, 90}, kYesColor, 36);
    row->useButton = use;
    OnClick(use, row, [](ItemContent& c) { c.UseButton(); });
    // Over the row while none is held (the button under it is disabled then).
    engine::Image* cover = UiBuilder::CreateImage("ItemNoHave", root, Color{0, 0, 0, 0.55f});
    // The cover takes no touches itself; it only darkens the row.
    cover->raycastTarget = false;
    UiBuilder::Rect(cover->gameObject())->Stretch();
    cover->gameObject()->SetActive(false);
    row->noHaveImage = cover->gameObject();
    return row;
}

// The shared frame of both lists. The name prefixes every control: "ItemPanel" gives
// ItemPanelTitle, ItemPanelCloseButton, ItemPanelList and ItemPanelListContent. P must offer
// scrollRect, contentParent and SelfClose.
template <class P>
P* ListPanel(const std::string& name, const std::string& titleKey, GameObject* panels) {
    GameObject* panel = Stretched(name, panels);
    Dim(name + "BG", panel, kPanelColor);
    auto* p = panel->AddComponent<P>();
    Label(name + "Title", panel, kTop, {-300, -75}, {400, 90}, 52, kGold, TextAnchor::MiddleLeft)->text = Home(titleKey);
    OnClick(ButtonAt(name + "CloseButton", panel, Home("閉じる"), kTop, {400, -75}, {220, 90}, kNoColor, 38), p,
            [](P& x) { x.SelfClose(); });
    engine::ScrollView* scroll = List(name + "List", panel);
    p->scrollRect = scroll;
    p->contentParent = scroll->content->gameObject();
    panel->SetActive(false);
    return p;
}

// Only the frame is laid out here; the picture, name, description and count stay blank until the
// panel is opened for a row. The two buttons, 340 wide and centred at -200 and 200, leave a gap of
// 60 between them.
void BuildConfirmPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("ItemConfirmPanel", panels);
    Dim("ItemConfirmDim", panel);
    GameObject* box = Box("ItemConfirmBox", panel, {0, 0}, {900, 860});
    auto* p = panel->AddComponent<ItemConfirmPanel>();
    p->itemImage = Picture("ItemConfirmImage", box, {0, 250}, {200, 200});
    CommonCanvasBuilder::BindText(p->itemName, Label("ItemConfirmName", box, kMid, {0, 100}, {820, 70}, 46, kInk));
    CommonCanvasBuilder::BindText(p->itemDisc, Label("ItemConfirmDisc", box, kMid, {0, 0}, {820, 120}, 34, kInk));
    CommonCanvasBuilder::BindText(p->amountText, Label("ItemConfirmAmount", box, kMid, {0, -100}, {820, 60}, 40, kInk));
    OnClick(ButtonAt("ItemConfirmUseButton", box, Home("使う"), {0.5f, 0}, {-200, 110}, {340, 120}, kYesColor), p,
            [](ItemConfirmPanel& x) { x.UseButton(); });
    OnClick(ButtonAt("ItemConfirmCloseButton", box, Home("キャンセル"), {0.5f, 0}, {200, 110}, {340, 120}, kNoColor), p,
            [](ItemConfirmPanel& x) { x.SelfClose(); });
    panel->SetActive(false);
    hub->itemConfirmPanel = p;
}

// The highlight is made before the picture and at the same spot, so it lies behind. Its 110 square
// stays within the 240 picture at scale 1, and at rank 1 (scale 2.5) it is 275 and shows around
// the edge.
void BuildGachaEffectPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("GachaEffectPanel", panels);
    Dim("GachaEffectDim", panel);
    auto* p = panel->AddComponent<GachaEffectPanel>();
    // Scaled by 1 + 1.5 x the enchantment's rank once the shake ends (8.5 at rank 5).
    engine::Image* glow = Picture("GachaAttention", panel, {0, 80}, {110, 110});
    glow->sprite = engine::SpriteLibrary::Load("ItemUse/reveal_highlight");
    // Without the sprite the highlight becomes a plain gold square, so the reveal still has
    // something to show.
    if (!glow->sprite) glow->color = kGold;
    glow->gameObject()->SetActive(false);
    p->attentionObject = glow->gameObject();
    engine::Image* box = Picture("GachaTarget", panel, {0, 80}, {240, 240});
    box->sprite = engine::SpriteLibrary::Load("Item/item_09");
    p->targetImage = box;
    panel->SetActive(false);
    hub->gachaEffectPanel = p;
}

// The item button on the hub's menu bar (built with the workshop).
void AddMenuButton(CommonCanvas* hub) {
    engine::Button* open = MenuBarButton(hub, "MenuBarItemButton", Home("アイテム"), MenuSlot::Items, kActColor);
    // No button came back from the menu bar, so there is nothing to wire.
    if (!open) return;
    OnClick(open, hub, [](CommonCanvas& h) {
        if (ItemPanel* p = h.itemPanel.Get()) {
            // PanelInit comes first because it rebuilds the rows and fits the container's height;
            // the scroll to the top then applies to the new content.
            p->PanelInit();
            p->SetNormalizedPos();
        }
    });
}

}  // namespace

// Ties each ROW_TEMPLATE name to the function that builds such a row. The list panels ask for rows
// by that name, so this has to run before a list is opened.
void ItemBuilder::RegisterPrefabs() {
    engine::Prefabs::Register(ItemPanel::ROW_TEMPLATE, [](GameObject* parent) { return BuildItemRow(parent)->gameObject(); });
    engine::Prefabs::Register(RareItemPanel::ROW_TEMPLATE,
                              [](GameObject* parent) { return RowBase<RareItemContent>("RareItemContent", parent)->gameObject(); });
}

void ItemBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    ItemPanel* list = ListPanel<ItemPanel>("ItemPanel", "アイテム", panels);
    hub->itemPanel = list;
    {
        engine::Text* empty = Label("ItemEmptyText", list->gameObject(), kMid, {0, 200}, {900, 160}, 42, Color{1, 1, 1, 0.75f});
        empty->text = Home("アイテムなし");
        empty->wrap = true;
        empty->raycastTarget = false;
        empty->gameObject()->SetActive(false);
        list->emptyLabel = empty->gameObject();
    }
    // The rare list is made only after this button, which works because the handler reads the
    // hub's field at the click.
    OnClick(ButtonAt("ItemRareButton", list->gameObject(), Home("レアアイテム"), kTop, {140, -75}, {260, 90}, kActColor, 34), hub,
            [](CommonCanvas& h) {
                if (RareItemPanel* r = h.rareItemPanel.Get()) {
                    r->PanelInit();
                    r->SetNormalizedPos();
                }
            });
    RareItemPanel* rare = ListPanel<RareItemPanel>("RareItemPanel", "レアアイテム", panels);
    hub->rareItemPanel = rare;
    {
        engine::Text* empty = Label("RareItemEmptyText", rare->gameObject(), kMid, {0, 200}, {900, 160}, 42, Color{1, 1, 1, 0.75f});
        empty->text = Home("レアアイテムなし");
        empty->wrap = true;
        empty->raycastTarget = false;
        empty->gameObject()->SetActive(false);
        rare->emptyLabel = empty->gameObject();
    }
    BuildConfirmPanel(hub, panels);
    BuildGachaEffectPanel(hub, panels);
    // The runner sits on the hub's object rather than on a panel, and a second Build on the same
    // hub adds no other.
    if (!hub->gameObject()->GetComponent<ItemRunner>()) hub->gameObject()->AddComponent<ItemRunner>();
    AddMenuButton(hub);
}

}  // namespace game
