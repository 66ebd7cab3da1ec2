// Scoped changes of process-wide state for tests: the resource root, the image loader and
// environment variables.
// Each guard puts back what it found when its scope ends, also when an ASSERT leaves a test early,
// so a test never sees another's leftovers, whatever order a test binary runs them in.
#pragma once

#include "engine/render/ImageLoader.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng::test {

class ScopedResourceRoot {
 public:
  explicit ScopedResourceRoot(const std::filesystem::path& root);  // and a clear text cache
  ~ScopedResourceRoot();
  ScopedResourceRoot(const ScopedResourceRoot&) = delete;
  ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

 private:
  std::filesystem::path m_previous;
};

class ScopedImageLoader {
 public:
  explicit ScopedImageLoader(std::shared_ptr<ImageLoader> loader);
  ~ScopedImageLoader();
  ScopedImageLoader(const ScopedImageLoader&) = delete;
  ScopedImageLoader& operator=(const ScopedImageLoader&) = delete;

 private:
  std::shared_ptr<ImageLoader> m_previous;
};

// Sets environment variables for one test and puts them back, the last set first.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void set(const char* name, const char* value);  // null value: unset

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace eng::test
