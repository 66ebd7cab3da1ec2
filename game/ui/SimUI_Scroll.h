// SimUI_Scroll: a vertical scroll area. While the cursor is over it, the scroll wheel moves Content
// (and FollowContent at FollowerRate) within [oriPos.y, oriPos.y + MaxDistance] — a wheel step
// that would leave that band is refused whole — and a finger that tapped the area drags Content
// along (not bounded, FollowContent stays). Main thread only.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <string_view>

namespace ember {

class SimUI_Scroll final : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Scroll";
  static constexpr std::string_view kWheelAxis = "Mouse ScrollWheel";

  // Scene content.
  eng::Ref<eng::Object> Content;        // scrolled
  eng::Ref<eng::Object> FollowContent;  // moved along with wheel steps
  float MaxDistance = 0;                // world units above the start the content may go
  float FollowerRate = 1;
  float SpeedRate = 1000;  // world units per unit of the wheel axis

 protected:
  void onStart() override;  // oriPos: the area's own world position
  void OnCursorEnter() override;
  void OnCursorExit() override;
  void OnCursorHovering() override;

 private:
  eng::Vec3 oriPos;
  bool _touching = false;
  eng::Vec3 _touchingOffset;  // Content minus the cursor, when the finger tapped the area
};

}  // namespace ember
