// SimLayout_Tw: ordering, delayed ordering and cleaning of the children.

#include "game/ui/SimLayout_Tw.h"

#include "engine/core/World.h"

#include <cmath>

namespace ember {

void SimLayout_Tw::onCreate() {
  if (_autoOrderOnCreate) Pub_OrderLayout();
}

void SimLayout_Tw::onUpdate() {
  if (_alwaysOrdering && _orderTime == EOrderTime::PerFrame) Pub_OrderLayout();
}

void SimLayout_Tw::onFixedUpdate() {
  if (_alwaysOrdering && _orderTime == EOrderTime::PerFixedStep) Pub_OrderLayout();
}

void SimLayout_Tw::RefreshChildren() {
  _children.clear();
  for (eng::Object* child : object().children()) _children.emplace_back(child);
}

void SimLayout_Tw::Pub_OrderLayout() {
  RefreshChildren();
  const float n = static_cast<float>(_children.size());
  // k is the index that lands on the origin. It may be fractional: four centred children with
  // spacing 2 stand at -3, -1, 1 and 3 along d.
  const float k = _relativePosType == ERelativePos::Left    ? 0.0f
                  : _relativePosType == ERelativePos::Right ? n - 1
                                                            : (n - 1) / 2;  // 1.5 for four children
  // A column runs along negative y, so with a positive spacing child 0 is at the top.
  const eng::Vec3 d = _layoutType == ELayout::Horizontal ? eng::Vec3(1, 0, 0) : eng::Vec3(0, -1, 0);
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (eng::Object* child = _children[i].get()) child->setLocalPosition(d * ((static_cast<float>(i) - k) * _space));
  // Child 0's position and the size are stored for StartPos, Width and Height. The size counts one
  // spacing per child: four children at spacing 2 give 8, though the first and last origins are 6
  // apart. The axis across the line gets 0.
  RefreshLayoutData(d * (-k * _space), {std::abs(d.x) * _space * n, std::abs(d.y) * _space * n});
}

void SimLayout_Tw::Pub_OrderLayout(int delayFrame) {
  // Stopping the earlier routine leaves one delayed ordering at most, timed from the latest call.
  if (_orderLayout) stopRoutine(_orderLayout);
  _orderLayout = startRoutine(IE_OrderLayout(this, delayFrame));
}

eng::Routine SimLayout_Tw::IE_OrderLayout(eng::Ref<SimLayout_Tw> self, int delayFrame) {
  // self is tested again after each wait, so the routine ends without ordering if the layout went
  // away meanwhile. With delayFrame 2, passes 0 and 1 wait and pass 2 orders.
  for (int pass = 0; self; ++pass) {
    if (pass >= delayFrame) {
      self->Pub_OrderLayout();
      co_return;
    }
    co_await eng::nextFrame();
  }
}

void SimLayout_Tw::Pub_SetAlwaysOrdering(bool active, EOrderTime orderTime) {
  _alwaysOrdering = active;
  _orderTime = orderTime;
}

void SimLayout_Tw::Pub_Clean() {
  // Listed afresh, so children added since the last ordering are destroyed too.
  RefreshChildren();
  for (const auto& child : _children)
    if (child) eng::destroy(child.get());
  _children.clear();
}

void SimLayout_Tw::RefreshLayoutData(eng::Vec3 from, eng::Vec2 wholeOffset) {
  _localStartPos = from;
  // The absolute values keep the size from going negative when the spacing is negative.
  _width = std::abs(wholeOffset.x);
  _height = std::abs(wholeOffset.y);
}

}  // namespace ember
