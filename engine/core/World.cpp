// World: the frame in the order of Phase.h, creation and destruction rules, routines and posts.

#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>

namespace eng {

namespace {
// Owns the objects of one process-wide world and drives their components through a fixed sequence
// of phases per frame. Destruction has two steps: destroy only marks, and runDestruction later
// calls the hooks and frees the memory. Creation hooks run at once, or after the outermost batch
// when one is open. Routines are coroutine frames held in a list; stopping one marks it dead and
// compactRoutines frees it when no routine is running. Posts arrive under a mutex and are drained
// on the main thread in the Routines phase.
World* g_world = nullptr;

std::mutex g_postMutex;
// Kept outside World, so posting needs no live world; an action waits for the next Routines phase
// that runs.
std::vector<std::function<void()>> g_posts;

std::map<int, std::function<void()>>& sceneRegistry() {
  // Built on first use, so static initialisers in other files can register scenes in any order.
  static std::map<int, std::function<void()>> scenes;
  return scenes;
}

std::string hookContext(const Component* c, const char* hook, Phase p) {
  return std::string(c->typeName()) + "." + hook + " on \"" + c->object().name() + "\" (" + std::string(phaseName(p)) +
         ")";
}

// Times of scaled and real seconds add up with rounding: 1/128 s frames must make exact 0.02 s
// fixed steps, and a wait of 0.5 s must end in the frame that reaches it.
constexpr double kEpsilon = 1e-9;

}  // namespace

World& world() {
  if (!g_world) throw UsageError("eng::world() with no World; construct one (or an eng::test::Game) first");
  return *g_world;
}
bool hasWorld() { return g_world != nullptr; }

void postToMainThread(std::function<void()> action) { World::post(std::move(action)); }

namespace detail {
void logUnobservedTaskError(std::exception_ptr error) {
  Log::guarded([&] { std::rethrow_exception(error); }, [] { return "task"; });
}
}  // namespace detail

World::World(std::unique_ptr<Backend> backend, AppConfig config) : m_backend(std::move(backend)), m_config(config) {
  // A throw from the constructor skips ~World, so g_world still points at the first world.
  if (g_world) throw UsageError("a second eng::World while one exists; destroy the first (one world per process)");
  g_world = this;
}

World::~World() {
  m_phase = Phase::Destroy;
  for (auto& o : m_objects) markSubtree(o.get());
  m_destroyMarks = true;  // without it runDestruction finds nothing to do and no hook runs
  runDestruction();
  // Routine::release gave up ownership, so frames still in the list must be destroyed by hand.
  for (auto& e : m_routines)
    if (e.handle) e.handle.destroy();
  m_routines.clear();
  // Cleared only after the hooks have run, because they may call world().
  g_world = nullptr;
}

// --- objects ---------------------------------------------------------------

Object* World::createObject(std::string name, Object* parent) {
  m_objects.push_back(std::make_unique<Object>(*this, std::move(name)));
  // The object is held by unique_ptr, so this address survives growth of m_objects.
  Object* o = m_objects.back().get();
  if (parent) o->setParent(parent, false);
  return o;
}

void World::markSubtree(Object* o) {
  if (!o->m_pendingDestroy) {
    o->m_pendingDestroy = true;
    for (auto& c : o->m_components) c->m_pendingDestroy = true;
  }
  // Goes on below an object that is already marked, so an unmarked child under it is caught too.
  for (Object* c : o->m_children) markSubtree(c);
}

void World::destroy(Object* object) {
  if (!object || object->m_pendingDestroy) return;
  // Nothing is freed here, so a hook can destroy its own object and still finish its call.
  markSubtree(object);
  m_destroyMarks = true;
}

void World::destroy(Component* component) {
  if (!component || component->m_pendingDestroy) return;
  component->m_pendingDestroy = true;
  m_destroyMarks = true;
}

void World::keepAcrossScenes(Object* object) {
  if (!object) return;
  // unloadScene reads the flag on roots only; on a child it would have no effect.
  if (object->parent())
    throw UsageError("keepAcrossScenes on \"" + object->name() + "\", which has a parent; keep its root instead");
  object->m_keepAcrossScenes = true;
}

Object* World::find(std::string_view name) const {
  // A linear scan in creation order: of two active objects with the same name, the older one is
  // returned.
  for (const auto& o : m_objects)
    if (o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

void World::batch(const std::function<void()>& fn) {
  // Batches nest and only the outermost one flushes. An instantiate inside a scene builder takes
  // the depth from 1 to 2 and back to 1, so its hooks wait for the whole scene.
  ++m_batchDepth;
  try {
    fn();
  } catch (...) {
    --m_batchDepth;
    // Objects made before the throw stay in the world, so they still get their creation hooks.
    flushPendingCreate();
    throw;
  }
  --m_batchDepth;
  flushPendingCreate();
}

void World::flushPendingCreate() {
  if (m_batchDepth > 0) return;
  // Hooks may create more objects: those run inside their own call, not through this list.
  std::vector<Component*> pending;
  pending.swap(m_pendingCreate);
  // The state is tested now because the batch may have changed it. A component skipped as inactive
  // gets its hooks from onActiveChanged later.
  for (Component* c : pending)
    if (!c->m_pendingDestroy && c->object().activeInHierarchy()) createHooks(c);
}

void World::onComponentAdded(Component* c) {
  m_components.push_back(c);
  // A component added to a marked object goes with it in the same destruction pass.
  if (c->object().pendingDestroy()) c->m_pendingDestroy = true;
  if (c->object().activeInHierarchy()) createHooks(c);
}

void World::createHooks(Component* c) {
  if (m_batchDepth > 0) {
    m_pendingCreate.push_back(c);
    return;
  }
  if (!c->m_created) {
    // Set before the call, so a hook that toggles its own object can't cause a second onCreate.
    c->m_created = true;
    invokeHook(c, "onCreate", [](Component* x) { x->onCreate(); });
  }
  // Tested after onCreate, which may have disabled, deactivated or destroyed the component, or
  // already brought on onEnable by toggling it.
  if (c->m_enabled && !c->m_enabledCalled && !c->m_pendingDestroy && c->object().activeInHierarchy()) {
    c->m_enabledCalled = true;
    invokeHook(c, "onEnable", [](Component* x) { x->onEnable(); });
  }
}

void World::onActiveChanged(Object* root, bool nowActive) {
  // The root itself always changed; below it, an object inactive on its own did not.
  std::vector<Object*> subtree{root};
  for (Object* c : root->m_children) c->collectSubtree(subtree, false);
  for (Object* o : subtree) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < o->m_components.size(); ++i) {
      Component* c = o->m_components[i].get();
      if (c->m_pendingDestroy) continue;
      if (nowActive) {
        // Covers both cases: onCreate for a component that never had it, and onEnable alone for
        // one that is coming back.
        createHooks(c);
      } else if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        invokeHook(c, "onDisable", [](Component* x) { x->onDisable(); });
        // Deactivating the object stops these routines; switching off a single component in
        // onEnabledChanged lets its routines go on.
        stopRoutines(*c);
      }
    }
  }
}

