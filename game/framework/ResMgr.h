// ResMgr: resources by path under the assets root, without extension. A text asset is shared
// (the same asset twice); an object template gives a fresh copy in the current scene each time.
// None when there is no such resource, and nothing logged: the caller decides. Main thread only.
// LoadTask is Load as an awaitable task, answered through the main-thread post queue.
// Utils::Load is the same but logs path + "未找到资源" to the engine's error log.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

#include "game/framework/Singleton.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember {

class ResMgr final : public Singleton<ResMgr> {
 public:
  // T = eng::TextAsset: std::shared_ptr<const eng::TextAsset>; T = eng::Object: a fresh copy
  // (eng::Object*, owned by the world) of the template at that path.
  template <class T>
  auto Load(std::string_view name) const {
    static_assert(std::is_same_v<T, eng::TextAsset> || std::is_same_v<T, eng::Object>,
                  "ResMgr::Load<T>: T is eng::TextAsset or eng::Object");
    if constexpr (std::is_same_v<T, eng::TextAsset>)
      return eng::Resources::loadText(name);
    else
      return eng::Resources::instantiate(name);
  }

  // Load, asked now and answered in the next pass of the main-thread post queue (the Routines
  // phase), so the caller's frame goes on. A copy of a template comes as a Ref, since it may be
  // destroyed before the awaiting code resumes; none when missing. What the load throws completes
  // the task with that error.
  template <class T>
  auto LoadTask(std::string_view name) const {
    using Result = std::conditional_t<std::is_same_v<T, eng::Object>, eng::Ref<eng::Object>, decltype(Load<T>(name))>;
    eng::TaskSource<Result> source;
    eng::postToMainThread([source, path = std::string(name)]() mutable {
      try {
        source.setResult(Result(ResMgr::Instance()->Load<T>(path)));
      } catch (...) {
        source.setError(std::current_exception());  // handed to whoever awaits the task
      }
    });
    return source.task();
  }

 private:
  friend class Singleton<ResMgr>;
  ResMgr() = default;
};

struct Utils {
  template <class T>
  static auto Load(std::string_view path) {
    auto loaded = ResMgr::Instance()->Load<T>(path);
    if (!loaded) logMissing(path);
    return loaded;
  }
  static void logMissing(std::string_view path);
};

}  // namespace ember
