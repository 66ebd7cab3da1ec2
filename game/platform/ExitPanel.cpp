// ExitPanel: quitting on the age notice.

#include "game/platform/ExitPanel.h"

#include "engine/core/App.h"

namespace ember {

void ExitPanel::onCreate() {
  if (eng::Button* b = button.get()) b->onClick.add(this, &ExitPanel::OnQuitClick);
}

void ExitPanel::onDestroy() {
  if (eng::Button* b = button.get()) b->onClick.remove(this, &ExitPanel::OnQuitClick);
}

void ExitPanel::OnQuitClick() { eng::App::quit(); }

}  // namespace ember
