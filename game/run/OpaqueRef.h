// OpaqueRef: a generation-checked weak handle to an object of a layer above this one. Run-wide
// state here keeps the player, the cursor or a page tab without naming their classes; the layer
// that owns the class stores it with Of<T> and reads it back with As<T>. Main thread only.
#pragma once

#include "engine/core/Ref.h"

#include "game/framework/TypeKey.h"

#include <cstddef>
#include <type_traits>

namespace ember {

class OpaqueRef {
 public:
  OpaqueRef() = default;
  OpaqueRef(std::nullptr_t) {}  // NOLINT: implicit so a handle can be cleared with nullptr

  // Keeps target as a T. T is named, never deduced, so a derived object is kept as the class its
  // readers ask for.
  template <class T>
  static OpaqueRef Of(std::type_identity_t<T>* target) {
    OpaqueRef ref;
    ref._target = target;  // T must derive from eng::Referent
    ref._type = target ? TypeKeyOf<std::remove_cv_t<T>>() : nullptr;
    return ref;
  }

  // The target as a T; null when unset, gone, or kept as another class. Valid for the current call.
  template <class T>
  T* As() const {
    if (_type != TypeKeyOf<std::remove_cv_t<T>>()) return nullptr;
    return static_cast<T*>(_target.get());
  }

  explicit operator bool() const { return _target.get() != nullptr; }  // set and not gone

 private:
  eng::Ref<eng::Referent> _target;
  const void* _type = nullptr;
};

}  // namespace ember
