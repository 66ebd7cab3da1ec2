// QQGroupButton: the main menu's community button. A tap opens the community group's card in the
// messenger app through the application's URL opener, one frame later; taps in the same frame open
// it once. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace ember {

class SimUI_Button;

class QQGroupButton final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "QQGroupButton";

  std::string GroupNumber;  // a setting of the build

  static std::string GroupUrl(std::string_view groupNumber);
  void OnOpenQQGroup();

 protected:
  void onCreate() override;   // finds the button on its object
  void onStart() override;    // hooks the tap ...
  void onDestroy() override;  // ... and unhooks it

 private:
  static eng::Routine OpenQQGroup(std::string groupNumber);

  eng::Ref<SimUI_Button> _btn;
  eng::RoutineHandle _routine;
  bool _listening = false;
};

}  // namespace ember
