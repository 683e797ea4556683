#pragma once
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTheme.h"

#include <string>
#include <string_view>

namespace mw::ui {

// A string drawn in its object's rect: bold white by default. Sizes are in reference units.
// With best fit on, the largest size between minSize and maxSize (fontSize when maxSize is 0)
// at which the text fits is used. Laid out again only when the string, the style or the rect
// changes.
class Text : public Graphic {
public:
    Text() : Graphic(UiTheme::kText, false) {}

    const std::string& text() const { return text_; }
    // Copied into the text's own string, whose storage is reused: a changing score allocates nothing.
    void SetText(std::string_view s);
    // Room for strings of up to `letters` bytes and their glyphs, so a text that will show many
    // (a feed row) never grows its storage in play.
    void Reserve(size_t letters);

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { Change(fontSize_, size); }
    bool bold() const { return bold_; }
    void SetBold(bool on) { Change(bold_, on); }
    TextAlign alignment() const { return align_; }
    TextVAlign verticalAlignment() const { return valign_; }
    void SetAlignment(TextAlign h, TextVAlign v = TextVAlign::Middle) {
        Change(align_, h);
        Change(valign_, v);
    }
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { Change(wrap_, on); }
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on, float minSize = 10.0f, float maxSize = 0.0f) {
        Change(bestFit_, on);
        Change(minSize_, minSize);
        Change(maxSize_, maxSize);
    }
    float minSize() const { return minSize_; }
    float maxSize() const { return maxSize_; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { Change(lineSpacing_, s); }

    // Size of the string on one line per '\n' at the font size, in reference units.
    glm::vec2 PreferredSize() const;
    // The last layout (window pixels); brought up to date first.
    const TextLayout& layout();
    // The rect the last layout was made for.
    const Rect& layoutBox() const { return box_; }

    const Font& font() const;

    void Populate(DrawList2D& list, const Rect& rect) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        stale_ = true;
        MarkDirty();
    }
    void Relayout(const Rect& rect, float pixelScale);

    std::string text_;
    float fontSize_ = UiTheme::kFontSize;
    bool bold_ = true;
    TextAlign align_ = TextAlign::Center;
    TextVAlign valign_ = TextVAlign::Middle;
    bool wrap_ = false;
    bool bestFit_ = false;
    float minSize_ = 10.0f, maxSize_ = 0.0f;
    float lineSpacing_ = 1.0f;

    bool stale_ = true;
    Rect box_{};
    float laidOutScale_ = 0;
    TextLayout layout_;
};

}  // namespace mw::ui
