// KeyError: a checked lookup by key found no record; names the table and the key.
// Thrown by MapTable::Get; GetOrDefault is the form that gives null instead.
#pragma once

#include <stdexcept>
#include <string>

namespace ember::cfg {

class KeyError : public std::out_of_range {
 public:
  KeyError(std::string table, std::string key);

  const std::string& table() const { return _table; }
  const std::string& key() const { return _key; }

 private:
  std::string _table;
  std::string _key;
};

}  // namespace ember::cfg
