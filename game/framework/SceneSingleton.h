// SceneSingleton<T>: a scene component that registers itself when it is created; a second T made
// while the first lives destroys its own whole object (at the end of the frame). Instance never
// makes one. AutoSceneSingleton<T> makes one on demand, on a new object named T::kTypeName that
// survives scene changes. Main thread only.
// Creation work of a derived class goes in Register (call the base's first), not in onCreate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>

namespace ember {

template <class T>
class SceneSingleton : public eng::Component {
 public:
  static T* Instance() { return m_Instance.get(); }  // null before the first T; valid for this call

 protected:
  void onCreate() final { Register(); }
  virtual void Register() {
    T* live = m_Instance.get();
    if (live && live != this) {
      eng::destroy(&object());
      return;
    }
    m_Instance = static_cast<T*>(this);
  }

  static inline eng::Ref<T> m_Instance;
};

template <class T>
class AutoSceneSingleton : public SceneSingleton<T> {
 public:
  // The live instance, or a new one: a new object named after T, kept across scenes.
  static T* Instance() {
    if (T* live = SceneSingleton<T>::m_Instance.get()) return live;
    eng::Object* object = eng::createObject(std::string(T::kTypeName));
    eng::world().keepAcrossScenes(object);
    T* made = object->addComponent<T>();  // its Register stores it
    SceneSingleton<T>::m_Instance = made;
    return made;
  }
};

}  // namespace ember
