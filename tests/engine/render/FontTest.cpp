#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <string>

namespace mw {
namespace {

// Every letter the seven languages need beyond plain ASCII.
struct LanguageLetters {
    const char* language;
    const char* letters;
};
const LanguageLetters kLetters[] = {
    {"Turkish", "ÇçĞğİıÖöŞşÜü"},
    {"German", "ÄäÖöÜüß"},
    {"Italian", "ÀàÈèÉéÌìÍíÒòÓóÙùÚú"},
    {"Portuguese", "ÁáÂâÃãÀàÇçÉéÊêÍíÓóÔôÕõÚú"},
    {"Spanish", "ÁáÉéÍíÑñÓóÚúÜü¿¡"},
    {"French", "ÀàÂâÆæÇçÉéÈèÊêËëÎîÏïÔôŒœÙùÛûÜüŸÿ«»"},
    {"English", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"},
};

TEST(FontTest, BothFacesHaveEveryLetterOfEveryLanguage) {
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const Font& font = Font::Get(style);
        ASSERT_TRUE(font.valid());
        for (const auto& [language, letters] : kLetters) {
            for (char32_t c : DecodeUtf8(letters)) EXPECT_TRUE(font.HasGlyph(c)) << language << " U+" << std::hex << static_cast<uint32_t>(c);
        }
        // A letter from a script we do not ship has no glyph, so the check above can fail.
        EXPECT_FALSE(font.HasGlyph(U'\u4E2D'));
    }
}

TEST(FontTest, TurkishAndGermanLettersLayOutAsVisibleQuads) {
    const Font& font = Font::Get(FontStyle::Bold);
    TextStyle style;
    style.size = 28;
    const std::string text = "İşğüç Größe";
    TextLayout layout = font.Layout(text, {0, 0, 1000, 100}, style);
    // One quad per letter, the space draws nothing.
    EXPECT_EQ(layout.quads.size(), DecodeUtf8(text).size() - 1);
    for (const GlyphQuad& q : layout.quads) {
        EXPECT_GT(q.rect.w, 0);
        EXPECT_GT(q.rect.h, 0);
        ASSERT_NE(q.texture, nullptr);
        // The atlas holds some ink where the quad samples.
        const PixelBuffer& atlas = q.texture->image();
        const int cx = static_cast<int>((q.uv.x + q.uv.z) * 0.5f * atlas.width());
        float ink = 0;
        for (int y = static_cast<int>(q.uv.y * atlas.height()); y < static_cast<int>(q.uv.w * atlas.height()); ++y)
            ink += atlas.GetPixel(cx, y).a;
        EXPECT_GT(ink, 0.5f);
    }
    // The dotted capital I carries its dot above the capitals' height.
    const TextLayout plainI = font.Layout("I", {0, 0, 100, 100}, style);
    EXPECT_LT(layout.quads[0].rect.y, plainI.quads[0].rect.y - 2);
}

TEST(FontTest, MeasureGrowsWithTextAndSize) {
    const Font& font = Font::Get();
    const glm::vec2 a = font.Measure("Match", 20);
    const glm::vec2 b = font.Measure("Matchweek", 20);
    const glm::vec2 c = font.Measure("Match", 40);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(c.x / a.x, 2.0f, 0.2f);
    EXPECT_FLOAT_EQ(a.y, font.LineHeight(20));
    EXPECT_FLOAT_EQ(font.Measure("a\nb\nc", 20).y, 3 * font.LineHeight(20));
    EXPECT_EQ(font.Measure("", 20), glm::vec2(0, 0));
}

TEST(FontTest, WrapBreaksAtSpacesWithinTheWidth) {
    const Font& font = Font::Get();
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    const float width = font.Measure("Transfer market", 20).x + 2;
    const TextLayout layout = font.Layout("Transfer market opens today", {10, 10, width, 500}, style);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].width, font.Measure("Transfer market", 20).x, 0.01f);
    EXPECT_NEAR(layout.lines[1].width, font.Measure("opens today", 20).x, 0.01f);
    for (const GlyphQuad& q : layout.quads) EXPECT_LE(q.rect.right(), 10 + width + 1);
    EXPECT_GT(layout.lines[1].baseline, layout.lines[0].baseline);
    EXPECT_TRUE(layout.fits);
}

TEST(FontTest, WordWiderThanTheBoxIsBrokenBetweenLetters) {
    const Font& font = Font::Get();
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    const float width = font.Measure("Fenerb", 20).x + 1;
    const TextLayout layout = font.Layout("Fenerbahçe", {0, 0, width, 500}, style);
    ASSERT_GE(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, width);
}

TEST(FontTest, ShrinkToFitPicksTheLargestSizeThatFits) {
    const Font& font = Font::Get(FontStyle::Bold);
    struct Case {
        const char* text;
        float boxW, boxH;
        bool wrap;
    };
    const Case cases[] = {
        {"Borussia Mönchengladbach", 200, 60, false},
        {"Galatasaray", 120, 40, false},
        {"Real Sociedad de Fútbol", 150, 80, true},
        {"Short", 400, 200, false},  // fits at the requested size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.size = 64;
        style.wrap = c.wrap;
        style.shrinkToFit = true;
        const TextLayout layout = font.Layout(c.text, {0, 0, c.boxW, c.boxH}, style);
        EXPECT_LE(layout.size, 64);
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.extent.x, c.boxW + 0.5f);
        EXPECT_LE(layout.extent.y, c.boxH + 0.5f);
        if (layout.size < 64) {
            // One pixel larger would overflow the box.
            const glm::vec2 bigger = c.wrap ? font.MeasureWrapped(c.text, layout.size + 1, c.boxW)
                                            : font.Measure(c.text, layout.size + 1);
            EXPECT_TRUE(bigger.x > c.boxW + 0.5f || bigger.y > c.boxH + 0.5f);
        }
    }
}

