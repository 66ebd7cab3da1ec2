// SimUI_TouchLayer: an in-world layer that takes the touch from what lies beneath it (the lose
// overlay, the message window while it shows). While the cursor lies in its box, only the layer's
// own controls react; every other in-world control under it sees no cursor. The cursor asks for
// the top layer once a frame (SimUI_Cursor::Reaches); controls never ask. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace ember {

class SimUI_TouchLayer final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_TouchLayer";

  SimUI_TouchLayer();
  ~SimUI_TouchLayer() override;

  // Scene content.
  eng::Vec2 _triggerCenter;        // box centre: world units from the object's world position
  eng::Vec2 _triggerSize;          // box width and height in world units; not scaled or turned
  int Order = 0;                   // of two layers under one touch the higher one takes it
  eng::Ref<eng::Object> Controls;  // the layer's own controls lie under this object; none: under its own

  bool Contains(eng::Vec3 point) const;         // boxes that only touch the point hold it
  bool Owns(const eng::Object& control) const;  // the control's object is Controls or below it
  // The highest active layer whose box holds the point, or null. Valid for the current call.
  static SimUI_TouchLayer* TopAt(eng::Vec3 point);
};

}  // namespace ember
