// SimUI_Bar: building the pieces, laying them out, filling and shaking.

#include "game/ui/SimUI_Bar.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include "game/ui/SimUI_Bar_Point.h"

#include <algorithm>

namespace ember {

eng::Object* SimUI_Bar::NewOne(const std::shared_ptr<const eng::Sprite>& sprite, bool isKuang) {
  eng::Object* parent = _layout ? _layout.get() : &object();
  eng::Object* piece = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  if (isKuang) {
    piece = eng::createObject("Kuang", parent);
    sr = piece->addComponent<eng::SpriteRenderer>();
  } else {
    piece = eng::Resources::instantiate(_pointTemplate, parent);
    SimUI_Bar_Point* point = piece ? piece->getComponent<SimUI_Bar_Point>() : nullptr;
    // Pub_PlusOne uses the point component without a check, so this branch must always supply one.
    // A bare point has no feedback sequences: showing or hiding it changes its flag and plays
    // nothing.
    if (!point) {
      eng::Log::error("SimUI_Bar on \"" + object().name() + "\": point template \"" + _pointTemplate +
                      "\" is missing or has no SimUI_Bar_Point; using a bare point");
      if (piece) eng::destroy(piece);
      piece = eng::createObject("Point", parent);
      point = piece->addComponent<SimUI_Bar_Point>();
    }
    // The new renderer is stored in the point as well, so SR() finds it from now on.
    if (!point->SR()) point->_sr = piece->addComponent<eng::SpriteRenderer>();
    sr = point->SR();
  }
  sr->sprite = sprite;
  sr->setSortingLayer(_sortingLayerName);
  sr->sortingOrder = isKuang ? _sortingOrder_kuang : _sortingOrder_point;
  return piece;
}

// Does not place the new pieces; Pub_Init calls OrderLayout once after adding all of them.
void SimUI_Bar::Pub_PlusOne() {
  eng::Object* frame = NewOne(_bodyKuang, true);
  eng::Object* point = NewOne(_bodyPoint, false);
  _points.insert(_points.begin(), point->getComponent<SimUI_Bar_Point>());
  // The point must hang under its frame: OrderLayout, Pub_Clean and the frame shake all reach the
  // frame as the point's parent.
  point->setParent(frame);
  // Matches the point's own state, which starts as shown. Both lists grow at the front together,
  // so an index means the same point in each.
  _pointsActive.insert(_pointsActive.begin(), true);
}

void SimUI_Bar::Pub_Clean() {
  _maxPointNum = 0;
  for (const auto& point : _points)
    if (point) eng::destroy(point->object().parent());
  _points.clear();
  _pointsActive.clear();
}

// Re-initialising also removes the previous head and tail, which would otherwise stay drawn
// where the old bar had them.
void SimUI_Bar::Pub_Init(int maxPointNum, int currentPointNum) {
  Pub_Clean();
  if (_head) eng::destroy(_head.get());
  if (_tail) eng::destroy(_tail.get());
  // Set after Pub_Clean, which zeroes it, and before OrderLayout and Pub_ValueChange, which read
  // it.
  _maxPointNum = maxPointNum;
  _head = NewOne(_barHead, true);
  for (int i = 0; i < maxPointNum; ++i) Pub_PlusOne();
  _tail = NewOne(_barTail, true);
  OrderLayout();
  // New points count as shown, so only those to be emptied play a sequence: with 5 points and a
  // value of 3, points 3 and 4 hide.
  Pub_ValueChange(currentPointNum);
  if (_shake) Pub_BarShaker(_shakeDelay, true);
}

void SimUI_Bar::OrderLayout() {
  const float n = static_cast<float>(_maxPointNum);
  const float k = _layoutType == LayoutType::Left ? 0.0f : _layoutType == LayoutType::Right ? n + 2 : (n + 2) / 2;
  const eng::Vec3 head{-k * _layoutSpace, 0, 0};
  if (_head) _head->setLocalPosition(head);
  // The head takes slot 0, so point i goes to slot i + 1. With Left, spacing 1 and 4 points, the
  // head is at 0, the frames at 1 to 4 and the tail at 5.
  for (std::size_t i = 0; i < _points.size(); ++i) {
    SimUI_Bar_Point* point = _points[i].get();
    if (!point) continue;
    if (eng::Object* frame = point->object().parent())
      frame->setLocalPosition(head + eng::Vec3{static_cast<float>(i + 1) * _layoutSpace, 0, 0});
    // The frame carries the slot position; the point sits at its frame's origin.
    point->object().setLocalPosition({});
  }
  if (_tail) _tail->setLocalPosition(head + eng::Vec3{(n + 1) * _layoutSpace, 0, 0});
}

void SimUI_Bar::Pub_ValueChange(int currentNum) {
  // A currentNum above the number of points fills them all; zero or less empties them all.
  for (int i = 0; i < _maxPointNum && i < static_cast<int>(_points.size()); ++i)
    _pointsActive.at(static_cast<std::size_t>(i)) = i < currentNum;
  // A negative count would turn into a huge one when converted to size_t, hence the lower limit of
  // 0.
  ShowByFlags(static_cast<std::size_t>(std::max(_maxPointNum, 0)));
}

void SimUI_Bar::ShowByFlags(std::size_t count) {
  for (std::size_t i = 0; i < _points.size() && i < count; ++i) {
    SimUI_Bar_Point* point = _points[i].get();
    if (!point) continue;
    // A point ignores a request for the state it is already in, so going through all of them plays
    // sequences only on those that change.
    if (_pointsActive.at(i))
      point->Pub_Show();
    else
      point->Pub_Hide();
  }
}

void SimUI_Bar::Pub_ShowOnePoint() {
  for (std::size_t i = 0; i < _pointsActive.size(); ++i)
    if (!_pointsActive[i]) {
      _pointsActive[i] = true;
      break;
    }
  ShowByFlags(_points.size());
}

void SimUI_Bar::Pub_HideOnePoint() {
  // Counts the filled points before the first empty one. With three filled out of five, filled is
  // 3 and index 2 is emptied; with none, the test below keeps the index from going under 0.
  std::size_t filled = 0;
  while (filled < _pointsActive.size() && _pointsActive[filled]) ++filled;
  if (filled > 0) _pointsActive[filled - 1] = false;
  ShowByFlags(_points.size());
}

void SimUI_Bar::Pub_BarShaker(float eachDelay, bool shakeFather) {
  startRoutine(IE_Shake(this, eachDelay, shakeFather));
}

eng::Routine SimUI_Bar::IE_Shake(eng::Ref<SimUI_Bar> self, float eachDelay, bool shakeFather) {
  // A copy, because Pub_Clean or Pub_PlusOne may change the bar's list during a wait. Points
  // destroyed meanwhile are passed over by the test in the loop.
  const std::vector<eng::Ref<SimUI_Bar_Point>> points = self->_points;
  // All points get the same event delay, the length of the whole pass: 5 points at 0.1 s give 0.5
  // s, while their shakes start 0.1 s apart.
  const float delay = eachDelay * static_cast<float>(points.size());
  for (const auto& point : points) {
    if (!self) co_return;
    if (point) point->Pub_StartShake(shakeFather, delay);
    co_await eng::waitSeconds(eachDelay);
  }
}

}  // namespace ember
