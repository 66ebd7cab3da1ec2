// StartupPanelTemplates: the templates "Prefab/TestUI/<panel>" of the start-up panels on the
// screen canvas: the privacy consent (policy text with links in a scroll view whose bar runs top
// to bottom, agree and disagree), the TapTap login, the age exit notice and the one-button
// dialogue. Each fills the canvas with a dim backdrop that takes the pointer from what is below.
#pragma once

#include <string>
#include <string_view>

namespace ember {

// The addresses of the consent's 《隐私政策》 and 《用户协议》: settings of the build
// (-DEMBER_PRIVACY_URL=..., -DEMBER_TERMS_URL=...), replaceable before the panel is built (tests).
struct ConsentLinks {
  std::string privacy;
  std::string terms;
};
ConsentLinks& ConsentLinkSettings();

// The policy shown by the consent panel. A title whose address is an http(s) address is a link
// carrying it as link id; one without (unset or not http(s)) is plain text, and that is logged.
std::string PrivacyPolicyText(const ConsentLinks& links);

void RegisterStartupPanelTemplates();

}  // namespace ember
