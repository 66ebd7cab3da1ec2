// TechTreeViewHelper: the resource paths of the lab's views and the factories of the tree view and
// the boost icon. The tech-tree atlas is the folder "SpriteAtlas/UI/UI_Atlas_TechTree" of the boost
// icons, one sprite per boost id plus "Empty" and "lock". Static; main thread only.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include "game/framework/ConstStr.h"

#include <memory>
#include <string>
#include <string_view>

namespace ember {

class SimUI_BoostIcon;
class SimUI_TechTree;
class TechTree;

class TechTreeViewHelper {
 public:
  TechTreeViewHelper() = delete;

  static std::string GetTechTreeViewPath() { return "Prefab/UI/TechTree/TechTreeView"; }
  static std::string GetTechTreeNodeViewPath() { return "Prefab/UI/TechTree/TechTreeNodeView"; }
  static std::string GetTechTreeLinePath() { return "Prefab/UI/TechTree/TechTreeLineView"; }
  static std::string GetBoostIconViewPath() { return "Prefab/UI/TechTree/BoostIconView"; }
  // The atlas: the folder ConstStr::SpriteAtlasFolder joined with the name "UI/UI_Atlas_TechTree".
  static constexpr std::string_view kTechTreeAtlas = "SpriteAtlas/UI/UI_Atlas_TechTree";
  static_assert(kTechTreeAtlas.substr(0, ConstStr::SpriteAtlasFolder.size()) == ConstStr::SpriteAtlasFolder);

  // Throws std::runtime_error when the atlas folder holds no sprite (no view is built).
  static std::shared_ptr<const eng::SpriteAtlas> GetTechTreeAtlas();
  static std::string GetIconResName(std::string_view boostId) { return std::string(boostId); }
  static std::string_view GetEmptyResName() { return "Empty"; }
  // The atlas's sprite of that name, or its "Empty" sprite.
  static std::shared_ptr<const eng::Sprite> IconOrEmpty(const eng::SpriteAtlas& atlas, std::string_view name);

  // Null (after an error line) when the template is missing.
  static SimUI_TechTree* CreateTechTreeView(TechTree& techTree);
  static SimUI_BoostIcon* CreateBoostIconView(std::string_view id);
};

}  // namespace ember