void World::onEnabledChanged(Component* c) {
  // A component not yet created or on an inactive object needs nothing now: createHooks reads
  // m_enabled when its turn comes.
  if (!c->m_created || c->m_pendingDestroy || !c->object().activeInHierarchy()) return;
  if (c->m_enabled && !c->m_enabledCalled) {
    c->m_enabledCalled = true;
    invokeHook(c, "onEnable", [](Component* x) { x->onEnable(); });
  } else if (!c->m_enabled && c->m_enabledCalled) {
    c->m_enabledCalled = false;
    invokeHook(c, "onDisable", [](Component* x) { x->onDisable(); });
  }
}

void World::invokeHook(Component* c, const char* hook, void (*call)(Component*)) {
  Log::guarded([&] { call(c); }, [&] { return hookContext(c, hook, m_phase); });
}

// --- the frame ---------------------------------------------------------------

void World::runFrame() {
  if (m_phase != Phase::None) throw UsageError("World::runFrame called from inside a frame");
  enterPhase(Phase::Time);
  advanceTime();
  endPhase(Phase::Time);

  enterPhase(Phase::Input);
  // Starts from defaults, so no value of the last frame is left where pollInput writes nothing.
  m_input = InputState{};
  m_backend->pollInput(m_input);
  endPhase(Phase::Input);

  enterPhase(Phase::Colliders);  // the collider snapshot is a phase hook of the physics module
  endPhase(Phase::Colliders);

  enterPhase(Phase::Start);
  runStartHooks();  // objects made during this frame start next frame
  endPhase(Phase::Start);

  enterPhase(Phase::Fixed);
  runFixedSteps();
  endPhase(Phase::Fixed);

  enterPhase(Phase::Update);
  runHook([](Component* x) { x->onUpdate(); }, "onUpdate", Component::kUpdateHook);
  endPhase(Phase::Update);

  enterPhase(Phase::Routines);
  runPostsAndRoutines();  // after the per-frame hooks: display steps see this frame's state
  endPhase(Phase::Routines);

  enterPhase(Phase::Late);
  runHook([](Component* x) { x->onLateUpdate(); }, "onLateUpdate", Component::kLateUpdateHook);
  endPhase(Phase::Late);

  enterPhase(Phase::Destroy);
  runDestruction();
  endPhase(Phase::Destroy);

  enterPhase(Phase::SceneLoad);
  // Late enough that no component walk is under way. The new scene gets onCreate and onEnable here
  // and is drawn this frame, but its onStart waits for the next.
  runSceneLoad();
  endPhase(Phase::SceneLoad);

  enterPhase(Phase::Draw);
  endPhase(Phase::Draw);  // drawing modules hook here, before the backend presents
  m_backend->draw(*this);
  m_backend->pace(m_config.frameCap);
  m_phase = Phase::None;
}

