/*
 * Builds the bank panel into the hub and registers a template from which the review panel is made
 * on demand. Both share one frame, a full-size root holding a dimmed backdrop and a centred box,
 * and both put their panel component on that root, so that switching the root off hides
 * everything. The bank is built once as a section of the hub's builder and is reached through
 * hub.bankPanel; the review panel is built anew by each call of its template.
 */
#include "field/npc/NpcPanels.h"

#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/Palette.h"
#include "core/ui/UiParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "field/npc/BankPanel.h"
#include "field/npc/NpcSceneData.h"
#include "field/npc/ReviewPanel.h"
#include "field/npc/ReviewPoint.h"
#include "field/travel/TravelCommon.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
namespace P = uiparts;

namespace {

using namespace palette;  // the screens' colours

// Returns the root, which carries the component and the active state; box receives the inner frame
// that titles, texts and buttons are placed in.
GameObject* PanelRoot(const std::string& name, GameObject* root, engine::Vector2 boxSize, GameObject*& box) {
    GameObject* panel = P::Stretched(name, root);
    P::Dim(name + "Dim", panel);
    box = P::Box(name + "Box", panel, {0, 0}, boxSize, kBoxColor);
    return panel;
}

// One balance: its caption above, the amount in a band.
engine::Text* Balance(GameObject* box, const std::string& name, const std::string& caption, float y, Color band, TextSlot& slot) {
    // The caption sits 70 above the band's centre: the bank balance at y 260 has its caption at
    // 330, the gold at 40 has its own at 110.
    P::Label(name + "Caption", box, {0.5f, 0.5f}, {0, y + 70}, {820, 60}, 38, P::kInk, TextAnchor::MiddleLeft)->text = caption;
    engine::Image* bg = UiBuilder::CreateImage(name + "Band", box, band);
    P::Place(bg->gameObject(), {0.5f, 0.5f}, {0, y}, {820, 90});
    bg->raycastTarget = false;
    engine::Text* label =
        P::Label(name + "Text", bg->gameObject(), {0.5f, 0.5f}, {0, 0}, {780, 80}, 52, Color::White(), TextAnchor::MiddleRight);
    // The slot belongs to the panel, which can then write the amount without knowing the label.
    CommonCanvasBuilder::BindText(slot, label);
    return label;
}

void BuildBank(CommonCanvas& hub, GameObject* root) {
    GameObject* box = nullptr;
    GameObject* obj = PanelRoot("BankPanel", root, {960, 1160}, box);
    auto* p = obj->AddComponent<BankPanel>();
    P::Label("BankTitleText", box, {0.5f, 1}, {0, -100}, {860, 90}, 60, kTitleInk)->text = P::Home("銀行");
    p->bankGoldLabel = Balance(box, "BankGold", P::Home("銀行残高"), 260, Color::FromRGBA32(150, 110, 40), p->bankGoldText);
    p->goldLabel = Balance(box, "Gold", P::Home("所持金"), 40, Color::FromRGBA32(90, 80, 70), p->goldText);

    engine::Button* step = P::ButtonAt("BankBairitu", box, "", {0.5f, 0.5f}, {0, -130}, {420, 90}, P::kNoColor, 40);
    auto* m = step->gameObject()->AddComponent<BairituButton>();
    m->selectedType = BairituButton::BairituType::Bank;
    m->bairituRateList = NpcSceneData::Get().bankSteps;
    // The button is made with an empty caption, and its label is found by name, the button's name
    // plus "Text". A rename of the button must be repeated here, or amountText stays unbound.
    if (auto* t = step->gameObject()->transform().Find("BankBairituText")) {
        CommonCanvasBuilder::BindText(m->amountText, t->gameObject()->GetComponent<engine::Text>());
    }
    P::OnClick(step, m, [](BairituButton& b) {
        travel::SystemSe(0);
        b.ChangeBairitu();
    });
    p->bairituButton = m;
    P::OnClick(P::ButtonAt("BankWithdrawButton", box, P::Home("引き出す"), {0.5f, 0.5f}, {-220, -270}, {380, 130}, kMoveColor, 48),
               p, [](BankPanel& b) { b.withdrawButton(); });
    P::OnClick(P::ButtonAt("BankDepositButton", box, P::Home("預ける"), {0.5f, 0.5f}, {220, -270}, {380, 130}, P::kYesColor, 48),
               p, [](BankPanel& b) { b.depositButton(); });
    P::OnClick(P::ButtonAt("BankCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {0, 90}, {360, 110}, P::kNoColor), p,
               [](BankPanel& b) { b.SelfClose(); });
    hub.bankPanel = p;
    // Switched off last, once the panel is wired and known to the hub, so the bank starts hidden.
    obj->SetActive(false);
}

}  // namespace

void NpcPanels::RegisterReviewTemplate() {
    // A template already registered under this name is kept.
    if (engine::Prefabs::Has(ReviewPoint::DEFAULT_PANEL)) return;
    engine::Prefabs::Register(ReviewPoint::DEFAULT_PANEL, [](GameObject* parent) {
        GameObject* box = nullptr;
        GameObject* panel = PanelRoot(ReviewPoint::DEFAULT_PANEL, parent, {940, 760}, box);
        // ReviewPoint looks for this component on the object the template returns, so it has to
        // sit on the root and not on the box.
        auto* p = panel->AddComponent<ReviewPanel>();
        P::Label("ReviewTitleText", box, {0.5f, 1}, {0, -100}, {860, 90}, 56, kTitleInk)->text = P::Home("レビューのお願い");
        P::Label("ReviewText", box, {0.5f, 0.5f}, {0, 60}, {840, 300}, 40, P::kInk)->text = P::Home("レビュー説明");
        P::OnClick(P::ButtonAt("ReviewButton", box, P::Home("レビューする"), {0.5f, 0}, {-200, 100}, {360, 120}, P::kYesColor), p,
                   [](ReviewPanel& r) { r.PressMyButton(); });
        P::OnClick(P::ButtonAt("ReviewCloseButton", box, P::Home("閉じる"), {0.5f, 0}, {200, 100}, {360, 120}, P::kNoColor), p,
                   [](ReviewPanel& r) { r.SelfClose(); });
        // Handed over inactive; ReviewPoint calls PanelInit on the new panel.
        panel->SetActive(false);
        return panel;
    });
}

// The flag keeps a second call from adding the bank section to the builder twice.
void NpcPanels::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    CommonCanvasBuilder::AddSection(CommonCanvasBuilder::Layer::Panels, BuildBank);
}

}  // namespace game
