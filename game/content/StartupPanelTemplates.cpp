// StartupPanelTemplates: the consent panel's object.

#include "game/content/StartupPanelTemplates.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIMgr.h"

#include <string>

namespace ember {

void RegisterStartupPanelTemplates() {
  eng::Resources::registerTemplate(
      std::string(TestUIMgr::kPanelFolder) + std::string(PrivacyPanel::kTypeName), [](eng::Object* parent) {
        eng::Object* panel = eng::createObject(std::string(PrivacyPanel::kTypeName), parent);
        panel->addComponent<PrivacyPanel>();
        return panel;
      });
}

}  // namespace ember
