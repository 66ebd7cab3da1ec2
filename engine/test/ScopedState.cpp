// Scoped process-wide state for tests: see the header.

#include "engine/test/ScopedState.h"

#include "engine/core/Resources.h"

#include <cstdlib>
#include <utility>

namespace eng::test {

// Each guard saves the current process-wide value before replacing it and writes it back in its
// destructor, so nested guards must end in reverse order, as scopes do.
ScopedResourceRoot::ScopedResourceRoot(const std::filesystem::path& root) : m_previous(Resources::root()) {
  Resources::setRoot(root);
  Resources::clearCache();
}

ScopedResourceRoot::~ScopedResourceRoot() {
  Resources::setRoot(m_previous);
  Resources::clearCache();  // texts read from the test's root must not answer later lookups
}

ScopedImageLoader::ScopedImageLoader(std::shared_ptr<ImageLoader> loader)
    : m_previous(setImageLoader(std::move(loader))) {}

ScopedImageLoader::~ScopedImageLoader() { setImageLoader(std::move(m_previous)); }

void ScopedEnv::set(const char* name, const char* value) {
  const char* old = std::getenv(name);
  // The old value is copied before the change, since setenv may invalidate the pointer from
  // getenv; nullopt keeps unset distinct from empty.
  m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  // Backwards, so a variable set twice ends at its first saved value.
  for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
    if (it->second)
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      ::unsetenv(it->first.c_str());
  }
}

}  // namespace eng::test
