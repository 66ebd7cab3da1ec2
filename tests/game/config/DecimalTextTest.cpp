// The one reader of integers written as text (tables, scripts, options) and the form in which a
// value is echoed in errors.

#include "game/config/DecimalText.h"
#include "game/config/ShownText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::cfg {
namespace {

using namespace std::string_literals;
using Fault = DecimalValue::Fault;

// Feeds literal inputs to the integer parser and the text echo and compares exact results.
// parseDecimal takes a text with inclusive bounds and returns a value beside a fault;
// decimalFaultText takes that result with the same text and bounds and words the error. shownText
// quotes, escapes and cuts, and its tests pin each of these. No state is shared between the tests.
TEST(DecimalText, TooLargeIsOutOfRangeAtAnyLength) {
  struct Case {
    const char* text;
    Fault fault;
    std::int64_t value;
  };
  // Form is judged before size: a long run of nines ending in x is NotDecimal, while nines alone
  // are OutOfRange even when no 64-bit integer could hold them. A faulted parse leaves the value
  // at 0.
  const std::vector<Case> cases = {
      {"7", Fault::None, 7},
      {"+7", Fault::None, 7},
      {"-10", Fault::None, -10},
      {"11", Fault::OutOfRange, 0},
      {"-11", Fault::OutOfRange, 0},
      {"9223372036854775807", Fault::OutOfRange, 0},
      {"99999999999999999999999999", Fault::OutOfRange, 0},
      {"-99999999999999999999999999", Fault::OutOfRange, 0},
      {"", Fault::NotDecimal, 0},
      {"+", Fault::NotDecimal, 0},
      {"+-1", Fault::NotDecimal, 0},
      {"1.0", Fault::NotDecimal, 0},
      {" 1", Fault::NotDecimal, 0},
      {"0x1", Fault::NotDecimal, 0},
      {"99999999999999999999x", Fault::NotDecimal, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DecimalValue parsed = parseDecimal(c.text, -10, 10);
    EXPECT_EQ(parsed.fault, c.fault);
    EXPECT_EQ(parsed.value, c.value);
  }
  EXPECT_EQ(decimalFaultText("--seed", "12", parseDecimal("12", 0, 10), 0, 10), "--seed 12 is out of range [0, 10]");
  EXPECT_EQ(decimalFaultText("X", "a", parseDecimal("a", 0, 10), 0, 10), "X \"a\" is not a decimal integer");
}

TEST(ShownText, LongValuesAreCutWithTheirLengthAndControlBytesEscaped) {
  EXPECT_EQ(shownText("abc"), "\"abc\"");
  // The s suffix keeps the whole literal; read as a plain C string, the input would end at its \0.
  EXPECT_EQ(shownText("a\0b\n\x01\"\\"s), "\"a\\0b\\n\\x01\\\"\\\\\"");
  EXPECT_EQ(shownText("5", false), "5");
  EXPECT_EQ(shownText(std::string(1000, 'x')), "\"" + std::string(kShownTextBytes, 'x') + "...\" (1000 bytes)");
  // A cut never splits a character: 衡 is three bytes.
  std::string cjk;
  // This makes 120 bytes. The cut comes after 26 characters, 78 bytes, because a 27th would end at
  // byte 81, past the limit.
  for (int i = 0; i < 40; ++i) cjk += "衡";
  const std::string shown = shownText(cjk);
  EXPECT_EQ(shown, "\"" + cjk.substr(0, 78) + "...\" (120 bytes)");
}

TEST(ShownText, C1ControlsBidiOverridesAndBrokenUtf8AreEscaped) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{
           {"escape sequence", "a\x1b[2Jb", "\"a\\x1b[2Jb\""},
           {"a raw C1 byte (CSI)",
            "a\x9b"
            "2J",
            "\"a\\x9b2J\""},
           {"C1 as a character (U+009B)",
            "a\xc2\x9b"
            "2J",
            "\"a\\u009b2J\""},
           {"next line (U+0085)", "a\xc2\x85", "\"a\\u0085\""},
           {"right-to-left override",
            "txt.\xe2\x80\xae"
            "exe",
            "\"txt.\\u202eexe\""},
           {"isolates and marks", "\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c", "\"\\u2066\\u2069\\u200f\\u061c\""},
           {"a cut character", "a\xe8\xa1", "\"a\\xe8\\xa1\""},
           {"an overlong slash", "\xc0\xaf", "\"\\xc0\\xaf\""},
           {"text kept whole", "能量 é 😀", "\"能量 é 😀\""},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shownText(c.text), c.shown);
  }
  // A run of stray bytes is cut at the usual length, not emptied.
  const std::string stray(200, '\x9b');
  std::string escaped;
  // The limit counts input bytes, not the four characters each of them is escaped to.
  for (std::size_t i = 0; i < kShownTextBytes; ++i) escaped += "\\x9b";
  EXPECT_EQ(shownText(stray), "\"" + escaped + "...\" (200 bytes)");
}

}  // namespace
}  // namespace ember::cfg
