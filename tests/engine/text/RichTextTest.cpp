// Rich-text tags: styles per character, nesting, and text that only looks like a tag.

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Checks how parseRichText turns tagged text into characters with styles, how drawColor joins a
// tag's colour with the text's own, and how utf8 converts in both directions. In a parsed result,
// codes and styles run in parallel, one style for each visible character, and kBase is what
// untagged characters keep.
const CharStyle kBase{.size = 20};

TEST(RichText, TagsStyleTheirCharactersAndNest) {
  const auto t = parseRichText("a<b>b<size=40>c</size></b><color=#FF0000>d</color><link=\"id\">e</link>", kBase);
  EXPECT_EQ(t.codes, U"abcde");
  ASSERT_EQ(t.styles.size(), 5u);
  EXPECT_EQ(t.styles[0], kBase);
  EXPECT_TRUE(t.styles[1].bold);
  // Bold alone leaves the size at the base 20; the nested size tag then changes the size and keeps
  // the bold.
  EXPECT_EQ(t.styles[1].size, 20);
  EXPECT_TRUE(t.styles[2].bold);
  EXPECT_EQ(t.styles[2].size, 40);
  EXPECT_EQ(t.styles[3].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(t.styles[3].bold);
  // The style stores an index into links, not the id itself.
  EXPECT_EQ(t.styles[4].link, 0);
  EXPECT_EQ(t.links, std::vector<std::string>{"id"});
}

TEST(RichText, WhatIsNotAKnownTagStaysText) {
  const char* texts[] = {"a < b", "<i>x</i>", "<size=abc>x", "<size=-3>x", "<color=red>x", "<color=#12345>x", "x<b"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Encoding the codes back must give the input exactly, so a swallowed or altered tag would
    // show.
    EXPECT_EQ(utf8::encode(parseRichText(text, kBase).codes), text);
  }
}

TEST(RichText, ClosingTagWithNothingOpenIsDropped) {
  const auto t = parseRichText("</b>a</color></link>b", kBase);
  EXPECT_EQ(t.codes, U"ab");
  EXPECT_EQ(t.styles[1], kBase);
}

TEST(RichText, OffShowsTagsAsText) { EXPECT_EQ(parseRichText("<b>a</b>", kBase, false).codes, U"<b>a</b>"); }

TEST(RichText, TagColourAlphaIsHeldToTheTextAlpha) {
  const auto t = parseRichText("<color=#00FF0080>a</color>", kBase);
  const Color half = drawColor(t.styles[0].color, Color{1, 1, 1, 1});
  // The tag's alpha 0x80 is 128, and under a fully opaque text it stays 128 / 255, about 0.502.
  EXPECT_NEAR(half.a, 128 / 255.0, 1e-6);
  EXPECT_EQ(drawColor(t.styles[0].color, Color{1, 1, 1, 0}), (Color{0, 1, 0, 0}));  // a hidden text hides its colours
  EXPECT_EQ(drawColor(std::nullopt, Color{0.5f, 0.5f, 0.5f, 1}), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string bytes;
    std::u32string codes;
  };
  // Each malformed byte here becomes its own U+FFFD, so the three surrogate bytes give three. The
  // "a\xFF" literal is split because a following b would be read as another hex digit.
  const Case cases[] = {
      {"a衡烬者", U"a衡烬者"},
      {"\xF0\x9F\x94\xA5", U"\U0001F525"},
      {"a\xFF"
       "b",
       U"a\uFFFDb"},                            // a byte that never starts a character
      {"\xE8\xA1", U"\uFFFD\uFFFD"},            // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(utf8::decode(c.bytes), c.codes);
  }
  EXPECT_EQ(utf8::encode(U"a衡\U0001F525"), "a衡\xF0\x9F\x94\xA5");
}

}  // namespace
}  // namespace eng
