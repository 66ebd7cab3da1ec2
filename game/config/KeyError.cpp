// KeyError: message form "TbTechTree has no record with key \"7\"".

#include "game/config/KeyError.h"

#include <utility>

namespace ember::cfg {

KeyError::KeyError(std::string table, std::string key)
    : std::out_of_range(table + " has no record with key \"" + key + "\""),
      _table(std::move(table)),
      _key(std::move(key)) {}

}  // namespace ember::cfg