void World::enterPhase(Phase p) { m_phase = p; }

void World::endPhase(Phase p) {
  for (auto& hook : m_phaseHooks[static_cast<int>(p)])
    Log::guarded(hook, [p] { return "phase hook (" + std::string(phaseName(p)) + ")"; });
}

void World::addPhaseHook(Phase phase, std::function<void()> hook) {
  m_phaseHooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::advanceTime() {
  ++m_frameCount;
  // Copied once per frame, so all phases see the same scale. With a frame of 0.02 s and scale 0.5,
  // m_time grows by 0.01 and m_unscaledTime by 0.02.
  m_timeScale = m_pendingTimeScale;  // a change made last frame applies from this one
  m_unscaledDelta = m_backend->frameDelta();
  m_delta = m_unscaledDelta * m_timeScale;
  m_time += m_delta;
  m_unscaledTime += m_unscaledDelta;
}

double World::delta() const { return m_inFixed ? m_config.fixedDelta * m_timeScale : m_delta; }

void World::setTimeScale(double scale) {
  // Written as a negation so that NaN is refused too; scale < 0 would let it through.
  if (!(scale >= 0)) throw UsageError("Time::setTimeScale: the scale must be 0 or more, got " + std::to_string(scale));
  m_pendingTimeScale = scale;
}

void World::runStartHooks() {
  // The count is fixed and the walk goes by index because onStart may add components and move the
  // vector's storage.
  const std::size_t n = m_components.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = m_components[i];
    if (c->m_created && !c->m_started && c->isActiveAndEnabled()) {
      // Set before the call, so onStart is not repeated if it throws. A component that is inactive
      // now is tried again next frame.
      c->m_started = true;
      invokeHook(c, "onStart", [](Component* x) { x->onStart(); });
    }
  }
}

