// SimUI_BoostIcon: the icon of its boost.

#include "game/screens/lab/SimUI_BoostIcon.h"

#include "engine/render/SpriteRenderer.h"

#include "game/screens/lab/TechTreeViewHelper.h"

#include <utility>

namespace ember {

// Keeps the boost id, which the bar later reads for its tooltip, and looks up the sprite by that
// same id; without a renderer the sprite is simply dropped.
void SimUI_BoostIcon::SetModel(std::string model) {
  _boostId = std::move(model);
  const auto atlas = TechTreeViewHelper::GetTechTreeAtlas();
  SetIcon(TechTreeViewHelper::IconOrEmpty(*atlas, _boostId));
}

void SimUI_BoostIcon::SetIcon(std::shared_ptr<const eng::Sprite> sprite) {
  if (_icon) _icon->sprite = std::move(sprite);
}

}  // namespace ember
