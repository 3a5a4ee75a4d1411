/*
 * Holds the typed text, filters it and reports changes. Typing and Backspace each build a whole
 * new string and hand it to SetText, which filters, stores, refreshes the visuals and then
 * notifies. Focus begins in ActivateInputField and ends in OnDeselect, the one place that fires
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/render/TextLayout.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// Writes one code point as one to four bytes: a lead byte, then six bits per following byte. 0xE9
// becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
}  // namespace

std::string InputField::Sanitize(const std::string& t) const {
    std::string out;
    int count = 0;
    for (uint32_t c : TextLayout::DecodeUtf8(t)) {
        if (c < 0x20 || c == 0x7F) continue;  // no control characters in a one-line field
        // A minus passes only while nothing has been kept yet, so "5-3" becomes "53" and "-53"
        // stays.
        if (contentType == ContentType::IntegerNumber && !(c >= '0' && c <= '9') && !(c == '-' && count == 0)) continue;
        if (contentType == ContentType::Alphanumeric &&
            !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            continue;
        // The count is of characters kept, not of bytes, and filtered ones do not use up the
        // limit.
        if (characterLimit > 0 && count >= characterLimit) break;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& t) {
    std::string s = Sanitize(t);
    // Compared after filtering, so typing a rejected character, or one past the limit, notifies
    // nobody.
    if (s == text_) return;
    text_ = std::move(s);
    UpdateVisuals();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_ = Sanitize(t);
    UpdateVisuals();
}

void InputField::UpdateVisuals() {
    if (Text* tc = textComponent.Get()) tc->text = text_;
    if (Graphic* ph = placeholder.Get()) ph->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (auto* es = EventSystem::Current()) es->SetSelected(gameObject());
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // The selection is cleared only if it is still this object; another control that has taken it
    // keeps it.
    if (auto* es = EventSystem::Current(); es && es->selected() == gameObject()) es->SetSelected(nullptr);
    OnDeselect();  // once: a second call finds the field no longer focused
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

// A field switched off in the middle of an edit still ends it, so onEndEdit fires.
void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    SetText(text_ + utf8);
}

void InputField::OnKey(KeyCode key) {
    if (!focused_) return;
    if (key == KeyCode::Backspace) {
        if (text_.empty()) return;
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, so the whole character
        // goes: for 0xC3 0xA9 both bytes are cut, never just the last.
        size_t i = text_.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
        std::string t = text_.substr(0, i);
        SetText(t);
    } else if (key == KeyCode::Return || key == KeyCode::Escape) {
        DeactivateInputField();
    }
}

}  // namespace engine
