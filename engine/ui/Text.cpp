#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mw::ui {

namespace {
bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

void Text::SetText(std::string_view s) {
    // Room to spare for the string and its layout, made when a string is first set (as the
    // screen is built) rather than when it changes or is first drawn in play (a feed row, a
    // result panel's names, a caption).
    constexpr size_t kRoom = 48;
    if (text_.capacity() < std::max(s.size(), kRoom)) text_.reserve(std::max(2 * s.size(), kRoom));
    if (layout_.quads.capacity() < std::max(s.size(), kRoom)) layout_.quads.reserve(std::max(2 * s.size(), kRoom));
    if (layout_.lines.capacity() < 4) layout_.lines.reserve(4);
    if (s == text_) return;
    text_.assign(s);
    stale_ = true;
    MarkDirty();
}

void Text::Reserve(size_t letters) {
    text_.reserve(letters);
    layout_.quads.reserve(letters);
    layout_.lines.reserve(4);
}

const Font& Text::font() const { return Font::Get(bold_ ? FontStyle::Bold : FontStyle::Regular); }

glm::vec2 Text::PreferredSize() const { return font().Measure(text_, fontSize_); }

void Text::Relayout(const Rect& rect, float pixelScale) {
    TextStyle style;
    const float top = bestFit_ && maxSize_ > 0 ? maxSize_ : fontSize_;
    style.size = top * pixelScale;
    style.color = Color::White();  // tinted when drawn, so colour tweens need no new layout
    style.align = align_;
    style.valign = valign_;
    style.wrap = wrap_;
    style.shrinkToFit = bestFit_;
    style.minSize = std::min(minSize_, top) * pixelScale;
    style.lineSpacing = lineSpacing_;
    // Room for a glyph a byte and a few lines at once, so a text that changes (a feed row, a
    // clock) settles into its storage instead of growing it step by step.
    if (layout_.quads.capacity() < text_.size()) layout_.quads.reserve(std::max<size_t>(2 * text_.size(), 48));
    if (layout_.lines.capacity() < 4) layout_.lines.reserve(4);
    font().Layout(text_, rect, style, layout_);
    box_ = rect;
    laidOutScale_ = pixelScale;
    stale_ = false;
}

const TextLayout& Text::layout() {
    const RectTransform& rt = rectTransform();
    const Rect& r = rt.rect();
    const float s = rt.laidOutPixelScale().y;
    if (stale_ || !SameRect(r, box_) || s != laidOutScale_) Relayout(r, s);
    return layout_;
}

void Text::Populate(DrawList2D& list, const Rect& rect) {
    const float s = rectTransform().laidOutPixelScale().y;
    if (stale_ || !SameRect(rect, box_) || s != laidOutScale_) Relayout(rect, s);
    const Color c = drawColor();
    for (const GlyphQuad& q : layout_.quads) list.AddQuad(q.rect, c, q.texture, q.uv);
}

}  // namespace mw::ui
