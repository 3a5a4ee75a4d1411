/*
 * Builds the shop screens once under the hub, from the scene data, and hands each finished panel
 * to a field of the hub. Shared helpers make the frame, the crystal display and the buying rows;
 * one function for each screen adds its list and its data. Panels are left inactive and open
 * through PanelInit, called from the shop menu, the menu bar or the installed hooks. These
 * callbacks look the panels up on the hub at the moment of the tap, so they do not depend on the
 * order of building. Build does: the purchase client must hold its products before the crystal
 * shop is made from them.
 */
#include "shop/hub/ShopBuilder.h"

#include <string>

#include "core/ui/PlayOneShotButton.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/TextFormat.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/stones/StoneSprites.h"
#include "field/travel/HeroDeadPanel.h"
#include "progression/drill/WorkshopWidgets.h"
#include "shop/sale/SozaiSellContent.h"
#include "shop/sale/SozaiSellPanel.h"
#include "shop/shops/BuffBuyContent.h"
#include "shop/shops/BuffShopPanel.h"
#include "shop/shops/GoldBuyContent.h"
#include "shop/shops/GoldShopPanel.h"
#include "shop/shops/MaterialBuyContent.h"
#include "shop/shops/MaterialShopPanel.h"
#include "shop/shops/RareItemBuyContent.h"
#include "shop/shops/RareItemShopPanel.h"
#include "shop/shops/ShopNpc.h"
#include "shop/shops/ShopSelectPanel.h"
#include "shop/shops/SkinContent.h"
#include "shop/shops/SkinShopPanel.h"
#include "shop/store/HaveCrystalUI.h"
#include "shop/store/KakinShopPanel.h"
#include "shop/store/NewKakinManager.h"
#include "shop/store/ShopSceneData.h"

