// PanelScene: settling the queue, finding objects and tapping them.

#include "tests/game/screens/PanelScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"

#include <stdexcept>

namespace views_test {

namespace {
constexpr int kMapStartFrames = 3;
}  // namespace

int settle(ReactorScene& s, int limit) {
  s.frames(kMapStartFrames);
  int n = kMapStartFrames;
  while (ReactorScene::waitingSteps() > 0 && n < limit) {
    s.frames(1);
    ++n;
  }
  return n;
}

eng::Object& object(std::string_view name) {
  eng::Object* o = eng::find(name);
  if (!o) throw std::logic_error("no object \"" + std::string(name) + "\" in the scene");
  return *o;
}

std::string textOf(std::string_view parent, std::string_view child) {
  eng::Object* c = object(parent).findChild(child);
  auto* t = c ? c->getComponent<eng::TextRenderer>() : nullptr;
  if (!t) throw std::logic_error("no text \"" + std::string(child) + "\" under \"" + std::string(parent) + "\"");
  return t->text;
}

void tapObject(ReactorScene& s, std::string_view name) {
  const eng::Camera* camera = eng::findComponent<eng::Camera>();
  if (!camera) throw std::logic_error("no camera in the scene");
  s.game().tap(camera->worldToScreen(object(name).position()));
  s.frames(1);
}

}  // namespace views_test
