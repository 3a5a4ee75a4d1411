/*
 * Creates the settings screen, its credits and the play records as inactive objects under the
 * hub's panels, and wires their controls to SettingPanel and KirokuPanel. The row helpers make a
 * control and attach a listener, and BuildSettings stores the returned control in the panel field
 * that the listener's setter reads. The listeners hold Refs, so a control that outlives its panel
 * does nothing. The records button is made with the settings but bound last, as the records panel
 * does not exist before then.
 */
#include "shop/settings/SettingsBuilder.h"

#include <cstdio>
#include <string>

#include "core/save/SaveDocumentValidator.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/Palette.h"
#include "core/ui/UiParts.h"
#include "engine/config/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "shop/settings/KirokuPanel.h"
#include "shop/settings/SettingPanel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using namespace uiparts;

namespace {

using namespace palette;  // the screens' colours
// Anchors as fractions of the parent, with y = 1 at the top edge. Offsets from kTop are therefore
// negative and grow downward, as in the rows at -220, -330 and -440.
const Vector2 kTop{0.5f, 1};
const Vector2 kMid{0.5f, 0.5f};

// Shows 0.5 as "0.5s" with seconds set. Otherwise the fraction is cut, so 7.9 shows as "7", the
// same whole number that the volume setters store.
std::string ValueText(float v, bool seconds) {
    char buf[32];
    if (seconds) {
        std::snprintf(buf, sizeof buf, "%.1fs", static_cast<double>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    }
    return buf;
}

// The value beside a slider, following it every frame.
class SliderValue : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;
    bool seconds = false;
    // Polls the slider instead of listening to it, because SettingPanel::PanelInit fills in the
    // stored values without notifying. A listener would miss those and leave an old number beside
    // the slider.
    void Update() override {
        if (slider && text) text->text = ValueText(slider->value(), seconds);
    }
};

// A labelled slider with its value beside it; a change calls f on the settings.
engine::Slider* SliderRow(GameObject* panel, SettingPanel* sp, const std::string& name, const std::string& label, float y, float min,
                          float max, bool seconds, void (SettingPanel::*f)()) {
    Label(name + "Label", panel, kTop, {-330, y}, {360, 80}, 40, Color::White(), TextAnchor::MiddleLeft)->text = label;
    engine::Slider* s = UiBuilder::CreateSlider(name, panel, {460, 50});
    Place(s->gameObject(), kTop, {120, y}, {460, 50});
    s->minValue = min;
    s->maxValue = max;
    engine::Text* value = Label(name + "Value", panel, kTop, {440, y}, {140, 80}, 38, kGold, TextAnchor::MiddleRight);
    auto* follow = value->gameObject()->AddComponent<SliderValue>();
    follow->slider = s;
    follow->text = value;
    follow->seconds = seconds;
    engine::Ref<SettingPanel> ref(sp);
    // The new value is not passed on, since f reads the slider through the panel's own field. The
    // caller has to store the returned slider there, or changes are not saved.
    s->onValueChanged.AddListener([ref, f](float) {
        if (SettingPanel* p = ref.Get()) (p->*f)();
    });
    return s;
}

// Works like SliderRow: f reads the toggle through the panel's field, so the returned toggle must
// be stored in the field that f uses.
engine::Toggle* ToggleRow(GameObject* panel, SettingPanel* sp, const std::string& name, const std::string& label, float y,
                          void (SettingPanel::*f)()) {
    engine::Toggle* t = UiBuilder::CreateToggle(name, panel, label, {860, 90});
    Place(t->gameObject(), kTop, {0, y}, {860, 90});
    // Restyles the toggle's caption through its child named "Label". If that child or its text is
    // not found, the toggle keeps its own style.
    if (auto* l = t->gameObject()->transform().Find("Label")) {
        if (auto* text = l->gameObject()->GetComponent<engine::Text>()) {
            text->color = Color::White();
            text->fontSize = 40;
        }
    }
    engine::Ref<SettingPanel> ref(sp);
    t->onValueChanged.AddListener([ref, f](bool) {
        if (SettingPanel* p = ref.Get()) (p->*f)();
    });
    return t;
}

// The menu stands in two columns at x = -250 and 250. With a width of 460 this leaves a gap of 40
// between them, and rows 130 apart leave 30 between buttons 100 high.
engine::Button* MenuButton(GameObject* panel, const std::string& name, const std::string& label, Vector2 pos, Color color = kActColor) {
    return ButtonAt(name, panel, label, kTop, pos, {460, 100}, color, 38);
}

KirokuPanel* BuildKiroku(GameObject* panels) {
    GameObject* panel = Stretched("KirokuPanel", panels);
    Dim("KirokuPanelBG", panel, kPanelColor);
    auto* kp = panel->AddComponent<KirokuPanel>();
    Label("KirokuTitle", panel, kTop, {-200, -70}, {600, 100}, 54, kGold, TextAnchor::MiddleLeft)->text = Home("記録");
    OnClick(ButtonAt("KirokuCloseButton", panel, Home("閉じる"), kTop, {400, -70}, {220, 90}, kNoColor, 38), kp,
            [](KirokuPanel& p) { p.SelfClose(); });
    BoundLabel(kp->kiroku, "KirokuText", panel, kTop, {0, -900}, {960, 1500}, 40, Color::White(), TextAnchor::UpperLeft);
    // The table is read once, for the locale chosen at build time. A later change of locale does
    // not reach these labels unless the panel is built again.
    const std::string locale = LocalizationManager::ChosenLocale();
    kp->kirokuTable = KirokuPanel::LoadTable(engine::Settings::Get().dataDir + "/strings", locale);
    panel->SetActive(false);
    return kp;
}

SettingPanel* BuildSettings(CommonCanvas* hub, GameObject* panels) {
    using V = SaveDocumentValidator;
    GameObject* panel = Stretched("SettingPanel", panels);
    Dim("SettingPanelBG", panel, kPanelColor);
    auto* sp = panel->AddComponent<SettingPanel>();
    Label("SettingTitle", panel, kTop, {-200, -70}, {600, 100}, 54, kGold, TextAnchor::MiddleLeft)->text = Home("設定");
    OnClick(ButtonAt("SettingCloseButton", panel, Home("閉じる"), kTop, {400, -70}, {220, 90}, kNoColor, 38), sp,
            [](SettingPanel& p) { p.SelfClose(); });

    // The slider ends come from the limits in SaveDocumentValidator, so a limit changed there
    // moves them too. Each following row lies 110 further down, and the toggles keep the same step
    // from -560.
    sp->bgmSlider = SliderRow(panel, sp, "SettingBgmSlider", Home("BGM音量"), -220, static_cast<float>(V::VOLUME_MIN),
                              static_cast<float>(V::VOLUME_MAX), false, &SettingPanel::SetBGMVolume);
    sp->seSlider = SliderRow(panel, sp, "SettingSeSlider", Home("SE音量"), -330, static_cast<float>(V::VOLUME_MIN),
                             static_cast<float>(V::VOLUME_MAX), false, &SettingPanel::SetSEVolume);
    // The flag true selects the display in seconds with one decimal, to suit a setting that is
    // stored with its fraction.
    sp->nagaoshiButtonSlider = SliderRow(panel, sp, "SettingNagaoshiSlider", Home("長押し時間"), -440, V::NAGAOSHI_MIN, V::NAGAOSHI_MAX,
                                         true, &SettingPanel::SetNagaoshiButtonSlider);
    sp->acceToggle = ToggleRow(panel, sp, "SettingAcceToggle", Home("プリセットバー表示"), -560, &SettingPanel::ChangeAcceToggle);
    sp->damageToggle = ToggleRow(panel, sp, "SettingDamageToggle", Home("ダメージ表示"), -670, &SettingPanel::ChangeDamageToggle);
    sp->showItemToggle = ToggleRow(panel, sp, "SettingItemToggle", Home("アイテム取得通知を隠す"), -780, &SettingPanel::ChangeItemToggle);

    OnClick(MenuButton(panel, "SettingSaveButton", Home("セーブ"), {-250, -930}, kYesColor), sp, [](SettingPanel& p) { p.MySave(); });
    MenuButton(panel, "SettingKirokuButton", Home("記録"), {250, -930});  // bound once the records exist
    OnClick(MenuButton(panel, "SettingCreditButton", Home("クレジット"), {-250, -1060}), sp,
            [](SettingPanel& p) { p.OpenCreditButton(); });
    OnClick(MenuButton(panel, "SettingStoreButton", Home("ストアページ"), {250, -1060}), sp,
            [](SettingPanel& p) { p.OpenStore(engine::Settings::Get().storePageUrl); });
    OnClick(MenuButton(panel, "SettingPrivacyButton", Home("プライバシーポリシー"), {-250, -1190}), sp,
            [](SettingPanel& p) { p.OpenStore(engine::Settings::Get().privacyPolicyUrl); });
    engine::Button* trans = MenuButton(panel, "SettingTakeOverButton", Home("データ引継ぎ"), {250, -1190});
    OnClick(trans, sp, [](SettingPanel& p) { p.PressNewTransButton(); });
    // SettingPanel::PanelInit shows or hides this button by the player's purchase count each time
    // the screen opens.
    sp->hikitugiButton = trans->gameObject();

    // A child of the settings panel, made after the rows and buttons so that it lies over them.
    // Being inside the panel, it also disappears when the settings are hidden.
    GameObject* credit = Stretched("CreditPanel", panel);
    Dim("CreditDim", credit, Color{0, 0, 0, 0.85f});
    GameObject* box = Box("CreditBox", credit, {0, 0}, {960, 1400});
    Label("CreditTitle", box, kTop, {0, -80}, {880, 90}, 52, kInk)->text = Home("クレジット");
    Label("CreditText", box, kTop, {0, -640}, {860, 1000}, 36, kInk, TextAnchor::UpperCenter)->text = Home("クレジット本文");
    // Anchored to the bottom edge of the box, so its y offset is positive: 90 upward.
    OnClick(ButtonAt("CreditCloseButton", box, Home("閉じる"), {0.5f, 0}, {0, 90}, {360, 110}, kNoColor), sp,
            [](SettingPanel& p) { p.CloseCreditButton(); });
    // Switched off on its own, so that activating the settings panel does not bring up the credits
    // with it.
    credit->SetActive(false);
    sp->creditPanel = credit;
    panel->SetActive(false);

    // The settings button on the hub's menu bar (built with the workshop).
    if (engine::Button* open = uiparts::MenuBarButton(hub, "MenuBarSettingButton", Home("設定"), uiparts::MenuSlot::Settings, kActColor)) {
        OnClick(open, sp, [](SettingPanel& p) { p.PanelInit(); });
    }
    return sp;
}

}  // namespace

void SettingsBuilder::Build(CommonCanvas* hub) {
    if (!hub) return;
    GameObject* panels = uiparts::PanelsOf(hub);
    SettingPanel* sp = BuildSettings(hub, panels);
    // The records lie over the settings, which open them.
    KirokuPanel* kiroku = BuildKiroku(panels);
    // Finds the button by the name given in BuildSettings. The two strings must stay the same, or
    // the button remains without an action and the records cannot be opened from it.
    if (auto* b = sp->gameObject()->transform().Find("SettingKirokuButton")) {
        engine::Ref<KirokuPanel> kref(kiroku);
        b->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([kref] {
            if (KirokuPanel* k = kref.Get()) k->PanelInit();
        });
    }
}

}  // namespace game
