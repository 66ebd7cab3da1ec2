// ConfigRecord: base of every configuration record. Records are read-only once their set is
// built and are held by std::shared_ptr, so game objects may keep one after the set is replaced.
#pragma once

#include <cstdint>
#include <string>

namespace ember::cfg {

class ConfigRecord {
 public:
  virtual ~ConfigRecord() = default;

  virtual std::int32_t GetTypeId() const = 0;
  // "{ Label:value,Label:value,}"; a debugging aid, the game never parses it.
  virtual std::string ToString() const = 0;

 protected:
  ConfigRecord() = default;
  ConfigRecord(const ConfigRecord&) = default;
  ConfigRecord& operator=(const ConfigRecord&) = default;
};

}  // namespace ember::cfg
