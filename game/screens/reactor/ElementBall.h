// ElementBall: one particle of a reactor pile, drawn as a glowing ball. Belongs to one cell view at
// a time (SimUI_Element), flies between cells with a duration of distance over Speed, and is faded
// out, never destroyed by the views (its fade sequence may take it away). A ball made for a new map
// comes in when the reactor page or the plugin room is next entered. Its sequences may sleep
// (switched off) while idle; the ball wakes one before playing it. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"

#include <string_view>

namespace eng {
class FeedbackPlayer;
class FeedbackPosition;
}  // namespace eng

namespace ember {

class Evt_EnterPage;
class MoveTo;

class ElementBall final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "ElementBall";

  // Scene content.
  eng::Ref<eng::FeedbackPosition> Shaker;  // read by nothing
  eng::Ref<eng::FeedbackPlayer> FBs_Fade;  // fades the ball out
  eng::Ref<eng::FeedbackPlayer> FBs_In;    // the ball comes in
  eng::Ref<eng::FeedbackPlayer> FBs_Hide;
  eng::Ref<eng::FeedbackPlayer> FBs_Show;  // may be absent; plays before FBs_In
  eng::Ref<eng::FeedbackPlayer> FBs_Red;   // the look of a ball in an activated pile
  eng::Ref<ember::MoveTo> MoveTo;          // carries out flights
  GridPos CurrentIndexPos;                 // the cell the ball last flew to
  int Num = 0;                             // read by nothing
  bool onceLock = false;                   // set by the first page change heard
  float Speed = 1;                         // world units per second

  // Starts a flight to `position` at once (not a display step). A duration of exactly -1 means
  // the distance from here over Speed.
  void Pub_MoveTo(GridPos indexPos, eng::Vec3 position, float duration);
  void Pub_Fade();
  void Pub_Red();
  void Pub_InFromSky();  // plays FBs_In; nothing calls it
  // Hears page changes from now on; only the first one counts, and it brings the ball in when it
  // is the reactor page or the plugin room.
  void Pub_InWhenInEnginRoomOrEngineerRoom();

  void OnEnterPage(Evt_EnterPage& message);  // bus listener

 protected:
  void onDestroy() override;  // drops the page listener

 private:
  static void Play(const eng::Ref<eng::FeedbackPlayer>& sequence);
  bool _listening = false;
};

}  // namespace ember
