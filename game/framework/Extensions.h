// Extensions: small conversion helpers of the gameplay layer. The grid steps Up, Down, Left and
// Right are GridPos's own members (GridPos.h), which is how a C++ caller writes p.Up().
#pragma once

#include <typeinfo>

namespace ember {

struct Extensions {
  // o as a T: std::bad_cast when o is null or not a T. Nothing calls it.
  template <class T, class U>
  static T& AsRef(U* o) {
    if (T* t = dynamic_cast<T*>(o)) return *t;
    throw std::bad_cast();
  }
};

}  // namespace ember
