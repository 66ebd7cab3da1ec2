// World: owns the running scene's objects and runs the frame phases listed in Phase.h.
// Main thread only. Game code reaches it through eng::world(); tests through eng::test::Game.
// Creation hooks: objects made at run time get onCreate/onEnable inside the creating call (a
// template's whole tree first, then its hooks); objects made by a scene builder get theirs after
// the builder returns, in creation order. Destruction is deferred to the Destroy phase.
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Phase.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AppConfig {
  int frameCap = 120;             // frames per second; 0 = uncapped (headless ignores it)
  int maxFixedStepsPerFrame = 8;  // past this the game slows down instead of spiralling
  double fixedDelta = 0.02;       // seconds of scaled time per fixed step
};

class World {
 public:
  explicit World(std::unique_ptr<Backend> backend, AppConfig config = {});
  ~World();  // destroys every object, with hooks
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects
  Object* createObject(std::string name, Object* parent = nullptr);
  // Marks the object and its subtree; hooks and removal happen in the Destroy phase. Idempotent.
  void destroy(Object* object);
  void destroy(Component* component);
  // Keeps a root object (and its subtree) when another scene is loaded.
  void keepAcrossScenes(Object* object);
  // First active object with that name, in creation order (objects pending destruction included).
  Object* find(std::string_view name) const;
  template <class T>
  T* findComponent() const;  // first component of type T on an active object, not pending destruction
  template <class T>
  std::vector<T*> findComponents() const;
  // Every object in creation order; valid until the next createObject or Destroy phase.
  const std::vector<std::unique_ptr<Object>>& objects() const { return m_objects; }

  // Builds several objects as one unit: their creation hooks run after fn returns, in creation
  // order (scene builders and templates). Nested batches run their hooks when the outermost ends.
  void batch(const std::function<void()>& fn);

  // --- frame
  void runFrame();
  Phase phase() const { return m_phase; }
  std::uint64_t frameCount() const { return m_frameCount; }

  // --- scenes (builders registered with Scenes::add)
  void loadSceneNow(int index);      // outside a frame: start-up and tests
  void requestSceneLoad(int index);  // takes effect in this frame's SceneLoad phase
  int currentScene() const { return m_sceneIndex; }

  // --- time (read through eng::Time)
  double delta() const;  // scaled; the fixed delta inside fixed steps
  double unscaledDelta() const { return m_unscaledDelta; }
  double time() const { return m_time; }
  double unscaledTime() const { return m_unscaledTime; }
  double timeScale() const { return m_timeScale; }
  void setTimeScale(double scale);  // applies from the next frame
  double fixedDelta() const { return m_config.fixedDelta; }
  double realtimeSinceStartup() const { return m_backend->realtime(); }
  int targetFrameRate() const { return m_config.frameCap; }
  void setTargetFrameRate(int fps) { m_config.frameCap = fps; }

  // --- input and backend
  const InputState& input() const { return m_input; }
  Backend& backend() const { return *m_backend; }

  // --- routines
  RoutineHandle startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopRoutines(const Component& owner);
  bool isRunning(RoutineHandle handle) const;

  // Engine modules (colliders, drawing) hook a phase without being components.
  void addPhaseHook(Phase phase, std::function<void()> hook);

  // Thread-safe: runs action on the main thread in the next Routines phase.
  static void post(std::function<void()> action);

  // Internal: used by Object and Component.
  void onComponentAdded(Component* c);
  void onActiveChanged(Object* root, bool nowActive);
  void onEnabledChanged(Component* c);
  void invokeHook(Component* c, const char* hook, void (*call)(Component*));

 private:
  struct RoutineEntry {
    std::uint64_t id;
    Component* owner;
    Routine::Handle handle;
    std::uint64_t lastStepFrame;
    bool dead;
  };
  void enterPhase(Phase p);
  void endPhase(Phase p);
  void advanceTime();
  void runStartHooks();
  void runFixedSteps();
  // Calls the hook on every started, active component, except those whose class has none.
  void runHook(void (*call)(Component*), const char* name, std::uint8_t hook);
  void runPostsAndRoutines();
  void resumeRoutine(RoutineEntry& e);
  bool waitOver(RoutineEntry& e);
  void compactRoutines();
  void markSubtree(Object* o);
  void collectMarked(Object* o, std::vector<Object*>& out);
  void runDestruction();
  void runSceneLoad();
  void unloadScene();
  void buildScene(int index);
  void createHooks(Component* c);
  void flushPendingCreate();

  std::unique_ptr<Backend> m_backend;
  AppConfig m_config;
  std::vector<std::unique_ptr<Object>> m_objects;
  std::vector<Component*> m_components;  // creation order; compacted in the Destroy phase
  std::vector<Component*> m_pendingCreate;
  int m_batchDepth = 0;
  std::deque<RoutineEntry> m_routines;  // a deque: starting a routine while others step keeps references valid
  std::uint64_t m_runningRoutine = 0;
  std::uint64_t m_nextRoutineId = 1;
  std::vector<std::function<void()>> m_phaseHooks[static_cast<int>(Phase::None) + 1];
  bool m_destroyMarks = false;
  Phase m_phase = Phase::None;
  bool m_inFixed = false;
  std::uint64_t m_frameCount = 0;
  double m_delta = 0, m_unscaledDelta = 0, m_time = 0, m_unscaledTime = 0;
  double m_timeScale = 1, m_pendingTimeScale = 1;
  double m_fixedAccumulator = 0;
  int m_sceneIndex = -1;
  int m_requestedScene = -1;
  InputState m_input;
};

// The current world (the one most recently constructed and not yet destroyed).
World& world();
bool hasWorld();

template <class T>
T* World::findComponent() const {
  for (Component* c : m_components)
    if (!c->pendingDestroy() && c->object().activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::findComponents() const {
  std::vector<T*> out;
  for (Component* c : m_components)
    if (!c->pendingDestroy() && c->object().activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

// Free helpers over the current world.
inline Object* createObject(std::string name, Object* parent = nullptr) {
  return world().createObject(std::move(name), parent);
}
inline void destroy(Object* o) { world().destroy(o); }
inline void destroy(Component* c) { world().destroy(c); }
inline Object* find(std::string_view name) { return world().find(name); }
template <class T>
T* findComponent() {
  return world().findComponent<T>();
}

// Scene builders by index; a builder creates the scene's objects (inside World::batch).
namespace Scenes {
void add(int index, std::function<void()> builder);
bool has(int index);
void load(int index);  // request: takes effect at the end of the current frame
}  // namespace Scenes

}  // namespace eng
