// PlatformMgr: the game's entry to its platform. Init (called on privacy consent) makes the
// adapter of the scene's platform kind (none for Steam) and starts it; a kind without a
// compliance step then shows the game (queued scene-show). A component reached through
// Mgr::PlatformMgr(); a scene reload makes a new one without adapter.
#pragma once

#include "engine/core/Component.h"

#include "game/platform/ISDK.h"
#include "game/run/EPlatform.h"

#include <memory>
#include <string_view>

namespace ember {

class PlatformMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "PlatformMgr";

  EPlatform platformType = EPlatform::Default;  // scene setting

  void Init();
  void LoginTask();
  void LoginOut();
  ELanguage GetPlatformLanguage() const;  // schinese without an adapter
  void OpenStorePage();
  const ISDK* Platform() const { return _platform.get(); }  // null before Init (and for Steam)
  // Whether a restarted run may show the game without a new check: always, unless the kind has a
  // compliance step that has not passed in this process.
  bool GameMayShow() const;

 private:
  void SetPlatform(std::unique_ptr<ISDK> platform);
  void InitSDK();
  static void ShowGameWithoutCheck();

  std::unique_ptr<ISDK> _platform;
};

}  // namespace ember