namespace game {

using namespace workshop::widgets;

namespace {

// Anchors to the middle of the top edge, so y offsets are negative: -170 lies 170 units below the
// top.
const Vector2 kTop{0.5f, 1};
using namespace palette;  // the screens' colours

// The result can be null when there is no such picture; callers then tint a plain image or take
// another sprite.
engine::SpritePtr ShopSprite(const std::string& name) { return engine::SpriteLibrary::Load("Shop/" + name); }

// A panel on a full dim with its title and close button at the top.
GameObject* PanelFrame(const std::string& name, GameObject* parent, const std::string& title) {
    // The panel is still active on return. The caller adds its component first and deactivates the
    // object when it is filled.
    GameObject* panel = Stretched(name, parent);
    Dim(name + "BG", panel, kPanelColor);
    Label(name + "Title", panel, {-250, -70}, {520, 90}, 52, kGold, TextAnchor::MiddleLeft, kTop)->text = title;
    return panel;
}

template <class P>
void CloseButton(const std::string& name, GameObject* panel, P* p) {
    // p must be the panel's own component: the tap calls SelfClose on it, so each panel type
    // decides how it closes.
    OnClick(ButtonAt(name, panel, Home("閉じる"), {400, -70}, {220, 90}, kNoColor, 38, kTop), p, [](P& x) { x.SelfClose(); });
}

// The held crystals: the icon, the paid count and the free line.
HaveCrystalUI* CrystalDisplay(const std::string& prefix, GameObject* panel, Vector2 pos) {
    engine::Image* bar = UiBuilder::CreateImage(prefix + "Crystals", panel, kAreaColor);
    // The bar is only a backdrop and should not catch touches.
    bar->raycastTarget = false;
    Place(bar->gameObject(), kTop, pos, {1000, 80});
    auto* ui = bar->gameObject()->AddComponent<HaveCrystalUI>();
    engine::SpritePtr icon = ShopSprite("crystal");
    // Without the picture the icon is a patch in the crystal colour; with it the tint is white,
    // which leaves the picture's colours unchanged.
    Picture(prefix + "CrystalIcon", bar->gameObject(), {-450, 0}, {60, 60}, icon, icon ? Color::White() : kCrystalColor);
    Bound(ui->crystalAmountText, prefix + "CrystalText", bar->gameObject(), {-230, 0}, {340, 70}, 44, Color::White(),
          TextAnchor::MiddleLeft);
    Bound(ui->freeCrystalAmountText, prefix + "FreeCrystalText", bar->gameObject(), {230, 0}, {500, 70}, 38, kCrystalColor,
          TextAnchor::MiddleRight);
    return ui;
}

// A buying row: picture, name, description, held count and the price on its button.
template <class Row>
Row* BuildRow(const std::string& name, GameObject* parent, ShopPanel* shop) {
    // Makes everything the buying rows have in common, but not what they sell: the caller must set
    // the item number or the price and amount on the returned row. Row needs the fields bound here
    // and a PressMyButton method. Each child's name starts with the row's name, so a unique row
    // name keeps them all unique.
    engine::Image* bg = UiBuilder::CreateImage(name, parent, kRowColor);
    bg->raycastTarget = false;
    auto* row = bg->gameObject()->AddComponent<Row>();
    GameObject* r = bg->gameObject();
    row->image = Picture(name + "Image", r, {-420, 0}, {130, 130});
    Bound(row->nameText, name + "Name", r, {-110, 42}, {460, 56}, 38, Color::White(), TextAnchor::MiddleLeft);
    Bound(row->disc, name + "Disc", r, {-110, -28}, {460, 80}, 26, Color{1, 1, 1, 0.75f}, TextAnchor::UpperLeft);
    Bound(row->haveAmountText, name + "Have", r, {190, 42}, {140, 56}, 34, kGold, TextAnchor::MiddleRight);
    engine::Button* buy = ButtonAt(name + "Button", r, "", {370, 0}, {200, 110}, kActColor, 38);
    // The button is created with an empty label, found here under the button's name plus "Text".
    // Binding it to valueText lets the row write its price there later; if it is not found,
    // valueText stays unbound.
    if (auto* t = buy->gameObject()->transform().Find(name + "ButtonText")) {
        CommonCanvasBuilder::BindText(row->valueText, t->gameObject()->GetComponent<engine::Text>());
    }
    CommonCanvasBuilder::BindInteractable(row->myButton, buy);
    OnClick(buy, row, [](Row& x) { x.PressMyButton(); });
    // Row and shop must know each other: the row gets its shop, and the shop's contentList gets
    // the row. A row left out of that list could not be reached by the shop through it.
    row->shop = shop;
    shop->contentList.emplace_back(row);
    return row;
}

// Frame, close button and crystal display for the shops that pay in crystals. The panel is already
// inactive when it is returned, and callers add their list and rows to it in that state. Panel
// must have a haveCrystalUI field and a SelfClose method.
template <class Panel>
Panel* BuildShop(const std::string& name, GameObject* parent, const std::string& title) {
    GameObject* obj = PanelFrame(name, parent, title);
    auto* p = obj->AddComponent<Panel>();
    CloseButton(name + "CloseButton", obj, p);
    p->haveCrystalUI = CrystalDisplay(name, obj, {0, -170});
    obj->SetActive(false);
    return p;
}

void BuildBuffShop(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    auto* p = BuildShop<BuffShopPanel>("BuffShopPanel", panels, Home("アイテムショップ"));
    // The crystal bar, 80 high and centred at -170, ends at -210. The list, 1560 high and centred
    // at -1010, runs from -230 to -1790, which leaves a gap of 20 below the bar.
    engine::ScrollView* list = GridList("BuffShopList", p->gameObject(), {0, -1010}, {1040, 1560}, {1000, 170});
    for (int item : data.buffItems) BuildRow<BuffBuyContent>("BuffRow" + std::to_string(item), list->content->gameObject(), p)->itemNum = item;
    hub->buffShopPanel = p;
}

void BuildRareItemShop(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    auto* p = BuildShop<RareItemShopPanel>("RareItemShopPanel", panels, Home("レアアイテムショップ"));
    engine::ScrollView* list = GridList("RareItemShopList", p->gameObject(), {0, -1010}, {1040, 1560}, {1000, 170});
    // The scene data's order is the order on screen. The item number is also part of the object
    // name, so item 4 becomes "RareRow4" and a number should appear only once.
    for (int item : data.rareItems) {
        BuildRow<RareItemBuyContent>("RareRow" + std::to_string(item), list->content->gameObject(), p)->itemNum = item;
    }
    hub->rareItemShopPanel = p;
}

void BuildMaterialShop(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    auto* p = BuildShop<MaterialShopPanel>("MaterialShopPanel", panels, Home("素材ショップ"));
    engine::ScrollView* list = GridList("MaterialShopList", p->gameObject(), {0, -1010}, {1040, 1560}, {1000, 170});
    for (size_t i = 0; i < data.materials.size(); ++i) {
        // Named by position and not by sozaiNum, so one material can be offered twice, in
        // different amounts, under distinct names.
        auto* row = BuildRow<MaterialBuyContent>("MaterialRow" + std::to_string(i), list->content->gameObject(), p);
        row->sozaiNum = data.materials[i].sozaiNum;
        row->value = data.materials[i].value;
        row->amount = data.materials[i].amount;
    }
    hub->materialShopPanel = p;
}

void BuildGoldShop(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    auto* p = BuildShop<GoldShopPanel>("GoldShopPanel", panels, Home("ゴールドショップ"));
    GameObject* obj = p->gameObject();
    engine::Image* goldBar = UiBuilder::CreateImage("GoldShopHave", obj, kAreaColor);
    goldBar->raycastTarget = false;
    // The additional gold bar covers -230 to -310. The list therefore starts at -330 and is 100
    // shorter than in the other shops, but ends at the same -1790.
    Place(goldBar->gameObject(), kTop, {0, -270}, {1000, 80});
    Picture("GoldShopGoldIcon", goldBar->gameObject(), {-450, 0}, {56, 56}, nullptr, kGold);
    Bound(p->haveGoldText, "GoldShopGoldText", goldBar->gameObject(), {60, 0}, {820, 70}, 44, kGold, TextAnchor::MiddleRight);
    engine::ScrollView* list = GridList("GoldShopList", obj, {0, -1060}, {1040, 1460}, {1000, 170});
    for (size_t i = 0; i < data.gold.size(); ++i) {
        auto* row = BuildRow<GoldBuyContent>("GoldRow" + std::to_string(i), list->content->gameObject(), p);
        row->value = data.gold[i].value;
        row->addAmount = data.gold[i].addAmount;
        // No picture is set here for gold, so the image gets its colour instead.
        row->image->color = kGold;
    }
    hub->goldShopPanel = p;
}

void BuildSkinShop(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    auto* p = BuildShop<SkinShopPanel>("SkinShopPanel", panels, Home("スキンショップ"));
    // Three cells of 300, two gaps of 30 and side margins of 40 add up to 900 + 60 + 80 = 1040,
    // exactly the list's width. Change one of them and the others have to follow.
    engine::ScrollView* list = GridList("SkinShopList", p->gameObject(), {0, -1010}, {1040, 1560}, {300, 300}, 3, {30, 30},
                                        {40, 40, 20, 20});
    GameObject* content = list->content->gameObject();
    for (int skin : data.skins) {
        const std::string name = "SkinRow" + std::to_string(skin);
        engine::Button* b = ButtonAt(name, content, "", {0, 0}, {300, 300}, Color::White(), 10);
        // Here the whole tile is the button, so SkinContent sits on the button's object and takes
        // that object's own image as its background. Tiles do not use BuildRow and are collected
        // in skinContentList.
        auto* s = b->gameObject()->AddComponent<SkinContent>();
        s->skinNum = skin;
        s->bg = b->gameObject()->GetComponent<engine::Image>();
        s->shop = p;
        engine::SpritePtr sheet = engine::SpriteLibrary::Load("Hero/hero_" + std::to_string(skin));
        Picture(name + "Image", b->gameObject(), {0, 10}, {220, 220}, sheet);
        Label(name + "Num", b->gameObject(), {0, -120}, {280, 50}, 32, uiparts::kInk)->text = std::to_string(skin);
        OnClick(b, s, [](SkinContent& x) { x.PressMyButton(); });
        p->skinContentList.emplace_back(s);
    }
    hub->skinShopPanel = p;
}

void BuildKakinShop(CommonCanvas* hub, GameObject* panels, NewKakinManager* kakin) {
    GameObject* obj = PanelFrame("KakinShopPanel", panels, Home("クリスタルショップ"));
    auto* p = obj->AddComponent<KakinShopPanel>();
    CloseButton("KakinShopCloseButton", obj, p);
    p->haveCrystalUI = CrystalDisplay("KakinShop", obj, {0, -170});
    p->kakin = kakin;
    // One text slot for each product has to exist before the loop, which binds priceTexts by
    // index. The count comes from the purchase client, whose list must already be filled.
    p->priceTexts.resize(kakin->kakinItemList.size());
    for (size_t i = 0; i < kakin->kakinItemList.size(); ++i) {
        const KakinItem& item = kakin->kakinItemList[i];
        // The handler captures the index by value. It is the product's place in kakinItemList, so
        // that list must keep its order once the buttons are made.
        const int index = static_cast<int>(i);
        const std::string name = "KakinButton" + std::to_string(i);
        // Buttons are 170 high at steps of 190, so their centres lie at -340, -530, -720 and so
        // on. There is no scrolling: the eighth ends at -1755, while a ninth would end at -1945,
        // beyond a screen 1920 high.
        const float y = -340.0f - 190.0f * static_cast<float>(i);
        engine::Button* b = ButtonAt(name, obj, "", {0, y}, {1000, 170}, kRowColor, 40, kTop);
        // The store answers after a moment: the tap is heard at once.
        b->gameObject()->AddComponent<PlayOneShotButton>()->soundNumber = 0;
        engine::SpritePtr icon = ShopSprite("crystal");
        Picture(name + "Icon", b->gameObject(), {-420, 0}, {110, 110}, icon, icon ? Color::White() : kCrystalColor);
        Label(name + "Amount", b->gameObject(), {-120, 24}, {460, 70}, 48, Color::White(), TextAnchor::MiddleLeft)->text =
            FormatN0(item.amount);
        // Products without a free bonus get no line at all, rather than one that reads zero.
        if (item.freeAmount > 0) {
            Label(name + "Free", b->gameObject(), {-120, -38}, {460, 50}, 32, kCrystalColor, TextAnchor::MiddleLeft)->text =
                HaveCrystalUI::FreeLine(item.freeAmount);
        }
        Bound(p->priceTexts[i], name + "Price", b->gameObject(), {330, 0}, {300, 80}, 44, kGold, TextAnchor::MiddleRight);
        OnClick(b, p, [index](KakinShopPanel& x) { x.PressKakin(index); });
    }
    obj->SetActive(false);
    hub->kakinShopPanel = p;
}

void BuildSellPanel(CommonCanvas* hub, GameObject* panels, const ShopSceneData& data) {
    GameObject* obj = PanelFrame("SozaiSellPanel", panels, Home("素材売却"));
    auto* p = obj->AddComponent<SozaiSellPanel>();
    CloseButton("SozaiSellCloseButton", obj, p);
    p->defaultColor = kRowColor;
    p->selectColor = Color::FromRGBA32(38, 120, 110);
    // This panel has no crystal bar, so the list starts higher: from -150 to -1400, just above the
    // total at -1440. Three cells of 310 with gaps of 20 and margins of 30 take 1030 of the 1040
    // width.
    engine::ScrollView* list = GridList("SozaiSellList", obj, {0, -775}, {1040, 1250}, {310, 190}, 3, {20, 20}, {30, 30, 10, 10});
    GameObject* content = list->content->gameObject();
    // The list is left empty here. The panel gets the parent and the scroll view, and the rows'
    // template is registered separately as "SozaiSellContent".
    p->contentParent = content;
    p->scrollRect = list;

    Label("SozaiSellTotalLabel", obj, {-300, -1440}, {360, 60}, 36, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft, kTop)->text =
        Home("売却額");
    Bound(p->totalValueText, "SozaiSellTotalText", obj, {200, -1440}, {560, 60}, 44, kGold, TextAnchor::MiddleRight, kTop);
    Label("SozaiSellAfterLabel", obj, {-300, -1510}, {360, 60}, 36, Color{1, 1, 1, 0.75f}, TextAnchor::MiddleLeft, kTop)->text =
        Home("売却後");
    Bound(p->afterAmountText, "SozaiSellAfterText", obj, {200, -1510}, {560, 60}, 44, Color::White(), TextAnchor::MiddleRight, kTop);
    GameObject* bottom = UiBuilder::CreateRect("SozaiSellButtons", obj);
    // Anchored to the bottom edge, unlike the rest of the panel, so the buttons keep their
    // distance from it when the screen height differs.
    Place(bottom, {0.5f, 0}, {0, 230}, {1080, 200});
    p->bairituButton = Multiplier("SozaiSellBairituButton", bottom, {-390, 0}, BairituButton::BairituType::Sozai, data.sellSteps);
    OnClick(ButtonAt("SozaiSellResetButton", bottom, Home("リセット"), {-160, 0}, {220, 90}, kNoColor, 36), p,
            [](SozaiSellPanel& x) { x.Reset(); });
    p->nagaoshiButton = LongPress("SozaiSellButton", bottom, Home("売却"), {230, 0}, {460, 110});
    obj->SetActive(false);
    hub->sozaiSellPanel = p;
}

GameObject* BuildSellRow(GameObject* parent) {
    // Template for one material, laid out around the centre of the 310 x 190 cell used by the sale
    // list. Its parts reach 145 to either side, within the cell's 155, so a narrower cell would
    // cut into them.
    engine::Image* bg = UiBuilder::CreateImage("SozaiSellContent", parent, kRowColor);
    auto* c = bg->gameObject()->AddComponent<SozaiSellContent>();
    c->bg = bg;
    GameObject* r = bg->gameObject();
    c->sozaiImage = Picture("SozaiSellContentImage", r, {-95, 30}, {100, 100});
    Bound(c->amountText, "SozaiSellContentAmount", r, {55, 30}, {180, 100}, 30, Color::White(), TextAnchor::MiddleRight);
    Bound(c->valueText, "SozaiSellContentValue", r, {-40, -62}, {220, 50}, 28, kGold, TextAnchor::MiddleLeft);
    OnClick(ButtonAt("SozaiSellContentAdd", r, "+", {105, -62}, {80, 56}, kActColor, 40), c,
            [](SozaiSellContent& x) { x.PressAddButton(); });
    return r;
}

void BuildShopSelect(CommonCanvas* hub, GameObject* panels) {
    GameObject* obj = PanelFrame("ShopSelectPanel", panels, Home("ショップ"));
    auto* p = obj->AddComponent<ShopSelectPanel>();
    CloseButton("ShopSelectCloseButton", obj, p);
    // During Build the crystal shop does not exist yet at this point; Build assigns this field
    // again once it does.
    p->kakinShopPanel = hub->kakinShopPanel;
    struct Entry {
        const char* name;
        const char* key;
        void (*open)(CommonCanvas&);
    };
    // Each entry pairs a button name and a text key with an opener. The openers read the hub's
    // field when tapped, because the shops are built after this menu, and do nothing if the panel
    // is absent.
    const Entry entries[] = {
        {"ShopSelectKakinButton", "クリスタルショップ", [](CommonCanvas& h) { if (h.kakinShopPanel) h.kakinShopPanel->PanelInit(); }},
        {"ShopSelectBuffButton", "アイテムショップ", [](CommonCanvas& h) { if (h.buffShopPanel) h.buffShopPanel->PanelInit(); }},
        {"ShopSelectRareItemButton", "レアアイテムショップ", [](CommonCanvas& h) { if (h.rareItemShopPanel) h.rareItemShopPanel->PanelInit(); }},
        {"ShopSelectMaterialButton", "素材ショップ", [](CommonCanvas& h) { if (h.materialShopPanel) h.materialShopPanel->PanelInit(); }},
        {"ShopSelectGoldButton", "ゴールドショップ", [](CommonCanvas& h) { if (h.goldShopPanel) h.goldShopPanel->PanelInit(); }},
        {"ShopSelectSkinButton", "スキンショップ", [](CommonCanvas& h) { if (h.skinShopPanel) h.skinShopPanel->PanelInit(); }},
        {"ShopSelectSellButton", "素材売却", [](CommonCanvas& h) { if (h.sozaiSellPanel) h.sozaiSellPanel->PanelInit(); }},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Buttons are 150 high at steps of 180: the first is centred at -260, the seventh at
        // -1340.
        const float y = -260.0f - 180.0f * static_cast<float>(i);
        // The function pointer is copied out of the table, which is local and gone by the time a
        // button is tapped.
        auto open = entries[i].open;
        OnClick(ButtonAt(entries[i].name, obj, Home(entries[i].key), {0, y}, {800, 150}, i == 0 ? kActColor : kActColor, 46, kTop),
                hub, [open](CommonCanvas& h) { open(h); });
    }
    obj->SetActive(false);
    hub->shopSelectPanel = p;
}

// The header's crystal count gets the crystal's picture.
void HeaderCrystalIcon(CommonCanvas* hub) {
    HeaderPanel* header = hub->headerPanel.Get();
    GameObject* bar = header ? header->contentParent.Get() : nullptr;
    engine::SpritePtr crystal = ShopSprite("crystal");
    // The icon is searched for only when both the header's bar and the picture exist. If any link
    // is missing, the header keeps the icon it has.
    auto* icon = bar && crystal ? bar->transform().Find("CrystalIcon") : nullptr;
    auto* img = icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    img->sprite = crystal;
    img->color = Color::White();
    img->preserveAspect = true;
}

// The shop hub's button on the hub's menu bar (built with the workshop), right of the item
// list's; the sale opens from the shop hub.
void AddMenuButton(CommonCanvas* hub) {
    engine::Button* open = uiparts::MenuBarButton(hub, "MenuBarShopButton", Home("ショップ"), uiparts::MenuSlot::Shop, kActColor);
    if (!open) return;
    OnClick(open, hub,
            [](CommonCanvas& h) {
                // The panel is looked up at the tap, so the button stays harmless if the hub has
                // no shop menu.
                if (ShopSelectPanel* s = h.shopSelectPanel.Get()) s->PanelInit();
            });
}

}  // namespace

void ShopBuilder::RegisterPrefabs() {
    engine::Prefabs::Register("SozaiSellContent", [](GameObject* parent) { return BuildSellRow(parent); });
    // A "ShopNpc" template that is already registered is kept; this one only fills the gap.
    if (!engine::Prefabs::Has("ShopNpc")) {
        engine::Prefabs::Register("ShopNpc", [](GameObject* parent) {
            GameObject* go = GameObject::Create("ShopNpc", parent);
            go->AddComponent<ShopNpc>();
            // The picture sits on a child, so the scale applied below changes only the picture and
            // leaves the root object with its component at normal size.
            GameObject* img = GameObject::Create("NPCImage", go);
            img->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            auto* r = img->AddComponent<engine::SpriteRenderer>();
            r->sprite = ShopSprite("shopkeeper");
            if (!r->sprite) {
                r->sprite = StoneSprites::White();
                r->color = kCrystalColor;
            }
            const engine::Vector2 size = r->sprite->worldSize();
            // Scales the picture to one unit each way whatever its size: 2 x 4 gets 0.5 x 0.25.
            // The proportions are not kept. A side of zero keeps scale 1, which avoids a division
            // by zero.
            img->transform().SetLocalScale({size.x > 0 ? 1.0f / size.x : 1.0f, size.y > 0 ? 1.0f / size.y : 1.0f, 1.0f});
            r->sortingOrder = 3;
            return go;
        });
    }
}

void ShopBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    RegisterPrefabs();
    const ShopSceneData& data = ShopSceneData::Get();
    // The purchase client of the run lives on the hub, which is kept across scenes.
    auto* kakin = hub->gameObject()->AddComponent<NewKakinManager>();
    // Must come before BuildKakinShop, which makes one button for each product found in this list.
    kakin->kakinItemList = data.products;

