// RichText: a one-pass tag reader with a stack per tag kind.

#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace eng {

namespace {

// Walks the text once, storing one style per code point, so codes and styles stay the same length.
// Opening tags push onto the stack of their kind and closing tags pop it; the current style takes
// each stack's top, or the base where a stack is empty. Separate stacks let tags overlap: in
// <b><color=#FF0000>x</b>y the y is still red but no longer bold.
struct Stacks {
  CharStyle base;
  std::vector<bool> bold;
  std::vector<Color> color;
  std::vector<float> size;
  std::vector<int> link;

  CharStyle current() const {
    CharStyle s = base;
    if (!bold.empty()) s.bold = bold.back();
    if (!color.empty()) s.color = color.back();
    if (!size.empty()) s.size = size.back();
    if (!link.empty()) s.link = link.back();
    return s;
  }
};

std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<Color> parseHexColor(std::string_view v) {
  v = unquote(v);
  if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Reads two digits per channel: #FF8000 gives 1, 128/255 and 0, and alpha keeps its default of
  // 1.
  for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    unsigned value = 0;
    const char* first = v.data() + 1 + i * 2;
    auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at the first character that is not a digit, so a pair like 1G parses as 1
    // and only the end pointer reveals it.
    if (ec != std::errc{} || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> parseSize(std::string_view v) {
  v = unquote(v);
  float value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // Written as a negated comparison so that NaN, which from_chars accepts, is refused along with
  // zero and negatives.
  if (ec != std::errc{} || end != v.data() + v.size() || !(value > 0)) return std::nullopt;
  return value;
}

template <class T>
void pop(std::vector<T>& stack) {
  // A closing tag with nothing open is still consumed as a tag, but changes no style.
  if (!stack.empty()) stack.pop_back();
}

// Applies one tag body (between < and >). False when it is not a tag we know: the caller keeps it as text.
bool applyTag(std::string_view tag, Stacks& s, StyledText& out) {
  if (tag == "b") return s.bold.push_back(true), true;
  if (tag == "/b") return pop(s.bold), true;
  if (tag == "/color") return pop(s.color), true;
  if (tag == "/size") return pop(s.size), true;
  if (tag == "/link") return pop(s.link), true;
  const auto eq = tag.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
  if (name == "color") {
    auto c = parseHexColor(value);
    if (!c) return false;
    s.color.push_back(*c);
    return true;
  }
  if (name == "size") {
    auto v = parseSize(value);
    if (!v) return false;
    s.size.push_back(*v);
    return true;
  }
  if (name == "link") {
    out.links.emplace_back(unquote(value));
    // The style stores the link's index in out.links, which keeps its entry after the tag closes.
    s.link.push_back(static_cast<int>(out.links.size()) - 1);
    return true;
  }
  return false;
}

}  // namespace

StyledText parseRichText(std::string_view text, const CharStyle& base, bool richText) {
  StyledText out;
  // The byte count is an upper bound, as a code point takes at least one byte.
  out.codes.reserve(text.size());
  out.styles.reserve(text.size());
  Stacks stacks{.base = base};
  CharStyle style = stacks.current();
  for (std::size_t pos = 0; pos < text.size();) {
    if (richText && text[pos] == '<') {
      const auto close = text.find('>', pos + 1);
      if (close != std::string_view::npos && applyTag(text.substr(pos + 1, close - pos - 1), stacks, out)) {
        pos = close + 1;
        style = stacks.current();
        continue;
      }
    }
    // After an unknown tag only the < is taken as text and reading resumes right behind it, so in
    // 1 < 2 <b>x the later <b> still works.
    out.codes.push_back(utf8::next(text, pos));
    out.styles.push_back(style);
  }
  return out;
}

}  // namespace eng
