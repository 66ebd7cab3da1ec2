// StartupPanelTemplates: the templates "Prefab/TestUI/<panel>" of the start-up panels. For now
// only the consent panel, without its screen (text, buttons, scrolling), which a later change adds.
#pragma once

namespace ember {

void RegisterStartupPanelTemplates();

}  // namespace ember
