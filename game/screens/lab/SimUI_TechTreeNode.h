// SimUI_TechTreeNode: one node of the tech-tree view: locked, for sale with its price, or unlocked
// with its boost's icon lit. Follows its node's state changes while it lives; reports enter, exit
// and tap to the tree view. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/progression/TechTreeNode.h"
#include "game/ui/SimUI_Button_Tw.h"

#include <memory>
#include <string_view>

namespace eng {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace ember {

class ColorComponent;
class SimUI_TechTree;

class SimUI_TechTreeNode final : public SimUI_Button_Tw<SimUI_TechTreeNode> {
 public:
  static constexpr std::string_view kTypeName = "SimUI_TechTreeNode";

  // Scene content.
  eng::Ref<eng::Object> _lock;
  eng::Ref<eng::SpriteRenderer> _icon;
  eng::Ref<ColorComponent> _iconColor;
  eng::Ref<ColorComponent> _iconKuangColor;  // the icon's frame
  eng::Ref<eng::Object> _costEnergyRoot;
  eng::Ref<eng::TextRenderer> _costEnergy;

  eng::Ref<SimUI_TechTree> _treeView;

  TechTreeNode* Data() const { return _data.get(); }
  SimUI_TechTreeNode* SetTreeView(SimUI_TechTree* view);
  void SetModel(std::shared_ptr<TechTreeNode> model);
  void OnStateChange(TechTreeNode& node);

 private:
  std::shared_ptr<TechTreeNode> _data;
};

}  // namespace ember