void World::runFixedSteps() {
  m_fixedAccumulator += m_delta;
  const double step = m_config.fixedDelta;
  // At scale 0 the threshold below would be 0 and the loop would run to its cap in each frame.
  if (m_timeScale > 0) {
    // A step is 0.02 s of scaled time; compare in scaled units.
    int steps = 0;
    // Both sides carry the scale, so it changes the length of a step and not the number of steps
    // per real second. With fixedDelta 0.02 and scale 0.5, a 0.04 s frame adds 0.02 and runs two
    // steps of 0.01, the value delta() gives inside them.
    while (m_fixedAccumulator + kEpsilon >= step * m_timeScale) {
      // Tested before the step: with a cap of 5, five steps run, and the warning comes only if a
      // sixth is due. The backlog is then dropped, not carried over.
      if (steps == m_config.maxFixedStepsPerFrame) {
        Log::warning("Fixed: catch-up cap of " + std::to_string(m_config.maxFixedStepsPerFrame) +
                     " steps per frame hit; the game slows down instead of spiralling");
        m_fixedAccumulator = 0;
        break;
      }
      m_inFixed = true;
      runHook([](Component* x) { x->onFixedUpdate(); }, "onFixedUpdate", Component::kFixedUpdateHook);
      m_inFixed = false;
      m_fixedAccumulator -= step * m_timeScale;
      ++steps;
    }
  }
}

void World::runHook(void (*call)(Component*), const char* name, std::uint8_t hook) {
  const std::size_t n = m_components.size();  // components added during the walk start next frame
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = m_components[i];
    // Tested just before each call, so a change made by an earlier component in this walk already
    // counts.
    if (c->m_started && (c->m_emptyHooks & hook) == 0 && c->isActiveAndEnabled()) invokeHook(c, name, call);
  }
}

// --- routines and posts ----------------------------------------------------------

void World::post(std::function<void()> action) {
  std::lock_guard lock(g_postMutex);
  g_posts.push_back(std::move(action));
}

RoutineHandle World::startRoutine(Component& owner, Routine routine) {
  if (!routine) return {};
  if (!owner.isActiveAndEnabled() &&
      !(owner.m_enabled && owner.object().activeInHierarchy() && !owner.m_pendingDestroy)) {
    Log::error("startRoutine: " + std::string(owner.typeName()) + " on \"" + owner.object().name() +
               "\" is inactive or being destroyed; routines start only on active components");
    // The refused coroutine has not run at all: it was created suspended, and the Routine's
    // destructor frees it.
    return {};
  }
  const std::uint64_t id = m_nextRoutineId++;
  // release hands the frame to this list; from here compactRoutines or ~World must destroy it.
  m_routines.push_back(RoutineEntry{id, &owner, routine.release(), m_frameCount, false});
  resumeRoutine(m_routines.back());  // runs synchronously to its first wait
  return RoutineHandle{id};
}

void World::resumeRoutine(RoutineEntry& e) {
  // Saved and restored because a routine may start another one. While the id is not 0,
  // compactRoutines frees nothing, so the frame being executed stays alive.
  const std::uint64_t previous = m_runningRoutine;
  m_runningRoutine = e.id;
  // Keeps runPostsAndRoutines from stepping the routine a second time in this frame.
  e.lastStepFrame = m_frameCount;
  // Must come before resume, since the next co_await stores its new wait during that call.
  e.handle.promise().wait = Wait{};
  e.handle.resume();
  m_runningRoutine = previous;
  // The entry is read after resume, when the coroutine may have started others, so m_routines
  // needs references that survive push_back. The promise is still there because final_suspend
  // suspends.
  if (auto error = e.handle.promise().error) {
    e.handle.promise().error = nullptr;
    Log::guarded(
        [&] { std::rethrow_exception(error); },
        [&] { return "routine of " + std::string(e.owner->typeName()) + " on \"" + e.owner->object().name() + "\""; });
    e.dead = true;
  }
  if (e.handle.done()) e.dead = true;
}

