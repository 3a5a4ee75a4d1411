/*
 * Creates the bomb widgets in code and hands them to the components that run them: BombPanel gets
 * its rows, texts and buttons, and two BombContent instances serve the status menu and the header.
 * Build does this once for a hub, storing the panel in the hub and each BombContent in its owner,
 * the status panel or the header. Click handlers look their target up at the moment of the press.
 * InstallHooks separately sets the refresh that BombPanel calls after crafting, so the header
 * count follows the slot.
 */
#include "progression/status/BombBuilder.h"

#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/Palette.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "field/bombs/Bomb.h"
#include "field/bombs/BombContent.h"
#include "field/bombs/BombTouchArea.h"
#include "progression/drill/WorkshopWidgets.h"
#include "progression/status/ArtifactPanel.h"
#include "progression/status/BombPanel.h"
#include "progression/status/StatusPanel.h"
#include "progression/status/StatusSceneData.h"

namespace game {

using namespace workshop::widgets;

namespace {

using namespace palette;  // the screens' colours

engine::SpritePtr BombSprite() { return engine::SpriteLibrary::Load("Effect/bomb"); }

// Fills the references that BombPanel reads later; no slot data is read here. The texts and costs
// stay blank until PanelInit runs ReLoad.
void BuildBombPanel(CommonCanvas* hub, GameObject* panels) {
    GameObject* panel = Stretched("BombPanel", panels);
    Dim("BombPanelDim", panel);
    GameObject* box = Box("BombPanelBox", panel, {0, 0}, {1000, 1000});
    auto* p = panel->AddComponent<BombPanel>();
    Label("BombTitle", box, {0, 420}, {700, 80}, 50, kGold)->text = Home("ボム");
    Picture("BombImage", box, {-120, 300}, {120, 120}, BombSprite());
    Bound(p->bombAmountText, "BombAmountText", box, {80, 300}, {260, 70}, 44, Color::White(), TextAnchor::MiddleLeft);
    // The rows sit at y 170, 86 and 2. Their order matters: ReLoad pairs row i with entry i of
    // needSozaiList, which has three entries too, so a longer recipe needs more rows here.
    for (int k = 0; k < 3; ++k) {
        p->useSozaiContents.emplace_back(UseSozaiRow("BombUseSozai", std::to_string(k), box, {0, 170.0f - 84.0f * static_cast<float>(k)}));
    }
    p->bairituButton = Multiplier("BombBairitu", box, {-350, -110}, BairituButton::BairituType::Bomb, StatusSceneData::Get().bombSteps);
    // A new multiplier changes the costs shown.
    if (auto* step = p->bairituButton->gameObject()->GetComponent<engine::Button>()) OnClick(step, p, [](BombPanel& x) { x.ReLoad(); });
    Bound(p->cationText, "BombCationText", box, {100, -110}, {680, 56}, 32, kCautionRed);
    p->createButton = LongPress("BombCreateButton", box, Home("作成"), {-190, -330}, {420, 110});
    OnClick(ButtonAt("BombCloseButton", box, Home("閉じる"), {270, -330}, {300, 110}, kNoColor, 40), p, [](BombPanel& x) {
        workshop::Se(1);
        x.SelfClose();
    });
    panel->SetActive(false);
    hub->bombPanel = p;
    // Over the status menu and its other sub-panels.
    if (ArtifactPanel* a = hub->artifactPanel.Get()) {
        // Later siblings are drawn over earlier ones: with the artifact panel at index 4, this one
        // goes to 5. Without an artifact panel it stays where it was created.
        panel->transform().SetSiblingIndex(a->gameObject()->transform().GetSiblingIndex() + 1);
    }
}

// The status menu's counter (its button takes no press) and the button opening the panel.
void BuildStatusCounter(CommonCanvas* hub) {
    StatusPanel* sp = hub->statusPanel.Get();
    if (!sp) return;
    GameObject* menu = sp->gameObject();
    // Anchored to the top centre of the menu, so the negative y values here count downwards from
    // its top edge.
    engine::Button* counter = ButtonAt("StatusBombContent", menu, "", {230, -1440}, {100, 100}, Color::White(), 10, {0.5f, 1});
    if (auto* img = counter->gameObject()->GetComponent<engine::Image>()) img->sprite = BombSprite();
    counter->SetInteractable(false);
    auto* c = counter->gameObject()->AddComponent<BombContent>();
    c->bombButton = counter;
    // The same component drives the header's drop button, which leaves this flag at its default;
    // here it is a plain counter.
    c->dropsBombs = false;
    Bound(c->bombAmount, "StatusBombAmount", menu, {370, -1440}, {180, 60}, 36, Color::White(), TextAnchor::MiddleLeft, {0.5f, 1});
    sp->bombContent = c;
    OnClick(ButtonAt("StatusBombPanelButton", menu, Home("ボム作成"), {390, -1580}, {240, 90}, kActColor, 34, {0.5f, 1}), hub,
            [](CommonCanvas& h) {
                // A hub without a bomb panel leaves this press without effect.
                if (BombPanel* b = h.bombPanel.Get()) b->PanelInit();
            });
}

// The header's drop button over the field, above the drill bar: held down, it drops.
void BuildHeaderButton(CommonCanvas* hub) {
    HeaderPanel* header = hub->headerPanel.Get();
    if (!header) return;
    GameObject* holder = engine::UiBuilder::CreateRect("HeaderBombContent", header->gameObject());
    const Vector2 size{150, 150};
    // Anchored to the header's bottom right corner, 110 to the left and 560 up.
    Place(holder, {1, 0}, {-110, 560}, size);
    auto* c = holder->AddComponent<BombContent>();
    // The holder, the button and the cooldown mask share this one size; change them together, or
    // the mask no longer matches the button it covers.
    c->originalSize = size;
    engine::Button* b = ButtonAt("HeaderBombButton", holder, "", {0, 0}, size, Color::White(), 10);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
        img->sprite = BombSprite();
        // An image without a sprite is drawn as a plain rectangle of its colour. White would
        // swallow the white count on top of it, hence the dark fill.
        if (!img->sprite) img->color = Color::FromRGBA32(60, 60, 70);
    }
    c->bombButton = b;
    // The cooldown mask shrinks towards the bottom edge.
    engine::Image* mask = engine::UiBuilder::CreateImage("HeaderBombMask", b->gameObject(), Color{0, 0, 0, 0.55f});
    mask->raycastTarget = false;
    engine::RectTransform* mr = engine::UiBuilder::Rect(mask->gameObject());
    // Anchor and pivot both lie on the bottom edge, so a change of height moves just the top edge:
    // at 75 of 150 the lower half stays covered.
    mr->anchorMin = mr->anchorMax = {0.5f, 0};
    mr->pivot = {0.5f, 0};
    mr->anchoredPosition = {0, 0};
    mr->sizeDelta = size;
    mask->gameObject()->SetActive(false);
    c->overlay = mr;
    Bound(c->bombAmount, "HeaderBombAmount", b->gameObject(), {0, -55}, {150, 44}, 32, Color::White());
    // Over everything of the button: the finger goes to the bomb content.
    engine::Image* touch = engine::UiBuilder::CreateImage("HeaderBombTouch", b->gameObject(), Color{0, 0, 0, 0});
    // Alpha 0 hides the image but it still receives touches. It must be created after the mask and
    // the count, since the last child lies on top.
    engine::UiBuilder::Rect(touch->gameObject())->Stretch();
    touch->gameObject()->AddComponent<BombTouchArea>()->content = c;
    header->bombContent = c;
    // Hides the button together with its mask, count and touch area, which are its children. The
    // holder carrying the BombContent stays active.
    b->gameObject()->SetActive(false);
}

}  // namespace

// The status menu and the header must already be on the hub: the counter and the drop button are
// each skipped silently when their parent is absent.
void BombBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    Bomb::RegisterDefault();
    BuildBombPanel(hub, panels);
    BuildStatusCounter(hub);
    BuildHeaderButton(hub);
}

// The hook finds the hub, the header and its bomb content anew on each call, so it keeps no
// pointer to a hub that may be replaced, and a call before the header is built does nothing.
void BombBuilder::InstallHooks() {
    Bomb::RegisterDefault();
    FrameHooks::bombHeaderContentInit = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr;
        if (BombContent* c = h ? h->bombContent.Get() : nullptr) c->HeaderContentInit();
    };
}

}  // namespace game
