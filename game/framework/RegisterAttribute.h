// RegisterAttribute: marks a plugin class with "Plugin" and a boost class with "Skill". C++ has no
// custom attributes: a marked class declares `static constexpr RegisterAttribute kRegister{"Plugin"};`.
// Nothing reads the mark: the plugin and skill factories list their classes one by one.
#pragma once

#include <string_view>

namespace ember {

struct RegisterAttribute {
  constexpr explicit RegisterAttribute(std::string_view registerTypeName) : registerTypeName(registerTypeName) {}
  std::string_view registerTypeName;
};

}  // namespace ember
