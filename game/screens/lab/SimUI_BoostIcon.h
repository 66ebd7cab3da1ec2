// SimUI_BoostIcon: one icon of the lab's boost bar, standing for a boost id; reports enter and exit
// to the bar. Made by TechTreeViewHelper; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include "game/ui/SimUI_Button_Tw.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class SpriteRenderer;
}

namespace ember {

class SimUI_BoostIcon final : public SimUI_Button_Tw<SimUI_BoostIcon> {
 public:
  static constexpr std::string_view kTypeName = "SimUI_BoostIcon";

  eng::Ref<eng::SpriteRenderer> _icon;  // scene content

  const std::string& BoostId() const { return _boostId; }
  // Shows the atlas sprite of the id, or "Empty".
  void SetModel(std::string model);
  void SetIcon(std::shared_ptr<const eng::Sprite> sprite);

 private:
  std::string _boostId;
};

}  // namespace ember
