// Test_SDK and Test: debug hooks for developers. Test_SDK is an editor test hook (IEditorTest,
// empty listener hooks) whose Logout signs the player out through the platform layer (on TapTap
// the login panel comes back); Test is an empty sample. Nothing in the game calls them. Main thread.
#pragma once

#include "game/framework/ModelBinding.h"

namespace eng {
class Object;
}

namespace ember {

class Test_SDK final : public IEditorTest {
 public:
  void AddListener() override {}
  void RemoveListener() override {}
  void Logout();
};

class Test {
 public:
  eng::Object* objectTemplate = nullptr;  // never set
  void Logic() {}
};

}  // namespace ember
