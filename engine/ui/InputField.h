#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace mw::ui {

// One line of text entry. Pressing the field gives it the focus; typed text (UTF-8, from
// Input::textInput()) is added at the end, Backspace removes the last whole character, and
// Return or a press anywhere else ends the editing. characterLimit counts characters (code
// points), not bytes; 0 means no limit. The caret sits after the last character.
class InputField : public Behaviour, public IPointerHandler {
public:
    UiEvent<const std::string&> onValueChanged;  // after every edit
    UiEvent<const std::string&> onEndEdit;       // when editing ends

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and fires onValueChanged if it changed.
    void SetText(std::string s);
    void SetTextWithoutNotify(std::string s);

    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    // Shown instead of the text while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Where the caret is drawn (window pixels), and whether it is in the visible half of its blink.
    Rect CaretRect();
    bool caretVisible() const;

    // The window starts and stops the platform's text entry (on-screen keyboard, IME) here.
    static void SetTextInputHook(std::function<void(bool active)> hook);

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDisable() override;

private:
    void Apply(std::string s, bool notify);
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    double focusTime_ = 0;
    bool caretShown_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

// Draws the caret of an input field; put it on the field's text object, after the Text.
class InputCaret : public Graphic {
public:
    InputCaret() : Graphic(Color::White(), false) {}
    void SetField(InputField* field) { field_ = field; }
    void Populate(DrawList2D& list, const Rect& rect) override;

protected:
    bool keepsShapes() const override { return false; }

private:
    Ref<InputField> field_;
};

// Number of characters (code points) in a UTF-8 string.
size_t Utf8Length(std::string_view s);
// Removes the last character of a UTF-8 string (all of its bytes).
void Utf8PopBack(std::string& s);
// Keeps at most `limit` characters.
void Utf8Truncate(std::string& s, size_t limit);

}  // namespace mw::ui
