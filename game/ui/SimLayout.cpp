// SimLayout: ordering of the active children in a row.

#include "game/ui/SimLayout.h"

namespace ember {

void SimLayout::onCreate() {
  if (_autoOrderOnCreate) Pub_OrderLayout();
}

void SimLayout::onUpdate() {
  // This hook and the fixed-step one test for different order times, so continuous ordering runs
  // from one of them, not both.
  if (_alwaysOrdering && _orderTime == EOrderTime::PerFrame) Pub_OrderLayout();
}

void SimLayout::onFixedUpdate() {
  if (_alwaysOrdering && _orderTime == EOrderTime::PerFixedStep) Pub_OrderLayout();
}

void SimLayout::Pub_OrderLayout() {
  // Rebuilt on each call, so children added, removed or switched on or off since the last ordering
  // are taken into account.
  _children.clear();
  for (eng::Object* child : object().children())
    if (child->activeInHierarchy()) _children.emplace_back(child);
  const float n = static_cast<float>(_children.size());
  // k is the index that lands on the origin, and may fall between two children. Four children
  // centred with spacing 2 give k = 1.5 and x = -3, -1, 1, 3.
  const float k = _horiType == ELayoutHorizontalType::Left    ? 0.0f
                  : _horiType == ELayoutHorizontalType::Right ? n - 1
                                                              : (n - 1) / 2;
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (eng::Object* child = _children[i].get()) child->setLocalPosition({(static_cast<float>(i) - k) * _space, 0, 0});
}

void SimLayout::Pub_SetAlwaysOrdering(bool active, EOrderTime orderTime) {
  _alwaysOrdering = active;
  _orderTime = orderTime;
}

}  // namespace ember
