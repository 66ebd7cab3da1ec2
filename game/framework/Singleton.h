// Singleton<T>: a plain manager made on first use through its private parameterless constructor
// and kept for the process (ResMgr, ConfigMgr). Main thread only; no lock.
//
//   class ConfigMgr final : public Singleton<ConfigMgr> {
//     friend class Singleton<ConfigMgr>;
//     ConfigMgr() = default;
//   };
#pragma once

#include <memory>
#include <type_traits>

namespace ember {

template <class T>
class Singleton {
 public:
  static T* Instance() {
    // A public constructor would let a second instance exist; refused when the class is built.
    static_assert(
        !std::is_default_constructible_v<T>,
        "没有得到无参构造函数,尝试添加一个私有的无参构造函数 (make the constructor private and befriend Singleton<T>)");
    if (!m_Instance) m_Instance.reset(new T());
    return m_Instance.get();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> m_Instance;
};

}  // namespace ember
