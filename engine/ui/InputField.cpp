/*
 * Edits UTF-8 text from the keyboard while focused and shows it through a text component, a
 * placeholder and a blinking caret. A press starts editing, which takes the event system's focus
 * and turns text input on; Return, disabling the field or making it non-interactable ends it.
 * Typed and assigned text both pass through Apply, which limits, stores, shows and announces it.
 * Update must run each frame for typing and blinking to work.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace mw::ui {

namespace {
std::function<void(bool)>& TextInputHook() {
    static std::function<void(bool)> hook;
    return hook;
}
// UTF-8 continuation bytes look like 10xxxxxx, so every other byte starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Drops trailing continuation bytes, then the lead byte: é (C3 A9) loses A9, then C3.
void Utf8PopBack(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

void Utf8Truncate(std::string& s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts where the first character over the limit starts, so none is split: "aéb" with limit
        // 2 is cut at byte 3.
        if (count == limit) {
            s.resize(i);
            return;
        }
        ++count;
    }
}

void InputField::SetTextInputHook(std::function<void(bool)> hook) { TextInputHook() = std::move(hook); }

void InputField::Awake() { Refresh(); }

void InputField::Apply(std::string s, bool notify) {
    if (characterLimit_ > 0) Utf8Truncate(s, static_cast<size_t>(characterLimit_));
    // Compared before the move below, which gives the old text up.
    const bool changed = s != text_;
    text_ = std::move(s);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string s) { Apply(std::move(s), true); }
void InputField::SetTextWithoutNotify(std::string s) { Apply(std::move(s), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Passes a copy of the current text, so listeners hear of it only if the new limit shortened
    // it.
    Apply(text_, true);
}

void InputField::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) DeactivateInputField();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable_) return;
    // Set before the calls below, so a call back into this method returns at once.
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    // Focus moves before text input goes on, so a field that ends its editing here cannot switch
    // it off afterwards.
    EventSystem::Ensure().SetFocus(this);
    Input::SetTextInputActive(true);
    if (auto& hook = TextInputHook()) hook(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a nested call stops at the check above and onEndEdit fires once per edit.
    focused_ = false;
    if (Engine::Exists())
        if (auto* es = Engine::Get().FindSystem<EventSystem>(); es && es->focused() == this) es->SetFocus(nullptr);
    Input::SetTextInputActive(false);
    if (auto& hook = TextInputHook()) hook(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
    // The caret blinks by the clock: the picture changes when it turns on or off.
    if (const bool caret = caretVisible(); caret != caretShown_) {
        caretShown_ = caret;
        MarkUiLookChanged();  // the caret is made again whenever the list is touched
    }
    // Sits below the caret check, so the caret's disappearance is still counted after editing
    // ends.
    if (!focused_) return;
    std::string s = text_;
    bool edited = false;
    // Backspace goes before typed text, so in a full field it frees room for a character typed in
    // the same frame.
    if (Input::GetKeyDownOrRepeat(Key::Backspace) && !s.empty()) {
        Utf8PopBack(s);
        edited = true;
    }
    const std::string& typed = Input::textInput();
    if (!typed.empty()) {
        size_t count = Utf8Length(s);
        // Whole characters only: a character that does not fit the limit is dropped with all its bytes.
        for (size_t i = 0; i < typed.size();) {
            size_t len = 1;
            while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len]))) ++len;
            const unsigned char lead = static_cast<unsigned char>(typed[i]);
            const bool control = lead < 0x20 || lead == 0x7F;
            // With limit 3 and text "ab", typing "éc" adds é and drops c.
            if (!control && (characterLimit_ == 0 || count < static_cast<size_t>(characterLimit_))) {
                s.append(typed, i, len);
                ++count;
                edited = true;
            }
            i += len;
        }
    }
    if (edited) {
        focusTime_ = Time::unscaledTime();  // the caret shows while typing
        Apply(std::move(s), true);
    }
    // Checked last, so onEndEdit gets the characters typed in this same frame.
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    const double t = Time::unscaledTime() - focusTime_;
    // Shown for the first half of each second: on at 0.3 s, off at 0.7 s, on again at 1.2 s.
    return std::fmod(t, 1.0) < 0.5;
}

Rect InputField::CaretRect() {
    Text* t = textComponent_.get();
    if (!t) return {};
    const TextLayout& l = t->layout();
    const Rect& box = t->layoutBox();
    // A layout without a size falls back to the font size scaled to pixels.
    const float size = l.size > 0 ? l.size : t->fontSize() * t->rectTransform().laidOutPixelScale().y;
    const float width = std::max(2.0f, size * 0.08f);
    float x = box.x, top = box.y + (box.h - size) * 0.5f;
    if (!l.lines.empty() && !text_.empty()) {
        const auto& line = l.lines.back();
        switch (t->alignment()) {
            case TextAlign::Left: x = box.x + line.width; break;
            // End of a centred line: box width 200 and line width 80 give 140, as the line spans
            // 60 to 140.
            case TextAlign::Center: x = box.x + (box.w + line.width) * 0.5f; break;
            case TextAlign::Right: x = box.right(); break;
        }
        top = line.baseline - t->font().Ascent(size);
    } else {
        if (t->alignment() == TextAlign::Center) x = box.x + box.w * 0.5f;
        if (t->alignment() == TextAlign::Right) x = box.right() - width;
    }
    return {x, top, width, size};
}

void InputCaret::Populate(DrawList2D& list, const Rect&) {
    InputField* f = field_.get();
    if (!f || !f->caretVisible()) return;
    list.AddQuad(f->CaretRect(), drawColor());
}

}  // namespace mw::ui
