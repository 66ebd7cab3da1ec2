// SimUI_Bar: a segmented bar: a head, one framed point per unit, a tail, laid out in a row under
// _layout. Points are filled and emptied through their show and hide sequences. Nothing in the game
// calls it yet; screens and scene content may. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class SimUI_Bar_Point;

class SimUI_Bar final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Bar";
  enum class LayoutType { Left = 0, Right = 1, Center = 2 };

  // Scene content.
  LayoutType _layoutType = LayoutType::Left;
  float _layoutSpace = 1;  // local units between pieces
  std::string _sortingLayerName = "Default";
  int _sortingOrder_point = 0;
  int _sortingOrder_kuang = 0;    // head, tail and point frames
  bool _shake = false;            // shake after Pub_Init
  float _shakeDelay = 0;          // seconds between neighbouring points' shake starts
  eng::Ref<eng::Object> _layout;  // parent of all pieces
  std::shared_ptr<const eng::Sprite> _barHead, _barTail, _bodyKuang, _bodyPoint;
  std::string _pointTemplate;  // object template path; its root carries a SimUI_Bar_Point

  void Pub_Init(int maxPointNum, int currentPointNum);
  void Pub_ValueChange(int currentNum);  // the first currentNum points filled, the rest empty
  void Pub_ShowOnePoint();               // fills the first empty point
  void Pub_HideOnePoint();               // empties the last filled point
  void Pub_PlusOne();                    // one more framed point at index 0; the count stays
  void Pub_Clean();                      // destroys the points and their frames
  void Pub_BarShaker(float eachDelay, bool shakeFather);

  const std::vector<eng::Ref<SimUI_Bar_Point>>& Points() const { return _points; }
  const std::vector<bool>& PointsActive() const { return _pointsActive; }
  int MaxPointNum() const { return _maxPointNum; }
  eng::Object* Head() const { return _head.get(); }
  eng::Object* Tail() const { return _tail.get(); }

 private:
  eng::Object* NewOne(const std::shared_ptr<const eng::Sprite>& sprite, bool isKuang);
  void OrderLayout();
  void ShowByFlags(std::size_t count);  // the first count points, by their flags
  static eng::Routine IE_Shake(eng::Ref<SimUI_Bar> self, float eachDelay, bool shakeFather);

  eng::Ref<eng::Object> _head, _tail;
  std::vector<eng::Ref<SimUI_Bar_Point>> _points;  // index 0 first (the newest point)
  std::vector<bool> _pointsActive;                 // per point: counted as filled
  int _maxPointNum = 0;
};

}  // namespace ember
