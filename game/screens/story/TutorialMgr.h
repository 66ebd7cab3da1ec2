// TutorialMgr: the story of a run told through the message window: the opening texts and the
// opening sequence from the main menu to the plugin room, one explanation per page on its first
// entry, a notice per plugin gained and the closing texts of a lost run. One per scene; main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Evt_EnterPage;
class Evt_GainNewPlugin;
class GameOverEvent;
class GameWinEvent;
class IEventMessage;

class TutorialMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "TutorialMgr";

  static TutorialMgr* Instance() { return s_instance.get(); }
  // Story texts and page explanations off; lasts for the process (the first travel sets it).
  static inline bool NoTutorial = false;

  static const std::vector<std::string>& StartTexts();
  static const std::vector<std::string>& EngineerRoomTexts();
  static const std::vector<std::string>& EngineRoomTexts();
  static const std::vector<std::string>& NavigationTexts();
  static const std::vector<std::string>& GameOverTexts();
  static constexpr std::string_view kNewPluginText = "获得新插件：";

  // Freezes the tabs and queues the story (unless off) and then the opening sequence.
  void StartGame();

  void OnEnterPage(Evt_EnterPage& message);
  void OnGetNewPlugin(Evt_GainNewPlugin& message);
  void OnRecieveGameOver(GameOverEvent& message);
  void OnRecieveWin(GameWinEvent& message);  // the win page ends a won run
  void MapInit(IEventMessage& msg);          // does nothing; nothing subscribes it

  bool b_firstEnterEngineerRoom = true;
  bool b_firstEnterEngineRoom = true;
  int i_enterNavigationRoomTime = 0;
  bool b_firstTimeGetNewPlugin = true;

 protected:
  void onCreate() override;   // takes Instance, or destroys its object when another holds it
  void onStart() override;    // subscribes the four listeners ...
  void onDestroy() override;  // ... and removes them; gives up Instance

 private:
  static void QueueOpening();
  static void QueueTexts(std::vector<std::string> texts);

  bool _listening = false;
  static inline eng::Ref<TutorialMgr> s_instance;
};

}  // namespace ember