    // The menu comes first among the panels, so the shops built after it under the same parent are
    // drawn over it when opened from it.
    BuildShopSelect(hub, panels);
    BuildBuffShop(hub, panels, data);
    BuildRareItemShop(hub, panels, data);
    BuildMaterialShop(hub, panels, data);
    BuildGoldShop(hub, panels, data);
    BuildSkinShop(hub, panels, data);
    BuildSellPanel(hub, panels, data);
    // Over every shop and the death panel (it opens from them), under the dialogs.
    BuildKakinShop(hub, hub->gameObject(), kakin);
    if (CautionPanel* c = hub->cautionPanel.Get()) {
        // The crystal shop was added last, on top of everything. Taking the dialog's index pushes
        // the dialog one place up: with the dialog at 5, the shop becomes 5 and the dialog 6.
        // Without a dialog panel the shop stays on top.
        hub->kakinShopPanel->transform().SetSiblingIndex(c->transform().GetSiblingIndex());
    }
    // Now that the crystal shop exists, the menu's own reference to it can be filled in.
    if (ShopSelectPanel* s = hub->shopSelectPanel.Get()) s->kakinShopPanel = hub->kakinShopPanel;
    AddMenuButton(hub);
    HeaderCrystalIcon(hub);
}

void ShopBuilder::InstallHooks() {
    // The hooks are static and find the hub or the hero only when they fire, so they can be
    // installed before either exists. Until then a call does nothing.
    HeroDeadPanel::openCrystalShop = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (KakinShopPanel* k = hub ? hub->kakinShopPanel.Get() : nullptr) k->PanelInit();
    };
    ShopNpc::openShop = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (ShopSelectPanel* s = hub ? hub->shopSelectPanel.Get() : nullptr) s->PanelInit();
    };
    SkinContent::changeSkin = [](int skin) {
        if (Hero* h = Hero::Instance()) {
            if (HeroImageChanger* c = h->heroImageChanger.Get()) c->ChangeSkin(skin);
        }
    };
}

void ShopBuilder::UninstallHooks() {
    // Clears exactly the three hooks that InstallHooks sets; a hook added there needs its reset
    // here.
    HeroDeadPanel::openCrystalShop = nullptr;
    ShopNpc::openShop = nullptr;
    SkinContent::changeSkin = nullptr;
}

}  // namespace game
