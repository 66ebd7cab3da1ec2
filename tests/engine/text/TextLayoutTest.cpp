// Text layout with the fixed headless metrics: a CJK character is one size wide, any other half
// a size, a line 1.25 sizes high. Size 20 throughout: CJK 20, Latin 10, line 25.

#include "engine/text/FixedFontMetrics.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutCache.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

const FixedFontMetrics kFixed;

std::vector<std::string> lineTexts(const TextLayout& l) {
  std::vector<std::string> out;
  for (const auto& line : l.lines) {
    std::string s;
    for (int i = 0; i < line.glyphCount; ++i)
      utf8::append(s, l.glyphs.at(static_cast<std::size_t>(line.firstGlyph) + static_cast<std::size_t>(i)).code);
    out.push_back(s);
  }
  return out;
}

TextLayout lay(std::string_view text, float box, HAlign align = HAlign::Left) {
  return layoutText(text, TextStyle{.size = 20, .align = align, .boxWidth = box}, &kFixed);
}

TEST(TextLayout, BreaksLinesByTheTable) {
  struct Case {
    const char* name;
    const char* text;
    float box;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Chinese breaks between any two characters", "能量上限提高", 60, {"能量上", "限提高"}},
      {"Chinese that fits exactly stays on one line", "能量上", 60, {"能量上"}},
      {"mixed: the number stays whole after a space", "能量上限提高 12000", 100, {"能量上限提", "高 12000"}},
      {"mixed: a break between CJK punctuation and digits", "当前能量：1876", 100, {"当前能量：", "1876"}},
      {"mixed: Latin next to CJK may break at the boundary", "ab中文cd", 50, {"ab中", "文cd"}},
      {"Latin words move whole to the next line", "one two three", 80, {"one two", "three"}},
      {"the space at a break is dropped, even several", "hello world   foo", 110, {"hello world", "foo"}},
      {"a long Latin word is cut between characters", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
      {"a long word after a short one starts a new line", "ab abcdefgh", 50, {"ab", "abcde", "fgh"}},
      {"\\n breaks, and two give an empty line", "甲\n\n乙", 0, {"甲", "", "乙"}},
      {"a final \\n gives an empty last line", "abc\n", 0, {"abc", ""}},
      {"\\n and wrapping together", "能量上限\n提高", 60, {"能量上", "限", "提高"}},
      {"no box: one line however long", "很长的一行文字很长的一行文字", 0, {"很长的一行文字很长的一行文字"}},
      {"tags take no room", "<b>能量</b><color=#00FF00>上限</color>", 40, {"能量", "上限"}},
      {"a character wider than the box stands alone", "大小", 10, {"大", "小"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lineTexts(lay(c.text, c.box)), c.lines);
  }
}

TEST(TextLayout, PreferredHeightCountsWrappedLinesAndTheTallestSize) {
  struct Case {
    const char* text;
    float width;
    float height;
  };
  const Case cases[] = {
      {"", 100, 0},
      {"能量上限提高", 0, 25},
      {"能量上限提高", 60, 50},
      {"能量上限提高", 40, 75},
      {"a\nb\nc", 100, 75},
      {"<size=40>大</size>小", 0, 50},  // the line is as high as its tallest character
      {"小\n<size=40>大</size>", 0, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(preferredHeight(c.text, TextStyle{.size = 20}, c.width, &kFixed), c.height);
  }
}

TEST(TextLayout, PlacesGlyphsOnTheBaselineOfTheirLine) {
  const auto l = lay("ab\n<size=40>C</size>d", 0);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[1].top, 25);
  EXPECT_EQ(l.lines[1].height, 50);
  EXPECT_EQ(l.lines[1].baseline, 25 + 30);  // ascent of the 40-size character
  const auto& d = l.glyphs.at(3);
  EXPECT_EQ(d.code, U'd');
  EXPECT_EQ(d.x, 20);
  EXPECT_EQ(d.baseline, 55);
  EXPECT_EQ(l.width, 30);
  EXPECT_EQ(l.height, 75);
}

// A panel of readout lines spaces them wider than the font does: each line grows, its glyphs
// stay in its middle, and the cache sees the change.
TEST(TextLayout, LineSpacingGrowsEachLineAroundItsGlyphs) {
  const auto l = layoutText("a\nb", TextStyle{.size = 20, .lineSpacing = 1.6f}, &kFixed);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[1].top, 40);
  EXPECT_FLOAT_EQ(l.lines[0].height, 40);
  EXPECT_FLOAT_EQ(l.lines[0].baseline, 15 + 7.5f);  // ascent, then half the 15 units added
  EXPECT_FLOAT_EQ(l.height, 80);
  TextLayoutCache cache;  // lays out with the installed font
  const float line = Fonts::metrics().lineHeight(20);
  EXPECT_FLOAT_EQ(cache.get("a\nb", TextStyle{.size = 20}).height, 2 * line);
  EXPECT_FLOAT_EQ(cache.get("a\nb", TextStyle{.size = 20, .lineSpacing = 2}).height, 4 * line);
}

TEST(TextLayout, AlignsEachLineWithoutItsTrailingSpace) {
  struct Case {
    HAlign align;
    float firstX, secondX;
  };
  const Case cases[] = {{HAlign::Left, 0, 0}, {HAlign::Center, 40, 35}, {HAlign::Right, 80, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const auto l = lay("ab \nabc", 100, c.align);
    EXPECT_EQ(l.lines.at(0).x, c.firstX);
    EXPECT_EQ(l.lines.at(1).x, c.secondX);
    EXPECT_EQ(l.glyphs.at(3).x, c.secondX);  // the "a" of the second line ("\n" is no glyph)
  }
  // Without a box the widest line is the frame.
  EXPECT_EQ(lay("abcd\nab", 0, HAlign::Right).lines.at(1).x, 20);
}

TEST(TextLayout, FindsTheLinkUnderAPointAndNothingOutsideIt) {
  const auto l = lay("see <link=\"https://example.org/privacy\">policy</link> now", 0);
  // "see " is 40 wide, "policy" runs from 40 to 100 on the line from y 0 to 25.
  struct Case {
    Vec2 point;
    std::optional<std::string> id;
  };
  const Case cases[] = {
      {{41, 12}, "https://example.org/privacy"},
      {{99, 1}, "https://example.org/privacy"},
      {{39, 12}, std::nullopt},   // on "see "
      {{101, 12}, std::nullopt},  // on the space after it
      {{60, 26}, std::nullopt},   // below the line
      {{60, -1}, std::nullopt},   // above it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(l.linkAt(c.point), c.id);
  }
}

TEST(TextLayout, LinkWrappedOverTwoLinesIsFoundOnBoth) {
  const auto l = lay("<link=\"a\">能量上</link><link=\"b\">限提高</link>", 60);
  ASSERT_EQ(l.linkBoxes.size(), 2u);
  EXPECT_EQ(l.linkAt({10, 10}), "a");
  EXPECT_EQ(l.linkAt({10, 35}), "b");
  const auto wrapped = lay("ab<link=\"x\">能量上限</link>", 60);
  EXPECT_EQ(wrapped.linkAt({50, 10}), "x");  // "能量" ends the first line
  EXPECT_EQ(wrapped.linkAt({30, 35}), "x");  // "上限" starts the second
  EXPECT_EQ(wrapped.linkAt({50, 35}), std::nullopt);
}

}  // namespace
}  // namespace eng
