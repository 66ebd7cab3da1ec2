// TraceScript: the command forms, checked one line at a time.

#include "game/trace/TraceScript.h"

#include "game/config/DecimalText.h"
#include "game/config/ShownText.h"

#include <limits>

namespace ember {

namespace {

// Turns script text into commands in one pass: a line is trimmed, split into tokens, matched to a
// row of kForms by its first word, and its arguments are converted by kind. The token count is
// checked before any argument is indexed. Every fault found here leaves through fail as an
// exception, so a caller gets the whole list or nothing. Tokens are views into the text, but a
// command copies what it keeps and can outlive it.
constexpr std::string_view kWhitespace = " \t\r\f\v";

// Carriage return counts as whitespace, so lines ending in CR LF lose the CR here. A line of
// whitespace alone gives an empty view.
std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kWhitespace);
  return s.substr(first, last - first + 1);
}

// The views point into s and are valid only while its characters live. Runs of whitespace make no
// empty tokens, so extra spacing between arguments does not change the count.
std::vector<std::string_view> split(std::string_view s) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = s.find_first_not_of(kWhitespace, i);
    if (start == std::string_view::npos) break;
    std::size_t end = s.find_first_of(kWhitespace, start);
    if (end == std::string_view::npos) end = s.size();
    tokens.push_back(s.substr(start, end - start));
    i = end;
  }
  return tokens;
}

// Callers rely on this not returning: parseLine uses form right after the null test that ends
// here.
[[noreturn]] void fail(int line, const std::string& what) {
  throw TraceScriptError("script line " + std::to_string(line) + ": " + what);
}

// A decimal integer, maybe signed, within [lo, hi].
std::int64_t integer(std::string_view token, std::int64_t lo, std::int64_t hi, int line, std::string_view what) {
  // A value outside the range is a fault, not wrapped or clamped, so the callers' narrowing casts
  // to 32 bits lose nothing.
  const cfg::DecimalValue parsed = cfg::parseDecimal(token, lo, hi);
  if (parsed.fault != cfg::DecimalValue::Fault::None) fail(line, cfg::decimalFaultText(what, token, parsed, lo, hi));
  return parsed.value;
}

struct Form {
  std::string_view word;
  TraceCommand::Kind kind;
  std::size_t tokens;  // the command word included
  std::string_view usage;
};

// The count in a row must cover the indexes parseLine reads for that kind: 4 for place allows
// tokens 1 to 3. A new command needs a row, a case in the switch and its word in the
// unknown-command message.
constexpr Form kForms[] = {
    {"start", TraceCommand::Kind::Start, 4, "start SEED LAYERLIMIT SPLITCAP"},
    {"enter", TraceCommand::Kind::Enter, 2, "enter LEVEL"},
    {"gain", TraceCommand::Kind::Gain, 2, "gain PLUGIN"},
    {"place", TraceCommand::Kind::Place, 4, "place X Y PLUGIN"},
    {"remove", TraceCommand::Kind::Remove, 3, "remove X Y"},
    {"unlock", TraceCommand::Kind::Unlock, 2, "unlock NODE"},
    {"react", TraceCommand::Kind::React, 1, "react"},
};

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The line must hold at least one token, since the first is read without a test; ParseTraceScript
// skips blank lines before calling.
TraceCommand parseLine(std::string_view echo, int line) {
  const std::vector<std::string_view> tokens = split(echo);
  const Form* form = nullptr;
  for (const Form& f : kForms)
    if (f.word == tokens.front()) form = &f;
  if (!form) {
    fail(line, "unknown command " + cfg::shownText(tokens.front()) +
                   "; the commands are start, enter, gain, place, remove, unlock and react");
  }
  // Surplus tokens fail as missing ones do, so a trailing remark is not possible: "react # go" has
  // three tokens where one is allowed.
  if (tokens.size() != form->tokens) {
    fail(line, "\"" + std::string(form->word) + "\" takes " + std::to_string(form->tokens - 1) +
                   " argument(s): " + std::string(form->usage));
  }
  TraceCommand c;
  c.kind = form->kind;
  c.lineNumber = line;
  c.echo = std::string(echo);
  switch (c.kind) {
    case TraceCommand::Kind::Start: {
      // An unsigned 32-bit seed; a negative one stands for its two's complement.
      const std::int64_t seed = integer(tokens[1], kInt32Min, std::numeric_limits<std::uint32_t>::max(), line, "SEED");
      // The cast wraps modulo 2^32, so -1 and 4294967295 give the same seed.
      c.seed = static_cast<std::uint32_t>(seed);
      c.layerLimit = static_cast<std::int32_t>(integer(tokens[2], kInt32Min, kInt32Max, line, "LAYERLIMIT"));
      c.splitCap = static_cast<std::int32_t>(integer(tokens[3], kInt32Min, kInt32Max, line, "SPLITCAP"));
      break;
    }
    case TraceCommand::Kind::Place:
      c.x = static_cast<std::int32_t>(integer(tokens[1], kInt32Min, kInt32Max, line, "X"));
      c.y = static_cast<std::int32_t>(integer(tokens[2], kInt32Min, kInt32Max, line, "Y"));
      c.id = std::string(tokens[3]);
      break;
    case TraceCommand::Kind::Remove:
      c.x = static_cast<std::int32_t>(integer(tokens[1], kInt32Min, kInt32Max, line, "X"));
      c.y = static_cast<std::int32_t>(integer(tokens[2], kInt32Min, kInt32Max, line, "Y"));
      break;
    case TraceCommand::Kind::Enter:
    case TraceCommand::Kind::Gain:
    case TraceCommand::Kind::Unlock:
      c.id = std::string(tokens[1]);
      break;
    case TraceCommand::Kind::React:
      break;
  }
  return c;
}

}  // namespace

std::vector<TraceCommand> ParseTraceScript(std::string_view text) {
  std::vector<TraceCommand> commands;
  int line = 0;
  // An editor's UTF-8 byte-order mark is no part of the first command.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a line break runs to the end of the text; pos then lands one past the
    // size and the loop ends.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before the skips below, so blank and comment lines keep the reported numbers equal
    // to those in the script.
    ++line;
    // Tests the untrimmed line: an indented '#' is not a comment and fails as an unknown command.
    if (!raw.empty() && raw.front() == '#') continue;
    const std::string_view echo = trim(raw);
    if (echo.empty()) continue;
    TraceCommand c = parseLine(echo, line);
    // Only the first command can fail this test, because the list is never empty afterwards. Later
    // starts are accepted anywhere.
    if (commands.empty() && c.kind != TraceCommand::Kind::Start) {
      fail(line, cfg::shownText(split(echo).front()) + " before the first start; a script begins with start");
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace ember
