// SimLayout_Tw: places the direct children of its object (active or not) in a row to the right or a
// column downward at a fixed spacing, in sibling order, with the first child, the last child or the
// middle at the origin. Orders on demand, after a delay of frames, or continuously. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/ui/ILayoutUnit.h"

#include <string_view>
#include <vector>

namespace ember {

class SimLayout_Tw final : public eng::Component, public ILayoutUnit {
 public:
  static constexpr std::string_view kTypeName = "SimLayout_Tw";
  enum class ERelativePos { Left = 0, Right = 1, Center = 2 };
  enum class ELayout { Horizontal = 0, Vertical = 1 };
  enum class EOrderTime { PerFrame = 0, PerFixedStep = 1 };

  // Scene settings (set by the builder before creation hooks run).
  ERelativePos _relativePosType = ERelativePos::Left;  // which child sits at the origin
  ELayout _layoutType = ELayout::Horizontal;
  float _space = 0;              // local units between neighbouring children
  bool _alwaysOrdering = false;  // order continuously, at _orderTime
  EOrderTime _orderTime = EOrderTime::PerFrame;
  bool _autoOrderOnCreate = false;  // order once in the creation hook

  void Pub_OrderLayout();
  // Cancels a delayed ordering still waiting and orders after delayFrame frames (<= 0: now).
  void Pub_OrderLayout(int delayFrame);
  void Pub_SetAlwaysOrdering(bool active, EOrderTime orderTime);
  // Destroys every child's object (removed at the end of the frame) and forgets them.
  void Pub_Clean();
  void RefreshLayoutData(eng::Vec3 from, eng::Vec2 wholeOffset);

  eng::Vec3 Center() const override { return object().localPosition(); }
  eng::Vec3 StartPos() const { return _localStartPos + Center(); }
  float Width() const override { return _width; }
  float Height() const override { return _height; }

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onFixedUpdate() override;

 private:
  void RefreshChildren();
  static eng::Routine IE_OrderLayout(eng::Ref<SimLayout_Tw> self, int delayFrame);

  std::vector<eng::Ref<eng::Object>> _children;  // found by the last ordering
  eng::Vec3 _localStartPos;                      // position of child 0, from the last ordering
  float _width = 0;
  float _height = 0;
  eng::RoutineHandle _orderLayout;
};

}  // namespace ember
