// Material: a colour and named float parameters, shared by every renderer that uses it (hold it
// by std::shared_ptr<Material>: a change shows on all of them in the next draw). The shader name
// picks how a post pass draws it (see PostPass.h); renderers read only the colour.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Material {
 public:
  explicit Material(std::string shader = "Unlit", Color color = {}) : m_shader(std::move(shader)), m_color(color) {}

  const std::string& shader() const { return m_shader; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }

  // Named parameters ("_ScanLineCount"). getFloat of a name never set throws std::out_of_range
  // naming the material's shader and the parameter; hasFloat asks first.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  bool hasFloat(std::string_view name) const;
  float floatOr(std::string_view name, float fallback) const;  // for shaders with defaults

 private:
  std::string m_shader;
  Color m_color;
  std::map<std::string, float, std::less<>> m_floats;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace eng
