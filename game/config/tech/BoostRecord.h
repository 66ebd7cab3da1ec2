// Boost: one row of the boost table, keyed by the boost's class name. Arg1 holds the size of
// the boost's change as decimal text; Arg2 and Arg3 are carried but read by nothing.
#pragma once

#include "game/config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace ember::cfg::tech {

class Boost final : public TableRecord<Boost> {
 public:
  static constexpr std::int32_t kTypeId = 741906987;  // the format's __ID__ (a reserved name in C++)

  explicit Boost(RecordReader& reader);
  static std::shared_ptr<Boost> DeserializeBoost(RecordReader& reader) { return std::make_shared<Boost>(reader); }

  std::string ID;
  std::string Arg1;
  std::string Arg2;
  std::string Arg3;

  static constexpr auto Fields() {
    return std::tuple{keyField("ID", &Boost::ID), field("Arg1", &Boost::Arg1), field("Arg2", &Boost::Arg2),
                      field("Arg3", &Boost::Arg3)};
  }
};

}  // namespace ember::cfg::tech
