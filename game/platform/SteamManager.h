// SteamManager: the place of a Steam binding, which this game does not have: Initialized is always
// false and nothing reads it. No scene creates one.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class SteamManager final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SteamManager";
  static bool Initialized() { return false; }
};

}  // namespace ember
