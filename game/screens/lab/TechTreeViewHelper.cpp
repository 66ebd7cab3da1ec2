// TechTreeViewHelper: the atlas read from its folder of icons, and the two view factories.

#include "game/screens/lab/TechTreeViewHelper.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"

#include "game/framework/MyLog.h"
#include "game/screens/lab/SimUI_BoostIcon.h"
#include "game/screens/lab/SimUI_TechTree.h"

#include <map>
#include <stdexcept>

namespace ember {

namespace {

// Loads the lab's icon sprites and builds its two views from templates. Each factory gets its
// object through instantiateWith, which returns null unless the template exists and carries the
// wanted component, and then gives the view its model. A null result therefore means the template
// failed, while an exception from SetModel reaches the caller once the half-built object has been
// destroyed.
template <class T>
T* instantiateWith(const std::string& path) {
  eng::Object* made = eng::Resources::instantiate(path);
  T* view = made ? made->getComponent<T>() : nullptr;
  if (!view) {
    MyLog::Error("实验室：模板 ", path, " 缺失或不含视图");
    // The caller receives just null and could not reach this object, so it has to be destroyed
    // here.
    if (made) eng::destroy(made);
  }
  return view;
}

}  // namespace

std::shared_ptr<const eng::SpriteAtlas> TechTreeViewHelper::GetTechTreeAtlas() {
  std::map<std::string, std::shared_ptr<const eng::Sprite>, std::less<>> sprites;
  // emplace keeps the entry already there, so of two sprites with the same name the first one
  // loaded wins.
  for (const auto& sprite : eng::Sprites::loadAll(kTechTreeAtlas)) sprites.emplace(sprite->name(), sprite);
  if (sprites.empty()) throw std::runtime_error("no tech-tree atlas at " + std::string(kTechTreeAtlas));
  return std::make_shared<const eng::SpriteAtlas>(std::move(sprites));
}

std::shared_ptr<const eng::Sprite> TechTreeViewHelper::IconOrEmpty(const eng::SpriteAtlas& atlas,
                                                                   std::string_view name) {
  if (auto sprite = atlas.sprite(name)) return sprite;
  // This result is not checked: with neither the name nor "Empty" in the atlas, the caller gets no
  // sprite.
  return atlas.sprite(GetEmptyResName());
}

SimUI_TechTree* TechTreeViewHelper::CreateTechTreeView(TechTree& techTree) {
  SimUI_TechTree* view = instantiateWith<SimUI_TechTree>(GetTechTreeViewPath());
  if (!view) return nullptr;
  try {
    view->SetModel(techTree);
  } catch (...) {  // a view half built is no view
    eng::destroy(&view->object());
    throw;
  }
  return view;
}

SimUI_BoostIcon* TechTreeViewHelper::CreateBoostIconView(std::string_view id) {
  SimUI_BoostIcon* icon = instantiateWith<SimUI_BoostIcon>(GetBoostIconViewPath());
  if (!icon) return nullptr;
  try {
    icon->SetModel(std::string(id));
  } catch (...) {
    eng::destroy(&icon->object());
    throw;
  }
  return icon;
}

}  // namespace ember
