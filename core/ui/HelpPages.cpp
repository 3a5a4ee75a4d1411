/*
 * Builds the help screens from one table of topics: a "?" button with a page for a single topic,
 * and the guide, a list of buttons with one page per topic. Both take their keys from Topics() and
 * look the texts up once, while building. Pages are built in full, then deactivated until a
 * button's handler opens them. From a help page the player can also have the hub make the guide,
 * which is then moved over that page.
 */
#include "core/ui/HelpPages.h"

#include "core/ui/CommonCanvas.h"
#include "core/ui/DiscriptionContent.h"
#include "core/ui/DiscriptionsPanel.h"
#include "core/ui/HatenaPanel.h"
#include "core/ui/UiParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game::help {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using namespace uiparts;

namespace {
const Color kHelpColor = Color::FromRGBA32(70, 130, 200);
}  // namespace

// The order matters: BuildGuide uses a topic's index for its button's place, its object names and
// the number given to OpenButton. The vector is made on the first call and lives on, so references
// into it stay valid.
const std::vector<TopicKeys>& Topics() {
    static const std::vector<TopicKeys> topics = {
        {Topic::Digging, "ガイド採掘", "ガイド採掘説明"},
        {Topic::Workshop, "ガイド工房", "ガイド工房説明"},
        {Topic::Enchants, "ガイドエンチャント", "ガイドエンチャント説明"},
        {Topic::Status, "ガイドステータス", "ガイドステータス説明"},
        {Topic::Camp, "ガイドキャンプ", "ガイドキャンプ説明"},
        {Topic::Fishing, "ガイド釣り", "ガイド釣り説明"},
    };
    return topics;
}

// A topic without a row falls back to the first one, Digging, so the table must keep at least one
// row.
const TopicKeys& KeysOf(Topic topic) {
    for (const TopicKeys& k : Topics()) {
        if (k.topic == topic) return k;
    }
    return Topics().front();
}

HatenaPanel* AddHelpButton(const std::string& name, Topic topic, GameObject* panelRoot, GameObject* parent, Vector2 anchor,
                           Vector2 pos, Vector2 size) {
    const TopicKeys& keys = KeysOf(topic);
    // The page lies over the whole screen it explains (the last child of its root).
    GameObject* page = Stretched(name + "Panel", panelRoot);
    Dim(name + "Dim", page);
    GameObject* box = Box(name + "Box", page, {0, 0}, {940, 1240});
    auto* hatena = page->AddComponent<HatenaPanel>();
    Label(name + "Title", box, {0.5f, 1}, {0, -90}, {820, 100}, 56, kInk)->text = Home(keys.title);
    Label(name + "Text", box, {0.5f, 1}, {0, -560}, {820, 780}, 40, kInk, TextAnchor::UpperLeft)->text = Home(keys.text);
    OnClick(ButtonAt(name + "GuideButton", box, Home("ガイドを見る"), {0.5f, 0}, {-210, 110}, {380, 120}, kHelpColor, 38), hatena,
            [](HatenaPanel& h) {
                CommonCanvas* hub = CommonCanvas::Instance();
                GameObject* parent = hub ? hub->parentObject.Get() : nullptr;
                if (!hub) return;
                hub->CreateDiscriptionPanel();
                // The guide is made among the hub's panels; over a help page it goes over
                // that page, whatever layer the screen beneath is on.
                engine::Transform* made = parent && parent->transform().childCount() > 0
                                              ? parent->transform().GetChild(parent->transform().childCount() - 1)
                                              : nullptr;
                // The last child is moved only if its name matches the guide's prefab; otherwise
                // an unrelated panel would be pulled out of the hub.
                if (made && made->gameObject()->name() == hub->discriptionsPanelPrefab) {
                    made->SetParent(&h.transform(), false);
                }
            });
    OnClick(ButtonAt(name + "CloseButton", box, Home("閉じる"), {0.5f, 0}, {210, 110}, {380, 120}, kNoColor, 40), hatena,
            [](HatenaPanel& h) { h.SelfClose(); });
    page->SetActive(false);

    engine::Button* open = ButtonAt(name + "Button", parent, "?", anchor, pos, size, kHelpColor, 56);
    OnClick(open, hatena, [](HatenaPanel& h) {
        // Over everything the panel gained since it was built.
        h.transform().SetAsLastSibling();
        h.PanelInit();
    });
    return hatena;
}

void BuildGuide(GameObject* panel) {
    auto* guide = panel->GetComponent<DiscriptionsPanel>();
    // Without a child named DiscriptionsBox the list buttons go straight onto the panel.
    GameObject* box = panel->transform().Find("DiscriptionsBox") ? panel->transform().Find("DiscriptionsBox")->gameObject() : panel;
    const auto& topics = Topics();
    for (size_t n = 0; n < topics.size(); ++n) {
        const int i = static_cast<int>(n);
        const std::string num = std::to_string(i);
        // Buttons step down by 150 from -240: topic 0 sits at -240, topic 5 at -240 - 750 = -990.
        // At 124 high they leave gaps of 26.
        engine::Button* open = ButtonAt("DiscriptionButton" + num, box, Home(topics[n].title), {0.5f, 1},
                                        {0, -240.0f - 150.0f * static_cast<float>(i)}, {820, 124}, kNoColor, 40);
        GameObject* page = Stretched("DiscriptionContent" + num, panel);
        Dim("DiscriptionContentDim" + num, page);
        GameObject* pbox = Box("DiscriptionContentBox" + num, page, {0, 0}, {940, 1240});
        auto* content = page->AddComponent<DiscriptionContent>();
        Label("DiscriptionContentTitle" + num, pbox, {0.5f, 1}, {0, -90}, {820, 100}, 56, kInk)->text = Home(topics[n].title);
        Label("DiscriptionContentText" + num, pbox, {0.5f, 1}, {0, -560}, {820, 780}, 40, kInk, TextAnchor::UpperLeft)->text =
            Home(topics[n].text);
        OnClick(ButtonAt("DiscriptionContentClose" + num, pbox, Home("閉じる"), {0.5f, 0}, {0, 110}, {380, 120}, kNoColor, 40),
                content, [](DiscriptionContent& c) { c.SelfClose(); });
        // Pages are appended in topic order, so in a list that starts empty entry i is the page of
        // button i. Without a DiscriptionsPanel the pages are still built, but neither listed nor
        // opened by the buttons.
        if (guide) guide->discriptionContents.push_back(content);
        page->SetActive(false);
        // The index is captured by value, since the loop variable is gone by the time the player
        // clicks.
        if (guide) OnClick(open, guide, [i](DiscriptionsPanel& g) { g.OpenButton(i); });
    }
}

}  // namespace game::help
