#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList2D.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class Texture;

enum class FontStyle { Regular, Bold };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// How a string is set in a box.
struct TextStyle {
    float size = 32.0f;                  // pixel size (em height); rounded to whole pixels
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;                   // break lines at spaces to stay within the box width
    bool shrinkToFit = false;            // use the largest size <= size at which the text fits the box
    float minSize = 6.0f;                // shrink-to-fit never goes below this
    float lineSpacing = 1.0f;            // multiple of the font's line height
};

// One letter to draw: a rectangle in window pixels and where it lies in the atlas texture.
struct GlyphQuad {
    Rect rect;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top left), u1, v1 (bottom right)
    const Texture* texture = nullptr;
    Color color;
};

// The result of laying out a string; reuse one across frames to avoid allocations.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    struct Line {
        uint32_t firstQuad = 0, quadCount = 0;
        float width = 0;     // advance width of the line
        float baseline = 0;  // window y of the baseline
    };
    std::vector<Line> lines;
    float size = 0;             // the pixel size used (after shrink-to-fit)
    glm::vec2 extent{0.0f};     // widest line, height of all lines
    Rect bounds;                // the text block as placed in the box
    bool fits = true;           // false when even the smallest size overflows the box

    // Adds every glyph as a textured quad (tinted by its colour), in order.
    void AppendTo(DrawList2D& list) const;
    // Moves the whole layout by an offset (e.g. a scrolled list).
    void Translate(glm::vec2 offset);
    void Clear();
};

// A TrueType face rasterised on demand into a glyph atlas (white letters in alpha, so quads
// are tinted by vertex colour). Sizes are whole pixels; each size's glyphs are cached. Works
// without a window: only the atlas upload to the GPU needs one.
class Font {
public:
    // The game's faces: DejaVu Sans and DejaVu Sans Bold, loaded on first use and kept for the
    // life of the process. If the file is missing the font is invalid (layouts are empty) and
    // an error is logged once.
    static Font& Get(FontStyle style = FontStyle::Regular);

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const;
    bool HasGlyph(char32_t codepoint) const;
    // True when every letter of the UTF-8 string has a glyph in this face.
    bool HasGlyphs(std::string_view utf8) const;

    float LineHeight(float size) const;
    float Ascent(float size) const;
    float Advance(char32_t codepoint, float size) const;

    // Size of the string on one line per '\n' (no wrapping): widest line, lines × line height.
    glm::vec2 Measure(std::string_view utf8, float size) const;
    // Size of the string wrapped to `maxWidth`.
    glm::vec2 MeasureWrapped(std::string_view utf8, float size, float maxWidth, float lineSpacing = 1.0f) const;
    // The largest whole pixel size in [minSize, size] at which the text fits `box` (wrapping if asked);
    // minSize when nothing fits.
    float FitSize(std::string_view utf8, glm::vec2 box, float size, float minSize, bool wrap,
                  float lineSpacing = 1.0f) const;

    // Lays the string out in `box` (window pixels) and fills `out` with glyph quads.
    void Layout(std::string_view utf8, const Rect& box, const TextStyle& style, TextLayout& out) const;
    TextLayout Layout(std::string_view utf8, const Rect& box, const TextStyle& style) const;

    // The atlas pages (for tests and debugging).
    int atlasPageCount() const;
    const Texture* atlasPage(int index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// The same into `out`, reusing its storage.
void DecodeUtf8Into(std::string_view utf8, std::u32string& out);
// Code point back to UTF-8, appended.
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace mw
