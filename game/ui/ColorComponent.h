// ColorComponent: paints its own object with one colour group of the palette (ColorMgr) when it
// starts and on RefreshColor; later palette changes do not reach it by themselves. Painting
// changes hue, never alpha (a particle effect's start alpha follows the text, else the sprite,
// else the palette). Talks to its siblings on the same object only. Main thread only.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class ColorComponent final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "ColorComponent";
  enum class EColorGroup { Lightest = 0, MidLight = 1, Mid = 2, MidDark = 3, Darkest = 4 };  // palette index

  EColorGroup colorGroup = EColorGroup::Lightest;  // scene setting

  // Sets the group and repaints now.
  void RefreshColor(EColorGroup group);

 protected:
  void onStart() override;  // paints once

 private:
  void InitColor();
};

}  // namespace ember
