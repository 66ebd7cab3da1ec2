// Scoped process-wide state for tests: see the header.

#include "engine/test/ScopedState.h"

#include "engine/core/Resources.h"

#include <utility>

namespace eng::test {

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

}  // namespace eng::test
