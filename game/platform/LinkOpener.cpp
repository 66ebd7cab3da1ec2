// LinkOpener: the scheme and character checks before a link goes to the platform.

#include "game/platform/LinkOpener.h"

#include "engine/core/App.h"

#include "game/framework/MyLog.h"

#include <algorithm>
#include <cctype>

namespace ember::LinkOpener {
namespace {

Opener& opener() {
  static Opener o;
  return o;
}

// Only the characters of s are lowered, so prefix must be given in lower case. The length test
// comes first because std::equal reads as many characters from s as prefix has.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char p, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == p;
         });
}

}  // namespace

bool IsOpenable(std::string_view url) {
  const std::string_view rest = startsWithNoCase(url, "https://")  ? url.substr(8)
                                : startsWithNoCase(url, "http://") ? url.substr(7)
                                                                   : std::string_view{};
  if (rest.empty() || rest.front() == '/') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Compared as unsigned, the bytes of non-ASCII UTF-8 text are 0x80 or more and pass; as a
    // signed char they would be negative and count as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f || c == '"' || c == '\\';
  });
}

bool Open(std::string_view url) {
  if (!IsOpenable(url)) {
    MyLog::Warning("链接不是http或https地址，不打开");
    return false;
  }
  if (opener()) {
    opener()(std::string(url));
  } else {
    eng::App::openURL(std::string(url));
  }
  return true;
}

void SetOpener(Opener o) { opener() = std::move(o); }

bool IsCommunityGroupNumber(std::string_view number) {
  return number.size() >= 5 && number.size() <= 12 &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace ember::LinkOpener
