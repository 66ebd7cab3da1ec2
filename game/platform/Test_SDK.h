// Test_SDK and Test: debug hooks for developers. Test_SDK's Logout signs the player out through
// the platform layer (on TapTap the login panel comes back); Test is an empty sample. Nothing in
// the game calls them. Main thread.
#pragma once

namespace eng {
class Object;
}

namespace ember {

class Test_SDK {
 public:
  void AddListener() {}
  void RemoveListener() {}
  void Logout();
};

class Test {
 public:
  eng::Object* objectTemplate = nullptr;  // never set
  void Logic() {}
};

}  // namespace ember
