// TapWorld: a headless game scene on platform TapTap over a scripted stand-in account service
// (StandInTapScript), with placeholder client settings that tests can search every output for.
// The consent is stored before the first frame unless a test asks for a first start.
#pragma once

#include "tests/game/progression/ModelWorld.h"

#include "game/platform/StandInTapService.h"
#include "game/platform/TapManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ember::test {

class TapWorld {
 public:
  static constexpr std::string_view kClientId = "recogclientid12345";
  static constexpr std::string_view kClientToken = "RecognisableClientToken0123456789ABCDEFG";
  static TapSettings Settings() { return TapSettings{std::string(kClientId), std::string(kClientToken)}; }

  // dataFolder: empty for a fresh one (removed after); a kept folder is a restart.
  explicit TapWorld(const std::string& script, bool consentStored = true, TapSettings settings = Settings(),
                    std::filesystem::path dataFolder = {});
  ~TapWorld();

  void idle(int frames = 8) { world->idle(frames); }
  bool gameShown() const;  // the screen root at the origin
  bool panelLoaded(std::string_view name) const;
  bool panelShown(std::string_view name) const;
  void clickLogin();  // the login panel's button, or the platform's sign-in when it is not loaded
  void agree();       // scrolls the policy to its end and taps agree

  std::shared_ptr<StandInTapService> service;
  std::unique_ptr<ModelWorld> world;

 private:
  std::filesystem::path _ownFolder;
};

}  // namespace ember::test
