/*
 * Turns UTF-8 text into positioned, textured quads. Text is decoded to code points, split into
 * lines, measured, optionally shrunk to its box, and then placed glyph by glyph, with each glyph
 * drawn into a shared atlas page the first time a layout needs it. Measuring asks only for
 * metrics, so trying out sizes draws nothing. The const methods of a Font all work on the same
 * mutable caches and scratch buffers, so calls on one Font must not overlap between threads.
 * Layouts hold plain pointers to atlas textures, so the Font has to outlive them.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <array>

namespace mw {

namespace {

constexpr int kPageSize = 1024;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

// Text is drawn at whole pixel sizes only: 12.5 becomes 13, 0.2 becomes 4 and 1000 becomes 400.
// The upper bound keeps a size within the face arrays, and the lower one keeps glyph keys from
// being 0.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), kMinPixelSize, kMaxPixelSize); }

// The size fills the upper 32 bits and the code point the lower, so one letter at two sizes is two
// entries. 'A' at 16 pixels gives 0x0000001000000041.
uint64_t GlyphKey(int size, char32_t cp) { return (static_cast<uint64_t>(size) << 32) | cp; }

// The static runs its initialiser once, so a failed start is logged a single time and remembered:
// later calls return false without trying again.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Error("text: cannot start the font rasteriser: {}", TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// UTF-8

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    DecodeUtf8Into(s, out);
    return out;
}

// Bad input never fails; it leaves U+FFFD in the result. `out` is replaced, not appended to, and
// keeps its capacity, so a reused buffer soon stops allocating. A code point takes at least one
// byte, so reserving s.size() is enough for the whole text.
void DecodeUtf8Into(std::string_view s, std::u32string& out) {
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow and leaves its own low bits in
        // cp; each continuation byte then adds six. E2 82 AC starts with 2, becomes 0x82 after the
        // second byte and 0x20AC after the third.
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + extra >= s.size()) {  // cut short at the end
            out.push_back(0xFFFD);
            break;
        }
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if (bad) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh. C3 41 42 gives U+FFFD, 'A', 'B' rather than losing the 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
}

// The reverse of the decoder: the branch picks the length, the lead byte carries the top bits and
// each further byte six more. U+20AC is below 0x10000, so it takes three bytes: E2, 82, AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// ---------------------------------------------------------------------------------------------
// TextLayout

void TextLayout::AppendTo(DrawList2D& list) const {
    for (const GlyphQuad& q : quads) list.AddQuad(q.rect, q.color, q.texture, q.uv);
}

// Moves a finished layout without laying it out again. Baselines shift only in y, and extent is a
// size, so it stays as it is.
void TextLayout::Translate(glm::vec2 d) {
    for (GlyphQuad& q : quads) q.rect.x += d.x, q.rect.y += d.y;
    for (Line& l : lines) l.baseline += d.y;
    bounds.x += d.x;
    bounds.y += d.y;
}

// Clearing the vectors keeps their storage, so a layout filled again and again seldom allocates.
// An empty layout counts as fitting.
void TextLayout::Clear() {
    quads.clear();
    lines.clear();
    size = 0;
    extent = {0, 0};
    bounds = {};
    fits = true;
}

// ---------------------------------------------------------------------------------------------
// Font

struct Font::Impl {
    // Filled in two stages: Metrics sets the advance, Rasterised the rest. `blank` stays true for
    // spaces and for glyphs that could not be drawn; Layout then adds no quad but still moves the
    // pen by the advance. The page is kept as an index because the vector of pages may move its
    // elements as it grows.
    struct Glyph {
        float advance = 0;
        bool rasterised = false;
        bool blank = true;
        int page = 0;
        float ox = 0, oy = 0, w = 0, h = 0;  // relative to the pen at the top of the line
        glm::vec4 uv{0};
    };
    // x and y are where the next glyph goes, and rowHeight is the tallest glyph in the current
    // row. Starting at 1 leaves an empty border along the page's edge.
    struct Page {
        std::unique_ptr<Texture> texture;
        int x = 1, y = 1, rowHeight = 0;
    };
    // Half-open range of code point indices into the decoded text; the '\n' or space a line was
    // broken at belongs to no line.
    struct LineRange {
        size_t begin, end;
    };

    // The glyphs of every size met, in an open-addressed table made ahead with room for some
    // thousands (the game's texts at the sizes its screens fit them to), so new text on a
    // running screen finds a free slot without reaching the heap; it doubles, rarely, when more
    // than half full. Key 0 marks a free slot (a real key carries a size of 4 or more).
    struct GlyphSlot {
        uint64_t key = 0;
        Glyph glyph;
    };
    static constexpr size_t kFirstGlyphSlots = 8192;

    // The font file itself. The open faces read straight from this memory, so it must not be
    // changed or freed while a face is open; the destructor closes them before the members go.
    std::vector<unsigned char> bytes;
    // A face per whole pixel size, opened on first use; null when it cannot be opened.
    mutable std::array<TTF_Font*, kMaxPixelSize + 1> faces{};
    mutable std::array<bool, kMaxPixelSize + 1> faceTried{};
    mutable std::vector<GlyphSlot> glyphs = std::vector<GlyphSlot>(kFirstGlyphSlots);
    mutable size_t glyphCount = 0;
    mutable std::vector<Page> pages;
    mutable std::u32string scratch;              // decoded text, reused
    mutable std::vector<LineRange> scratchLines;  // line breaks, reused
    mutable bool brokeWord = false;               // the last BreakLines split a word between letters

    // Runs before the members are destroyed, so `bytes` is still there while the faces are closed.
    ~Impl() {
        for (TTF_Font* face : faces)
            if (face) TTF_CloseFont(face);
    }

    TTF_Font* Face(int size) const {
        const size_t at = static_cast<size_t>(std::clamp(size, 0, kMaxPixelSize));
        if (faceTried[at]) return faces[at];
        // Marked before the attempt, so a size that cannot be opened stays null and is not tried
        // on each call.
        faceTried[at] = true;
        if (!bytes.empty() && EnsureTtf()) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // The 1 hands the stream over to SDL_ttf, which closes it along with the face. The
            // bytes behind it are not copied.
            TTF_Font* face = TTF_OpenFontRW(rw, 1, size);
            if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
            faces[at] = face;
        }
        return faces[at];
    }

    // The mask works as a remainder only while the table size is a power of two, which 8192 and
    // its doublings are. The first shift brings the size's bits down among those of the code
    // point, so that the same letter at other sizes lands elsewhere.
    static size_t SlotOf(uint64_t key, size_t mask) {
        key ^= key >> 29;
        key *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(key >> 20) & mask;
    }

    // The slot of `key`, taken for it if it is new (`made` says so).
    GlyphSlot& FindSlot(uint64_t key, bool& made) const {
        // Growing before the search keeps at least half the slots free, so the probe below is sure
        // to meet the key or an empty slot. With 4096 glyphs in 8192 slots, 2 * 4097 exceeds 8192
        // and the next lookup grows the table even for a known key, so do not hold a slot
        // reference across another lookup.
        if (2 * (glyphCount + 1) > glyphs.size()) Grow();
        const size_t mask = glyphs.size() - 1;
        for (size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
            GlyphSlot& slot = glyphs[i];
            if (slot.key == key) {
                made = false;
                return slot;
            }
            if (slot.key == 0) {
                slot.key = key;
                ++glyphCount;
                made = true;
                return slot;
            }
        }
    }

    // A key's home slot depends on the table size, so entries must be placed anew, not copied
    // across by index. Keys are unique already, so the first free slot will do, and glyphCount
    // does not change.
    void Grow() const {
        std::vector<GlyphSlot> old(glyphs.size() * 2);
        old.swap(glyphs);
        const size_t mask = glyphs.size() - 1;
        for (const GlyphSlot& slot : old) {
            if (slot.key == 0) continue;
            size_t i = SlotOf(slot.key, mask);
            while (glyphs[i].key != 0) i = (i + 1) & mask;
            glyphs[i] = slot;
        }
    }

    // A glyph's entry; valid until the next new glyph is met (the table may grow then).
    Glyph& Metrics(int size, char32_t cp) const {
        bool made = false;
        Glyph& g = FindSlot(GlyphKey(size, cp), made).glyph;
        // A new entry is stored even when the face or its metrics are unavailable; the advance
        // then stays 0 and the question is not asked again.
        if (made) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
            if (TTF_Font* f = Face(size); f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
                g.advance = static_cast<float>(adv);
        }
        return g;
    }

    float Kerning(int size, char32_t prev, char32_t cp) const {
        // A prev of 0 stands for the start of a line, where there is nothing to kern against.
        if (prev == 0) return 0;
        TTF_Font* f = Face(size);
        return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, prev, cp)) : 0.0f;
    }

    Glyph& Rasterised(int size, char32_t cp) const {
        Glyph& g = Metrics(size, cp);
        if (g.rasterised) return g;
        // Set before drawing, so a glyph that fails to render stays blank instead of being tried
        // again at each layout.
        g.rasterised = true;
        TTF_Font* f = Face(size);
        if (!f || cp == ' ' || cp == '\n' || cp == '\t') return g;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
        if (!s) return g;
        // alphaAt takes the top byte of a 32-bit pixel, which is the alpha only in ARGB8888. A
        // converted copy is a second surface and is freed separately below.
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_LockSurface(argb);
            auto alphaAt = [&](int x, int y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                    y * argb->pitch);
                return static_cast<uint8_t>(row[x] >> 24);
            };
            // Finds the tight box around the visible pixels. It starts inside out, so a glyph with
            // no visible pixel leaves x1 below x0 and takes no room in the atlas.
            int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    if (alphaAt(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            if (x1 >= x0) {
                const int w = x1 - x0 + 1, h = y1 - y0 + 1;
                int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
                TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv);
                Page& page = Place(w, h);
                PixelBuffer& img = page.texture->image();
                // Pixels are stored white with the coverage as alpha, so one atlas entry serves
                // text of every colour; the colour travels with the quad.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        img.SetPixel(page.x + x, page.y + y, Color(1, 1, 1, alphaAt(x0 + x, y0 + y) / 255.0f));
                page.texture->MarkDirtyRows(page.y, page.y + h);  // just the glyph's rows are uploaded again
                g.blank = false;
                // Place returns the last page, so its index is the count less one.
                g.page = static_cast<int>(pages.size()) - 1;
                // The surface starts at the pen, or left of it for letters that overhang.
                g.ox = static_cast<float>(std::min(minx, 0) + x0);
                g.oy = static_cast<float>(y0);
                g.w = static_cast<float>(w);
                g.h = static_cast<float>(h);
                g.uv = {static_cast<float>(page.x) / kPageSize, static_cast<float>(page.y) / kPageSize,
                        static_cast<float>(page.x + w) / kPageSize, static_cast<float>(page.y + h) / kPageSize};
                // Place only finds the spot; this step claims it. Without it the next glyph would
                // be drawn over this one. The 2 leaves empty columns between neighbours.
                page.x += w + 2;
                page.rowHeight = std::max(page.rowHeight, h);
            }
            SDL_UnlockSurface(argb);
            if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
        return g;
    }

    // Shelf packing: left to right in rows, a new page when the last one is full.
    Page& Place(int w, int h) const {
        if (!pages.empty()) {
            Page& p = pages.back();
            // At x 1000 a glyph 30 wide would need 1031 columns, so the row is closed and the next
            // begins two pixels below its tallest glyph. Earlier pages are not looked at again.
            if (p.x + w + 1 > kPageSize) p.x = 1, p.y += p.rowHeight + 2, p.rowHeight = 0;
            if (p.y + h + 1 <= kPageSize) return p;
        }
        Page p;
        p.texture = std::make_unique<Texture>(PixelBuffer(kPageSize, kPageSize, Color(1, 1, 1, 0)));
        pages.push_back(std::move(p));
        return pages.back();
    }

    float LineHeight(int size) const {
        TTF_Font* f = Face(size);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.0f;
    }

    // Adds up advances and kerning just as Layout moves its pen, so measured and drawn widths
    // agree. Trimming the end keeps a space at a line break from shifting centred or right-aligned
    // text.
    float Width(const std::u32string& t, size_t b, size_t e, int size) const {
        while (e > b && t[e - 1] == ' ') --e;  // trailing spaces take no room
        float w = 0;
        char32_t prev = 0;
        for (size_t i = b; i < e; ++i) {
            w += Metrics(size, t[i]).advance + Kerning(size, prev, t[i]);
            prev = t[i];
        }
        return w;
    }

    // Splits into lines at '\n' and, when wrapping, at the last space that keeps the line
    // within maxWidth; a word wider than the line is broken between letters.
    void BreakLines(const std::u32string& t, int size, bool wrap, float maxWidth, std::vector<LineRange>& out) const {
        out.clear();
        brokeWord = false;
        if (t.empty()) return;
        size_t start = 0, lastSpace = std::u32string::npos;
        float width = 0;
        char32_t prev = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            const char32_t c = t[i];
            if (c == '\n') {
                out.push_back({start, i});
                start = i + 1, width = 0, prev = 0, lastSpace = std::u32string::npos;
                continue;
            }
            float adv = Metrics(size, c).advance + Kerning(size, prev, c);
            // A space never starts a new line; it may hang over the edge, since Width ignores it
            // there. Requiring i > start puts at least one letter on each line, so the loop moves
            // on even when maxWidth is 0. The 0.01 absorbs rounding.
            if (wrap && c != ' ' && i > start && width + adv > maxWidth + 0.01f) {
                if (lastSpace != std::u32string::npos && lastSpace >= start) {
                    out.push_back({start, lastSpace});
                    start = lastSpace + 1;
                    while (start < i && t[start] == ' ') ++start;
                    // The letters after the space have already been passed, so their width is
                    // carried over to the new line.
                    width = Width(t, start, i, size);
                    prev = i > start ? t[i - 1] : 0;
                } else {
                    out.push_back({start, i});
                    start = i, width = 0, prev = 0;
                    brokeWord = true;
                }
                lastSpace = std::u32string::npos;
                // The letter now follows another one, or none, so its kerning has to be taken
                // again.
                adv = Metrics(size, c).advance + Kerning(size, prev, c);
            }
            if (c == ' ') lastSpace = i;
            width += adv;
            prev = c;
        }
        out.push_back({start, t.size()});
    }

    glm::vec2 Extent(const std::u32string& t, int size, bool wrap, float maxWidth, float spacing) const {
        BreakLines(t, size, wrap, maxWidth, scratchLines);
        if (scratchLines.empty()) return {0, 0};
        float w = 0;
        for (const LineRange& l : scratchLines) w = std::max(w, Width(t, l.begin, l.end, size));
        const float lh = LineHeight(size);
        // The first line takes its full height and each further one a spaced step: three lines of
        // height 20 at spacing 1.2 make 20 + 2 * 24 = 68.
        return {w, lh + lh * spacing * static_cast<float>(scratchLines.size() - 1)};
    }

    static bool Fits(glm::vec2 extent, glm::vec2 box) { return extent.x <= box.x + 0.5f && extent.y <= box.y + 0.5f; }

    // Returns a whole size between the two limits; a minSize above size is lowered to it. Each
    // trial measures the text anew and overwrites scratchLines, so the caller must break the lines
    // again at the size returned.
    int FitSize(const std::u32string& t, glm::vec2 box, float size, float minSize, bool wrap, float spacing) const {
        int hi = PixelSize(size), lo = std::min(PixelSize(minSize), hi);
        // A smaller size that keeps every word whole beats a larger one that splits a word;
        // only when no size keeps them whole may a word be split.
        for (const bool wholeWords : {true, false}) {
            auto fits = [&](int px) {
                const glm::vec2 extent = Extent(t, px, wrap, box.x, spacing);
                return Fits(extent, box) && !(wholeWords && brokeWord);
            };
            if (fits(hi)) return hi;
            // Binary search for the largest size that fits.
            int best = -1;
            // Takes it that whatever fits at one size also fits at smaller ones. With limits 10
            // and 20 and 15 the largest that fits, 20 is refused first, then 14 fits, 17 fails, 15
            // fits and 16 fails, leaving 15.
            int a = lo, b = hi - 1;
            while (a <= b) {
                const int mid = (a + b) / 2;
                if (fits(mid)) best = mid, a = mid + 1;
                else b = mid - 1;
            }
            if (best >= 0) return best;
        }
        return lo;  // the floor, even if it overflows
    }
};

// One shared Font per style, loaded when first asked for and kept until the program ends. A style
// other than Bold gets the regular face.
Font& Font::Get(FontStyle style) {
    static std::unique_ptr<Font> regular, bold;
    std::unique_ptr<Font>& slot = style == FontStyle::Bold ? bold : regular;
    if (!slot)
        slot = std::make_unique<Font>(style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                                               : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return *slot;
}

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
    // Read in one go: the faces are about 700 KB each, read at start-up.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
        const std::streamoff size = in.tellg();
        in.seekg(0);
        if (size > 0) {
            impl_->bytes.resize(static_cast<size_t>(size));
            if (!in.read(reinterpret_cast<char*>(impl_->bytes.data()), size)) impl_->bytes.clear();
        }
    }
    // Opening size 16 proves that the bytes are a usable font. Clearing them on failure makes
    // valid() false and keeps Face from trying other sizes.
    if (impl_->bytes.empty() || !impl_->Face(16)) {
        impl_->bytes.clear();
        Log::Error("text: cannot load the font {} (install fonts-dejavu-core)", path);
    }
}

Font::~Font() = default;

bool Font::valid() const { return !impl_->bytes.empty(); }

// Size 16 serves because the set of glyphs is the same at every size, and the constructor has
// opened that face already.
bool Font::HasGlyph(char32_t cp) const {
    TTF_Font* f = valid() ? impl_->Face(16) : nullptr;
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

// A newline is let through because it ends a line and is never drawn. Empty text passes, and
// malformed UTF-8 is judged by whether the font has U+FFFD.
bool Font::HasGlyphs(std::string_view utf8) const {
    for (char32_t c : DecodeUtf8(utf8))
        if (c != '\n' && !HasGlyph(c)) return false;
    return true;
}

float Font::LineHeight(float size) const { return impl_->LineHeight(PixelSize(size)); }

float Font::Ascent(float size) const {
    TTF_Font* f = impl_->Face(PixelSize(size));
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0.0f;
}

float Font::Advance(char32_t cp, float size) const { return impl_->Metrics(PixelSize(size), cp).advance; }

// Breaks only at '\n', so the width limit of 0 is not used.
glm::vec2 Font::Measure(std::string_view utf8, float size) const {
    DecodeUtf8Into(utf8, impl_->scratch);
    return impl_->Extent(impl_->scratch, PixelSize(size), false, 0, 1.0f);
}

glm::vec2 Font::MeasureWrapped(std::string_view utf8, float size, float maxWidth, float lineSpacing) const {
    DecodeUtf8Into(utf8, impl_->scratch);
    return impl_->Extent(impl_->scratch, PixelSize(size), true, maxWidth, lineSpacing);
}

float Font::FitSize(std::string_view utf8, glm::vec2 box, float size, float minSize, bool wrap,
                    float lineSpacing) const {
    DecodeUtf8Into(utf8, impl_->scratch);
    return static_cast<float>(impl_->FitSize(impl_->scratch, box, size, minSize, wrap, lineSpacing));
}

// Fills `out` in place, reusing its storage. Without a usable font it stays empty and fits only if
// the text is empty too.
void Font::Layout(std::string_view utf8, const Rect& box, const TextStyle& style, TextLayout& out) const {
    out.Clear();
    if (!valid()) {
        out.fits = utf8.empty();
        return;
    }
    DecodeUtf8Into(utf8, impl_->scratch);
    const std::u32string& t = impl_->scratch;
    const glm::vec2 boxSize{box.w, box.h};
    const int size = style.shrinkToFit ? impl_->FitSize(t, boxSize, style.size, style.minSize, style.wrap, style.lineSpacing)
                                       : PixelSize(style.size);
    out.size = static_cast<float>(size);
    // Needed even after FitSize, whose last trial may have been at another size than the one
    // chosen.
    impl_->BreakLines(t, size, style.wrap, box.w, impl_->scratchLines);
    const float lh = impl_->LineHeight(size);
    const float step = lh * style.lineSpacing;
    const size_t n = impl_->scratchLines.size();
    float widest = 0;
    for (const auto& l : impl_->scratchLines) widest = std::max(widest, impl_->Width(t, l.begin, l.end, size));
    const float height = n ? lh + step * static_cast<float>(n - 1) : 0.0f;
    out.extent = {widest, height};
    out.fits = Impl::Fits(out.extent, boxSize);

    float top = box.y;
    // Text taller than the box makes the difference negative, so it sticks out equally above and
    // below.
    if (style.valign == TextVAlign::Middle) top = box.y + (box.h - height) * 0.5f;
    else if (style.valign == TextVAlign::Bottom) top = box.bottom() - height;
    top = std::round(top);
    const float ascent = Ascent(static_cast<float>(size));

    float left = box.right();
    for (size_t li = 0; li < n; ++li) {
        const auto& range = impl_->scratchLines[li];
        const float w = impl_->Width(t, range.begin, range.end, size);
        float x = box.x;
        if (style.align == TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
        else if (style.align == TextAlign::Right) x = box.right() - w;
        // Advances, kerning and glyph offsets are whole numbers, so rounding the start once keeps
        // each glyph of the line on whole pixels.
        x = std::round(x);
        left = std::min(left, x);
        // Counted from the top each time, so rounding does not add up: a step of 18.4 puts the
        // lines at 0, 18, 37 and 55.
        const float lineTop = std::round(top + step * static_cast<float>(li));
        TextLayout::Line line;
        line.firstQuad = static_cast<uint32_t>(out.quads.size());
        line.width = w;
        line.baseline = lineTop + ascent;
        char32_t prev = 0;
        for (size_t i = range.begin; i < range.end; ++i) {
            const char32_t c = t[i];
            x += impl_->Kerning(size, prev, c);
            const Impl::Glyph& g = impl_->Rasterised(size, c);
            if (!g.blank) {
                GlyphQuad q;
                q.rect = {x + g.ox, lineTop + g.oy, g.w, g.h};
                q.uv = g.uv;
                // The textures are held by unique_ptr, so this pointer stays good when the vector
                // of pages grows.
                q.texture = impl_->pages[static_cast<size_t>(g.page)].texture.get();
                q.color = style.color;
                out.quads.push_back(q);
            }
            x += g.advance;
            prev = c;
        }
        line.quadCount = static_cast<uint32_t>(out.quads.size()) - line.firstQuad;
        out.lines.push_back(line);
    }
    // Built from pen positions and advances, not from visible pixels, so an overhanging letter may
    // reach outside.
    out.bounds = {n ? left : box.x, top, widest, height};
}

TextLayout Font::Layout(std::string_view utf8, const Rect& box, const TextStyle& style) const {
    TextLayout out;
    Layout(utf8, box, style, out);
    return out;
}

int Font::atlasPageCount() const { return static_cast<int>(impl_->pages.size()); }

// An index out of range gives null; the texture still belongs to the Font.
const Texture* Font::atlasPage(int index) const {
    return index >= 0 && index < atlasPageCount() ? impl_->pages[static_cast<size_t>(index)].texture.get() : nullptr;
}

}  // namespace mw
