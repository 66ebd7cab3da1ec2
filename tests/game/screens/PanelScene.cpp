// PanelScene: settling the queue and reading texts by name.

#include "tests/game/screens/PanelScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/TextRenderer.h"

#include <stdexcept>

namespace views_test {

namespace {
// These run before the queue is first checked, since an empty queue would end the wait at once.
constexpr int kMapStartFrames = 3;
}  // namespace

int settle(ReactorScene& s, int limit) {
  s.frames(kMapStartFrames);
  int n = kMapStartFrames;
  // The start frames count towards the limit, so 10 allows seven more; hitting it returns
  // normally, even with steps waiting.
  while (ReactorScene::waitingSteps() > 0 && n < limit) {
    s.frames(1);
    ++n;
  }
  return n;
}

std::string textOf(std::string_view parent, std::string_view child) {
  eng::Object* p = eng::find(parent);
  // A missing parent, child or renderer each becomes null and ends in the one throw below.
  eng::Object* c = p ? p->findChild(child) : nullptr;
  auto* t = c ? c->getComponent<eng::TextRenderer>() : nullptr;
  if (!t) throw std::logic_error("no text \"" + std::string(child) + "\" under \"" + std::string(parent) + "\"");
  return t->text;
}

}  // namespace views_test