TEST(FontTest, ShrinkToFitWithWrapKeepsWordsWhole) {
    // Two lines of a larger size would fit only by splitting the long word between letters;
    // the size chosen keeps every word on one line.
    const Font& font = Font::Get(FontStyle::Bold);
    TextStyle style;
    style.size = 40;
    style.minSize = 10;
    style.wrap = true;
    style.shrinkToFit = true;
    const float boxW = 150, boxH = 90;
    const TextLayout layout = font.Layout("Thistlecombe Town", {0, 0, boxW, boxH}, style);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(font.Measure("Thistlecombe", layout.size).x, boxW + 0.5f);
    // A word that cannot fit even at the smallest size is still split rather than overflowing.
    style.minSize = 30;
    const TextLayout split = font.Layout("Thistlecombe", {0, 0, boxW, boxH}, style);
    EXPECT_GT(split.lines.size(), 1u);
}

TEST(FontTest, ShrinkToFitStopsAtTheMinimumSize) {
    TextStyle style;
    style.size = 40;
    style.minSize = 12;
    style.shrinkToFit = true;
    const TextLayout layout = Font::Get().Layout("A name far too long for a tiny box", {0, 0, 30, 10}, style);
    EXPECT_EQ(layout.size, 12);
    EXPECT_FALSE(layout.fits);
}

TEST(FontTest, AlignmentPlacesTheLineInTheBox) {
    const Font& font = Font::Get();
    const Rect box{100, 50, 300, 120};
    struct Case {
        TextAlign align;
        TextVAlign valign;
        float expectLeft, expectTop;  // as fractions of the free space
    };
    const Case cases[] = {
        {TextAlign::Left, TextVAlign::Top, 0, 0},
        {TextAlign::Center, TextVAlign::Middle, 0.5f, 0.5f},
        {TextAlign::Right, TextVAlign::Bottom, 1, 1},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.size = 24;
        style.align = c.align;
        style.valign = c.valign;
        const TextLayout layout = font.Layout("Kick off", box, style);
        const float freeW = box.w - layout.extent.x, freeH = box.h - layout.extent.y;
        EXPECT_NEAR(layout.bounds.x, box.x + freeW * c.expectLeft, 1.0f);
        EXPECT_NEAR(layout.bounds.y, box.y + freeH * c.expectTop, 1.0f);
    }
}

// The glyph table is made ahead with room for some thousands of glyphs and grows when more
// than half full: a text laid out before the table has grown several times over (every letter of
// the languages at fifty sizes) is laid out again with the same quads from the same atlas spots,
// and no glyph is painted again.
TEST(FontTest, ATextLaysOutTheSameAfterTheGlyphTableHasGrown) {
    Font font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(font.valid());
    TextStyle style;
    style.size = 24;
    const char* text = "90+3' GOL! Çağrı Öztürk 2 - 1";
    const Rect box{0, 0, 600, 60};
    const TextLayout before = font.Layout(text, box, style);
    ASSERT_FALSE(before.quads.empty());
    const float advance = font.Advance(U'Ğ', 24);

    std::string everyLetter;
    for (char32_t cp = 0x20; cp < 0x180; ++cp) AppendUtf8(everyLetter, cp);
    for (const LanguageLetters& l : kLetters) everyLetter += l.letters;
    for (int size = 10; size < 60; ++size) font.Measure(everyLetter, static_cast<float>(size));  // ~17,000 glyphs
    const int pages = font.atlasPageCount();

    const TextLayout after = font.Layout(text, box, style);
    EXPECT_EQ(font.atlasPageCount(), pages);  // nothing painted again
    EXPECT_EQ(font.Advance(U'Ğ', 24), advance);
    ASSERT_EQ(after.quads.size(), before.quads.size());
    for (size_t i = 0; i < before.quads.size(); ++i) {
        const GlyphQuad &a = before.quads[i], &b = after.quads[i];
        EXPECT_EQ(a.texture, b.texture) << i;
        EXPECT_EQ(a.uv, b.uv) << i;
        EXPECT_EQ(a.rect.x, b.rect.x) << i;
        EXPECT_EQ(a.rect.y, b.rect.y) << i;
        EXPECT_EQ(a.rect.w, b.rect.w) << i;
        EXPECT_EQ(a.rect.h, b.rect.h) << i;
    }
    // Glyphs met while the table was growing still have their own metrics.
    EXPECT_GT(font.Advance(U'W', 59), font.Advance(U'W', 10));
}

TEST(FontTest, AppendToAddsOneQuadPerGlyphInOneBatch) {
    TextStyle style;
    style.size = 18;
    style.color = Color::Yellow();
    const TextLayout layout = Font::Get().Layout("Gol!", {0, 0, 200, 40}, style);
    DrawList2D list;
    layout.AppendTo(list);
    EXPECT_EQ(list.vertices().size(), layout.quads.size() * 4);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, layout.quads[0].texture);
    EXPECT_EQ(list.vertices()[0].color, Color::Yellow());
}

TEST(FontTest, Utf8RoundTripAndMalformedBytes) {
    const std::u32string cps = DecodeUtf8("aç€😀");
    ASSERT_EQ(cps.size(), 4u);
    EXPECT_EQ(cps[1], U'ç');
    EXPECT_EQ(cps[2], U'€');
    EXPECT_EQ(cps[3], U'\U0001F600');
    std::string back;
    for (char32_t c : cps) AppendUtf8(back, c);
    EXPECT_EQ(back, "aç€😀");
    const std::u32string bad = DecodeUtf8("a\xC3");  // cut short
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[1], U'\uFFFD');
}

}  // namespace
}  // namespace mw
