// SimUI_TechTree: the view of one tech tree: a node view per node on a grid centred on its node
// root, a line from each node to each child, and the tooltip of the node under the cursor. Taps
// buy through TechTreeHelper. Made by TechTreeViewHelper; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"

#include "game/progression/TechTreeNode.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class SimUI_TechTreeLine;
class SimUI_TechTreeNode;
class SimUI_TechTreeNodeDesc;
class TechTree;

class SimUI_TechTree final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_TechTree";
  using Index = TechTreeNode::Index;

  // Scene content.
  eng::Vec2 _space{1, 1};  // distance between neighbouring grid places
  eng::Ref<eng::Object> _nodeRoot;
  eng::Ref<SimUI_TechTreeNodeDesc> _nodeDesc;
  eng::Vec3 _descOffset;

  TechTree* Data() const { return _data; }  // compared only; the tree is the player's
  const std::shared_ptr<const eng::SpriteAtlas>& IconAtlas() const { return _iconAtlas; }
  const std::vector<eng::Ref<SimUI_TechTreeNode>>& Nodes() const { return _nodeList; }
  const std::vector<eng::Ref<SimUI_TechTreeLine>>& Lines() const { return _lineList; }
  SimUI_TechTreeNode* CurrentNode() const { return _curTechTreeNode.get(); }
  eng::Vec3 TopLeft() const { return _topLeft; }

  void SetModel(TechTree& model);
  void TreeInit();
  eng::Vec3 Index2LocalPosition(Index index) const;
  void CalculateRectangleTopLeft();
  void OnSpaceChange();

  void OnMouseEnterNode(SimUI_TechTreeNode* node);
  void OnMouseExitNode(SimUI_TechTreeNode* node);
  void OnMouseClickNode(SimUI_TechTreeNode* node);
  void ShowDescription(SimUI_TechTreeNode& node);
  void HideDescription();

 protected:
  void onDestroy() override;  // lets go of its node views' events

 private:
  TechTree* _data = nullptr;
  eng::Vec3 _topLeft;
  std::vector<eng::Ref<SimUI_TechTreeNode>> _nodeList;
  std::vector<eng::Ref<SimUI_TechTreeLine>> _lineList;
  std::shared_ptr<const eng::SpriteAtlas> _iconAtlas;
  eng::Ref<SimUI_TechTreeNode> _curTechTreeNode;
  std::map<std::pair<int, int>, eng::Ref<SimUI_TechTreeNode>> _indexMap;
};

}  // namespace ember
