// Component: behaviour attached to an Object. The World calls its hooks in the order of Phase.h;
// hooks are protected, empty by default, and a throw from one is logged and stops only that hook.
// Routines started by a component are owned by it: stopped when it is deactivated or destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string_view>

namespace eng {

class Object;
class World;

class Component : public Referent {
 public:
  Component() = default;
  ~Component() override = default;

  Object& object() const { return *m_object; }
  // The type name given by the class's kTypeName (or "Component"); used in log lines.
  std::string_view typeName() const { return m_typeName; }

  bool enabled() const { return m_enabled; }
  void setEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and not pending destruction.
  bool isActiveAndEnabled() const;
  bool pendingDestroy() const { return m_pendingDestroy; }

  // Runs the routine synchronously to its first wait, then in the Routines phase of later frames.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);

 protected:
  virtual void onCreate() {}  // once, when first active (inside the creating call, or after a builder)
  virtual void onEnable() {}  // after onCreate and on every re-enable
  virtual void onStart() {}   // once, in the Start phase of the frame after creation
  // The per-frame hooks: every fixed step, every frame, and every frame after all per-frame hooks
  // and routines. Their empty defaults mark the component, so the world stops calling a hook its
  // class does not have: a scene holds many components and few of them tick.
  virtual void onFixedUpdate() { m_emptyHooks |= kFixedUpdateHook; }
  virtual void onUpdate() { m_emptyHooks |= kUpdateHook; }
  virtual void onLateUpdate() { m_emptyHooks |= kLateUpdateHook; }
  virtual void onDisable() {}  // when disabled, deactivated, or before onDestroy
  virtual void onDestroy() {}  // once, at the end of the frame of destruction (only if created)

 private:
  friend class World;
  friend class Object;
  Object* m_object = nullptr;
  std::string_view m_typeName = "Component";
  bool m_enabled = true;
  bool m_created = false;
  bool m_enabledCalled = false;  // onEnable ran and onDisable has not since
  bool m_started = false;
  bool m_pendingDestroy = false;
  static constexpr std::uint8_t kFixedUpdateHook = 1;
  static constexpr std::uint8_t kUpdateHook = 2;
  static constexpr std::uint8_t kLateUpdateHook = 4;
  std::uint8_t m_emptyHooks = 0;  // per-frame hooks found to be the empty defaults
};

}  // namespace eng
