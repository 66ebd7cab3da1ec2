// LinkOpener: opens the addresses of the consent text's links, our interface in front of the
// platform's URL opener. Only http and https addresses without spaces or control characters pass;
// the address goes to the opener whole, as one argument, never through a shell. Main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ember::LinkOpener {

using Opener = std::function<void(const std::string& url)>;

bool IsOpenable(std::string_view url);
// Opens url when openable (true); otherwise logs the refusal, without the address, and gives false.
bool Open(std::string_view url);
// Replaces the opener (a fake in tests); null restores the engine's (eng::App::openURL).
void SetOpener(Opener opener);

// The community group's number as the menu's link takes it: digits only, 5 to 12 of them.
bool IsCommunityGroupNumber(std::string_view number);

}  // namespace ember::LinkOpener
