// SimLayout: the older, row-only layout. Places the active direct children of its object in sibling
// order at a fixed spacing (inactive ones are skipped, unlike SimLayout_Tw) and stores nothing else.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace ember {

class SimLayout final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimLayout";
  enum class ELayoutHorizontalType { Left = 0, Right = 1, Center = 2 };
  enum class EOrderTime { PerFrame = 0, PerFixedStep = 1 };

  // Scene settings.
  ELayoutHorizontalType _horiType = ELayoutHorizontalType::Left;
  float _space = 0;  // local units between neighbours
  bool _alwaysOrdering = false;
  EOrderTime _orderTime = EOrderTime::PerFrame;
  bool _autoOrderOnCreate = false;

  void Pub_OrderLayout();
  void Pub_SetAlwaysOrdering(bool active, EOrderTime orderTime);

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onFixedUpdate() override;

 private:
  std::vector<eng::Ref<eng::Object>> _children;
};

}  // namespace ember
