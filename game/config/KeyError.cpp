// KeyError: message form "TbTechTree has no record with key \"7\"".

#include "game/config/KeyError.h"

#include <utility>

namespace ember::cfg {

KeyError::KeyError(std::string table, std::string key)
    : std::out_of_range(table + " has no record with key \"" + key + "\""),
      m_table(std::move(table)),
      m_key(std::move(key)) {}

}  // namespace ember::cfg
