// SimUI_Button_Planet: a planet card of the bridge, bound to the level it offers: its name, size
// word, composition rows and travel cost. Its first tap that passes the gates either ends the run
// (the energy cannot pay the fare) or starts the travel; later taps are ignored. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/ui/SimUI_Button.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Object;
class TextRenderer;
}  // namespace eng

namespace ember {

class Level_V2;

class SimUI_Button_Planet : public SimUI_Button {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Button_Planet";

  // The size word shown for a level's Size.
  static std::string_view SizeWord(int size);

  // Scene content.
  eng::Ref<eng::Object> Layout;  // parent of the composition rows, arranged by its own layout
  eng::Ref<eng::TextRenderer> PlanetNameText;
  eng::Ref<eng::TextRenderer> PlanetSize;
  eng::Ref<eng::TextRenderer> Cost;
  std::string Template_ContentRatio;  // template of one row, carrying a ContentRatio
  eng::Ref<eng::FeedbackPlayer> FBs_Show;

  std::string PlanetID;
  std::string PlanetName;
  std::shared_ptr<Level_V2> BingLevel;  // the level the card offers; null until bound
  bool isClicked = false;

  void OnSpawn(std::shared_ptr<Level_V2> level);
  void OnClick();

 protected:
  void onStart() override;  // hooks OnClick to its own click
};

}  // namespace ember
