// RandCurve2: when it starts, gives every position feedback on its own object an x and a y curve
// picked at random from Curves (x drawn first). Each feedback gets its own copy: editing one never
// changes another or the list. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace eng {
class FeedbackPosition;
}

namespace ember {

class RandCurve2 final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "RandCurve2";

  std::vector<eng::Curve> Curves;                                  // scene content: the curves to choose from
  std::vector<eng::Ref<eng::FeedbackPosition>> FeedbackPositions;  // filled when it starts

 protected:
  void onStart() override;
};

}  // namespace ember
