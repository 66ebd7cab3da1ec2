// Material: checked reads of named parameters.

#include "engine/render/Material.h"

#include <stdexcept>

namespace eng {

// Keeps named floats in a map with a transparent comparator, so a string_view is looked up without
// building a string; only a new name allocates a key. For a missing name getFloat throws, while
// floatOr returns the fallback and stores nothing.
void Material::setFloat(std::string_view name, float value) {
  if (auto it = m_floats.find(name); it != m_floats.end())
    it->second = value;
  else
    m_floats.emplace(std::string(name), value);
}

float Material::getFloat(std::string_view name) const {
  auto it = m_floats.find(name);
  if (it == m_floats.end())
    throw std::out_of_range("Material (" + m_shader + "): no float \"" + std::string(name) +
                            "\"; set it with setFloat first");
  return it->second;
}

bool Material::hasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }

float Material::floatOr(std::string_view name, float fallback) const {
  auto it = m_floats.find(name);
  return it == m_floats.end() ? fallback : it->second;
}

}  // namespace eng
