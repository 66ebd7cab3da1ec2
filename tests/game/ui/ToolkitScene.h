// Test scene for the toolkit's touch tests: a main camera (100 layout pixels a world unit, the
// origin at the screen centre), the run-time data with a touch cursor, and helpers that touch at
// world points. Controls are added by each test.
#pragma once

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/Camera.h"
#include "engine/test/TestGame.h"

#include "game/run/RuntimeDataMgr.h"
#include "game/ui/SimUI_Button.h"
#include "game/ui/SimUI_Cursor.h"

#include <string>
#include <vector>

namespace ui_test {

inline eng::Vec2 screenAt(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

struct TouchScene {
  eng::test::Game game;
  ember::RuntimeDataMgr* data = nullptr;
  ember::SimUI_Cursor* cursor = nullptr;

  TouchScene() {
    ember::SimUI_Button::Switch_ButtonActive = true;  // a process-wide switch: every test starts with it on
    eng::CollisionLayers::define(ember::SimUI_Cursor::kCollisionLayer);
    game.build([&] {
      eng::createObject("Main Camera")->addComponent<eng::Camera>();
      data = eng::createObject("RuntimeDataMgr")->addComponent<ember::RuntimeDataMgr>();
      eng::Object* c = eng::createObject("Cursor");
      c->setPosition(ember::SimUI_Cursor::kParkedPosition);  // no phantom touch where it was built
      c->addComponent<eng::BoxCollider>(eng::Vec2{0.1f, 0.1f}, ember::SimUI_Cursor::kCollisionLayer);
      cursor = c->addComponent<ember::SimUI_Cursor>();
      data->Cursor = ember::OpaqueRef::Of<ember::SimUI_Cursor>(cursor);
    });
  }
  ~TouchScene() { ember::SimUI_Button::Switch_ButtonActive = true; }

  void down(float x, float y) { game.touchDown(screenAt(x, y)); }
  void move(float x, float y) { game.touchMove(screenAt(x, y)); }
  void up() { game.touchUp(); }
  void frames(int n) { game.runFrames(n); }
  static std::uint64_t frame() { return eng::Time::frameCount(); }
};

}  // namespace ui_test
