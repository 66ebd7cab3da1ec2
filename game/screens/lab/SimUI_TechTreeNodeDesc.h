// SimUI_TechTreeNodeDesc: the tooltip box of the lab: a boost's icon, name and description. Shown
// and placed by the tree view and the boost bar; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_TechTreeNodeDesc final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_TechTreeNodeDesc";

  // Scene content.
  eng::Ref<eng::TextRenderer> _name;
  eng::Ref<eng::TextRenderer> _desc;
  eng::Ref<eng::SpriteRenderer> _icon;

  void SetName(std::string text);
  void SetDescription(std::string text);
  void SetIcon(std::shared_ptr<const eng::Sprite> sprite);
  // Shows the box at a local position with the boost's texts and icon.
  void ShowFor(eng::Vec3 localPosition, std::string_view boostId, std::shared_ptr<const eng::Sprite> icon);
  // The box's spot beside a control at p: towards the centre horizontally, offset by o.
  static eng::Vec3 PlaceBeside(eng::Vec3 p, eng::Vec3 o);
};

}  // namespace ember
