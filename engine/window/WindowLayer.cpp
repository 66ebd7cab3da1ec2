// WindowLayer: finds the module beside the executable (not on the library path, so another
// program's file of that name is never picked up) and binds every symbol at load, so a module
// that does not fit fails here with the linker's reason rather than at a later call.

#include "engine/window/WindowLayer.h"

#include <dlfcn.h>
#include <system_error>

namespace eng {

namespace {

const WindowLayer& load() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw WindowLayerError("cannot find the executable's folder: " + ec.message());
  const std::filesystem::path module = exe.parent_path() / (exe.filename().string() + "-window.so");
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    throw WindowLayerError("cannot load the window layer " + module.string() + ": " +
                           (reason ? reason : "unknown reason"));
  }
  // Never closed: SDL and the fonts stay in use until the process ends.
  using Entry = const WindowLayer* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kWindowLayerEntry));
  const WindowLayer* layer = entry ? entry() : nullptr;
  if (!layer) throw WindowLayerError(module.string() + " has no window layer entry");
  if (layer->version != kWindowLayerVersion) {
    throw WindowLayerError(module.string() + " is of another build (version " + std::to_string(layer->version) +
                           ", expected " + std::to_string(kWindowLayerVersion) + "); rebuild it");
  }
  return *layer;
}

}  // namespace

const WindowLayer& windowLayer() {
  static const WindowLayer& layer = load();  // a failure is thrown again on the next call
  return layer;
}

}  // namespace eng
