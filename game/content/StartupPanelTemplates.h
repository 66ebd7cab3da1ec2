// StartupPanelTemplates: the templates "Prefab/TestUI/<panel>" of the start-up panels on the
// screen canvas: the privacy consent (policy text with links in a scroll view whose bar runs top
// to bottom, agree and disagree), the TapTap login, the age exit notice and the one-button
// dialogue. Each fills the canvas with a dim backdrop that takes the pointer from what is below.
#pragma once

#include <string_view>

namespace ember {

// The policy shown by the consent panel; its links carry their address as link id.
extern const std::string_view kPrivacyPolicyText;

void RegisterStartupPanelTemplates();

}  // namespace ember
