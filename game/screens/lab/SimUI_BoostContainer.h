// SimUI_BoostContainer: the lab's boost bar: one icon per boost granted to the bar, in a row laid
// out in the order of adding, and the tooltip of the icon under the cursor. Fed by LabPage; main
// thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ember {

class SimLayout_Tw;
class SimUI_BoostIcon;
class SimUI_TechTreeNodeDesc;

class SimUI_BoostContainer final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_BoostContainer";

  // Scene content.
  eng::Ref<eng::Object> containerRoot;
  eng::Ref<SimLayout_Tw> layout;
  eng::Ref<SimUI_TechTreeNodeDesc> _nodeDesc;
  eng::Vec3 _descOffset;

  const std::vector<eng::Ref<SimUI_BoostIcon>>& Icons() const { return _icons; }

  void AddBoost(SimUI_BoostIcon& icon);
  void RemoveBoost(SimUI_BoostIcon& icon);
  void OnMouseEnterNode(SimUI_BoostIcon* icon);
  void OnMouseExitNode(SimUI_BoostIcon* icon);
  void ShowDescription(SimUI_BoostIcon& icon);
  void HideDescription();

 protected:
  void onStart() override;  // loads the atlas

 private:
  std::shared_ptr<const eng::SpriteAtlas> _iconAtlas;
  std::vector<eng::Ref<SimUI_BoostIcon>> _icons;
  eng::Ref<SimUI_BoostIcon> _curTechTreeNode;
};

}  // namespace ember
