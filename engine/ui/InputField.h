#pragma once
#include <string>

#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

namespace engine {

// A line of text the player types into. Tapping it selects it (the keyboard goes to
// it); Return or tapping elsewhere ends the edit. characterLimit counts characters
// (0 = no limit); content types filter what can be typed.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        Alphanumeric
    };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit and filtered; notifies when the text changes.
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(KeyCode key) override;
    void OnDeselect() override;
    void Awake() override { UpdateVisuals(); }
    void OnDisable() override;

private:
    std::string Sanitize(const std::string& t) const;
    void UpdateVisuals();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
