// GameMain: brings the game scene up in its fixed order. On creation: frame cap 120, the event
// bus, logging, the start-up panel manager. On start: the consent panel, the tables, the
// scene-show listener (sent at once for a restarted run). Pumps the bus every frame and tears it
// down when the scene goes. Owns the process-wide flags IsGameOver and IsReplay. Main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/platform/IPermission.h"
#include "game/run/RunFlags.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class IEventMessage;

class GameMain final : public eng::Component, public RunFlags {  // GameMain::IsGameOver, IsReplay
 public:
  static constexpr std::string_view kTypeName = "GameMain";
  static constexpr int kTargetFrameRate = 120;

  eng::Ref<eng::Object> simUI;                       // the screen root, moved to the origin on scene-show
  eng::Vec3 hiddenPosition{0, 0, 0};                 // where scene-hide puts it; the scene sets it with its start place
  std::vector<std::shared_ptr<IProcess>> Processes;  // start-up processes; nothing fills or runs them

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;   // pumps the bus's posted messages
  void onDestroy() override;  // tears the bus down, then drops the scene-show listener

 private:
  void OnGameSceneChange(IEventMessage& message);
  static void ShowTableError(const std::string& what);
};

}  // namespace ember
