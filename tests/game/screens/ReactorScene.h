// ReactorScene: the real game scene, headless, over the trace tables (chapter "2": "sparse",
// "cross", ...), with its reactor page built and started and a run begun. Helpers read the cell
// views and send the model's messages. One at a time; restores the resource root afterwards.
#pragma once

#include "engine/test/ScopedState.h"
#include "engine/test/TestGame.h"

#include "game/framework/GridPos.h"
#include "game/run/EPlatform.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ember {
class ElementBall;
class GridManager;
class IEventMessage;
class Map;
class SimUI_Element;
}  // namespace ember

namespace views_test {

class ReactorScene {
 public:
  // registered: the scene is loaded by its index, as the game does, so a restart can reload it.
  // mainMenu: the scene opens on the main menu and no run is begun (the menu's start begins one).
  // platform: the scene's platform kind (TapTap's account service is whatever TapManager was given).
  // firstStart: no consent stored, so the consent panel stands over the game and the screen root
  // waits out of view; otherwise the consent was given at an earlier start and the game shows.
  explicit ReactorScene(double step = 1.0 / 120.0, std::uint32_t seed = 1, bool registered = false,
                        bool mainMenu = false, ember::EPlatform platform = ember::EPlatform::Default,
                        bool firstStart = false);
  ~ReactorScene();
  ReactorScene(const ReactorScene&) = delete;
  ReactorScene& operator=(const ReactorScene&) = delete;

  eng::test::Game& game() { return m_game; }
  void frames(int n) { m_game.runFrames(n); }

  void enter(std::string_view levelId);  // through the level manager; runs no frame
  void react();                          // the player's one reaction of the level; runs no frame
  static void send(ember::IEventMessage* message);

  static ember::GridManager& grid();
  static ember::SimUI_Element& view(ember::GridPos cell);  // throws when the cell has no view
  static ember::Map& map();                                // the current map; throws without one
  static int balls(ember::GridPos cell);                   // live balls in the cell's list
  static int pile(ember::GridPos cell);                    // the model's pile, -1 without one
  static std::size_t waitingSteps();                       // display steps not yet begun

  // A finger on the named object's control (its box centre, or the object without one), held for
  // the two frames a control needs to see a tap, then lifted for two; runs four frames. Throws when no
  // active object has that name.
  void tapObject(std::string_view name);
  static eng::Vec2 screenOf(eng::Vec3 world);  // touch coordinates (y up) of a world point

 private:
  std::filesystem::path m_assets;
  std::optional<eng::test::ScopedResourceRoot> m_root;
  eng::test::Game m_game;
};

// The world position the main camera shows at that layout pixel (x right, y down).
eng::Vec3 worldAtPixel(float x, float y);

}  // namespace views_test
