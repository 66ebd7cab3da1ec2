// The trace writer's own formatting: integers of every width and sign as std::to_string writes
// them, and texts longer than its buffer, byte for byte.

#include "game/trace/TraceWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace ember::test {
namespace {

// What the writer wrote to a temporary file.
template <class Write>
std::string written(Write write) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  // EXPECT_NE only records the failure and goes on, and the ASSERT macros need a function that
  // returns void, so this plain check keeps a null file out of the writer.
  if (!file) return {};
  {
    // The writer's scope ends before the file is read back and closed, so the writer never
    // outlives the FILE it was given. Flush comes first, so text still held in the buffer reaches
    // the file before the read.
    TraceWriter out(file);
    write(out);
    out.Flush();
  }
  // A stream that was just written must be flushed or repositioned before it is read; rewind does
  // that and returns to the first byte. tmpfile opens in binary mode, so line ends come back as
  // written.
  std::rewind(file);
  std::string text;
  // The variable stays an int until the EOF test, since a char could take the byte 0xFF for the
  // end.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

TEST(TraceWriter, IntegersReadAsDecimalAtEveryWidth) {
  // Values on both sides of a change in digit count, then the limits. The smallest 64-bit value
  // has no positive counterpart, so simply negating it would overflow.
  const std::int64_t values[] = {0,
                                 9,
                                 10,
                                 99,
                                 100,
                                 999,
                                 1000,
                                 9999,
                                 10000,
                                 123456789,
                                 -1,
                                 -9,
                                 -10,
                                 -100,
                                 -9999,
                                 -10000,
                                 std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()};
  for (const std::int64_t v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(written([v](TraceWriter& out) {
                // The remainder keeps the sign of v and fits an int at every width: -9999 gives
                // "-9999|-999,7" and -10000 gives "-10000|0,7".
                out.Int(v).Char('|').Pos({static_cast<int>(v % 1000), 7});
              }),
              std::to_string(v) + "|" + std::to_string(v % 1000) + ",7");
  }
}

TEST(TraceWriter, TextsAndLinesPastTheBufferComeOutWhole) {
  const std::string longText(3'000'000, 'x');  // past the writer's block
  std::string expected;
  // These lines add up to 2,088,890 bytes in short pieces, and the long text then arrives in one
  // call, so both ways of filling the buffer are compared in one output.
  for (int i = 0; i < 200'000; ++i) expected += std::to_string(i) + " abc\n";
  expected += longText + "\n";
  EXPECT_EQ(written([&](TraceWriter& out) {
              for (int i = 0; i < 200'000; ++i) {
                out.Int(i).Text(" abc");
                out.EndLine();
              }
              out.Text(longText);
              out.EndLine();
            }),
            expected);
}

}  // namespace
}  // namespace ember::test