void World::stopRoutine(RoutineHandle handle) {
  for (auto& e : m_routines)
    if (e.id == handle.id) e.dead = true;
}

void World::stopRoutines(const Component& owner) {
  for (auto& e : m_routines)
    if (e.owner == &owner) e.dead = true;
}

bool World::isRunning(RoutineHandle handle) const {
  for (const auto& e : m_routines)
    if (e.id == handle.id) return !e.dead;
  return false;
}

bool World::waitOver(RoutineEntry& e) {
  // Counts the wait down in place, so it may be called only once per frame for a routine.
  Wait& w = e.handle.promise().wait;
  switch (w.kind) {
    case Wait::Kind::None:
      return true;
    case Wait::Kind::Frames:
      // waitFrames(3) begun in frame 10 is skipped there, goes to 2 in frame 11 and 1 in frame 12,
      // and resumes in frame 13.
      return --w.frames <= 0;
    case Wait::Kind::Seconds:
      // At time scale 0 m_delta is 0 and the wait stands still. A wait of 0 s ends in the next
      // frame, as a routine is not stepped twice in one.
      w.seconds -= m_delta;
      return w.seconds <= kEpsilon;
    case Wait::Kind::RealSeconds:
      w.seconds -= m_unscaledDelta;
      return w.seconds <= kEpsilon;
    case Wait::Kind::Until:
      // With an empty predicate the wait does not end; the routine stays until it is stopped.
      return w.until && w.until();
  }
  return true;
}

void World::runPostsAndRoutines() {
  std::vector<std::function<void()>> posts;
  {
    std::lock_guard lock(g_postMutex);
    // Swapped out so that actions run without the lock: one that posts again would otherwise block
    // on the mutex. Its new post runs next frame.
    posts.swap(g_posts);
  }
  // Posts go first, so a routine polling a Task that a post completes can resume in this same
  // frame.
  for (auto& p : posts) Log::guarded(p, [] { return "main-thread post"; });

  const std::size_t n = m_routines.size();  // routines started during this walk ran already
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = m_routines[i];
    // Routines of a marked owner are held back here and ended by runDestruction.
    if (e.dead || e.lastStepFrame == m_frameCount || e.owner->m_pendingDestroy) continue;
    bool over = false;
    // A predicate that throws leaves over false and is asked again next frame. It may also stop
    // its own routine, hence the second test of dead.
    Log::guarded([&] { over = waitOver(e); }, [] { return "routine wait"; });
    if (over && !e.dead) resumeRoutine(e);
  }
  compactRoutines();
}

void World::compactRoutines() {
  if (m_runningRoutine != 0) return;
  for (auto& e : m_routines)
    if (e.dead && e.handle) {
      // The entry is emptied first, because destroying the frame runs the destructors of its
      // locals, which may reach back into the world.
      auto h = std::exchange(e.handle, {});
      h.destroy();
    }
  std::erase_if(m_routines, [](const RoutineEntry& e) { return e.dead; });
}

// --- destruction and scenes ---------------------------------------------------------

void World::collectMarked(Object* o, std::vector<Object*>& out) {
  for (Object* c : o->m_children) collectMarked(c, out);  // children before parents
  if (o->m_pendingDestroy) out.push_back(o);
}

