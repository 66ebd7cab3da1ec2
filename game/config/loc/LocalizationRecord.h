// Localization (table record): one display text by key in the three shipped languages.
#pragma once

#include "game/config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace ember::cfg::loc {

class Localization final : public TableRecord<Localization> {
 public:
  static constexpr std::int32_t kTypeId = 761391783;  // the format's __ID__

  explicit Localization(RecordReader& reader);
  static std::shared_ptr<Localization> DeserializeLocalization(RecordReader& reader) {
    return std::make_shared<Localization>(reader);
  }

  std::string Key;
  std::string CN;  // Simplified Chinese
  std::string EN;
  std::string JA;

  static constexpr auto Fields() {
    return std::tuple{keyField("Key", &Localization::Key), field("CN", &Localization::CN),
                      field("EN", &Localization::EN), field("JA", &Localization::JA)};
  }
};

}  // namespace ember::cfg::loc
