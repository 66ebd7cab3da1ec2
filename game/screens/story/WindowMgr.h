// WindowMgr: the game's one message window at the bottom of the screen. Callers hand it texts; it
// shows them one at a time and each tap on its button hides it, then shows the next. Its hide and
// show steps go through the shared display-step queue, so a tap waits behind the queued replay.
// Reached through instance(); main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/ui/OneShotAction.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_Button;

class WindowMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "WindowMgr";

  // The window in charge, or null; valid for the current call.
  static WindowMgr* instance() { return s_instance.get(); }

  // Scene content.
  eng::Ref<eng::TextRenderer> Content;  // shows the current text
  float typeSpeed = 0;                  // read by nothing
  eng::Ref<SimUI_Button> ClickButton;   // on from its creation and while a text shows, off while hidden
  eng::Ref<eng::FeedbackPlayer> FBs_ShowWindow;
  eng::Ref<eng::FeedbackPlayer> FBs_HideWindow;

  std::string contentRecord;             // the text shown last; read by nothing
  std::vector<std::string> contentList;  // texts waiting, oldest first

  OneShotAction OnShow_Once;     // at the next showing of a text
  OneShotAction OnShowEnd_Once;  // when a showing leaves no text waiting
  OneShotAction OnHideEnd_Once;  // when the window hides with no text waiting (the final close)

  // Opens the window on a series of texts; runs none of the one-shot actions.
  void ShowWindows(std::vector<std::string> contents);
  void AddContentInList(std::string content);  // shows nothing
  // Shows the next waiting text (the previous one stays when none waits), then runs OnShow_Once
  // and, when nothing waits any more, OnShowEnd_Once.
  void ShowWindow();
  void ShowWindow(std::string content);
  void SetContent();  // takes the next waiting text into Content
  void HideWindow();  // takes the window out; runs OnHideEnd_Once when nothing waits
  // The button's click: queues a hide step and a show step, unless a sequence is playing.
  void OnClick();

 protected:
  void onCreate() override;   // takes instance, or destroys its object when another window holds it
  void onStart() override;    // hooks OnClick to the button's click ...
  void onDestroy() override;  // ... and unhooks it; gives up instance

 private:
  void Enable(bool on);
  void Play(const eng::Ref<eng::FeedbackPlayer>& sequence);
  static void Stop(const eng::Ref<eng::FeedbackPlayer>& sequence);

  static inline eng::Ref<WindowMgr> s_instance;
  bool _hooked = false;
};

}  // namespace ember