void World::runDestruction() {
  while (m_destroyMarks) {
    // Cleared before the hooks run: whatever they destroy sets it again and gets another round of
    // the loop.
    m_destroyMarks = false;
    std::vector<Object*> objects;
    for (auto& o : m_objects)
      if (!o->m_parent) collectMarked(o.get(), objects);
    std::vector<Component*> loose;  // components destroyed on their own, objects staying
    for (Component* c : m_components)
      if (c->m_pendingDestroy && !c->object().m_pendingDestroy) loose.push_back(c);

    auto finish = [this](Component* c) {
      // Hooks come in pairs: onDisable only after an onEnable, onDestroy only after an onCreate.
      if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        invokeHook(c, "onDisable", [](Component* x) { x->onDisable(); });
      }
      if (c->m_created) invokeHook(c, "onDestroy", [](Component* x) { x->onDestroy(); });
      // Its routines are stopped below, in one pass for every gone component: a pass over all
      // routines per component made tearing down a scene of many objects quadratic.
    };
    // All hooks run before anything is freed, so an onDestroy can still reach the other objects of
    // this round. The walk goes by index since a hook may add components.
    for (Object* o : objects)
      for (std::size_t i = 0; i < o->m_components.size(); ++i) finish(o->m_components[i].get());
    for (Component* c : loose) finish(c);

    // Removal: Refs to these read null from here on.
    std::unordered_set<const Component*> goneComponents(loose.begin(), loose.end());
    std::unordered_set<const Object*> goneObjects(objects.begin(), objects.end());
    // Gathered after the hooks, so components they added are included.
    for (Object* o : objects)
      for (auto& c : o->m_components) goneComponents.insert(c.get());
    std::erase_if(m_components, [&](Component* c) { return goneComponents.contains(c); });
    // These are raw pointers; one left behind would dangle at the next flush.
    std::erase_if(m_pendingCreate, [&](Component* c) { return goneComponents.contains(c); });
    for (auto& e : m_routines)
      if (goneComponents.contains(e.owner)) e.dead = true;
    // Frames go while their owners still exist, since locals in them may refer to the owner.
    compactRoutines();
    for (Component* c : loose) {
      auto& list = c->object().m_components;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Only the top object of a removed subtree has a surviving parent, which must forget it before
    // the memory goes.
    for (Object* o : objects)
      if (o->m_parent && !goneObjects.contains(o->m_parent)) std::erase(o->m_parent->m_children, o);
    std::erase_if(m_objects, [&](const std::unique_ptr<Object>& o) { return goneObjects.contains(o.get()); });
  }
}

void World::unloadScene() {
  for (auto& o : m_objects)
    if (!o->m_parent && !o->m_keepAcrossScenes) markSubtree(o.get());
  m_destroyMarks = true;
  // Error contexts name m_phase, so hooks run from here report Destroy; the caller's phase is then
  // put back.
  const Phase previous = m_phase;
  m_phase = Phase::Destroy;
  runDestruction();
  m_phase = previous;
}

void World::buildScene(int index) {
  auto& scenes = sceneRegistry();
  // Looked up before unloading, so an unknown index leaves the current scene standing.
  auto it = scenes.find(index);
  if (it == scenes.end())
    throw UsageError("no scene registered at index " + std::to_string(index) + "; register it with eng::Scenes::add");
  unloadScene();  // the old scene is gone before the new one is built
  m_sceneIndex = index;
  batch(it->second);
}

void World::loadSceneNow(int index) {
  if (m_phase != Phase::None) throw UsageError("World::loadSceneNow inside a frame; use eng::Scenes::load");
  buildScene(index);
}

void World::requestSceneLoad(int index) {
  // Checked at the request, so the error reaches the caller and not a later phase.
  if (!sceneRegistry().contains(index))
    throw UsageError("Scenes::load(" + std::to_string(index) +
                     "): no scene registered at that index; register it with eng::Scenes::add");
  if (m_phase == Phase::Draw) throw UsageError("Scenes::load during Phase::Draw; request the load from a hook");
  // Several requests in one frame leave only the last.
  m_requestedScene = index;
}

void World::runSceneLoad() {
  if (m_requestedScene < 0) return;
  // Cleared before building: a builder that throws is not retried each frame, and a load requested
  // by the new scene's hooks is kept for the next frame.
  const int index = std::exchange(m_requestedScene, -1);
  Log::guarded([&] { buildScene(index); }, [] { return "scene load"; });
}

namespace Scenes {
void add(int index, std::function<void()> builder) { sceneRegistry()[index] = std::move(builder); }
bool has(int index) { return sceneRegistry().contains(index); }
void load(int index) { world().requestSceneLoad(index); }
}  // namespace Scenes

}  // namespace eng
