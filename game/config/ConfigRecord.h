// ConfigRecord: base of every configuration record. Records are read-only once their set is
// built and are held by std::shared_ptr, so game objects may keep one after the set is replaced.
// A record derives from TableRecord<R>, which gives it its type id, text form and key from R's
// field list (RecordFields.h).
#pragma once

#include "game/config/RecordFields.h"

#include <cstdint>
#include <string>

namespace ember::cfg {

class RecordReader;  // the JSON reader: named here, included only by the records' .cpp files
class Tables;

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

// R has a static Fields() and kTypeId (the format's __ID__), and a constructor from
// RecordReader&, defined in R's .cpp, that calls readFields(*this, reader) (FieldReading.h).
template <class R>
class TableRecord : public ConfigRecord {
 public:
  std::int32_t GetTypeId() const final { return R::kTypeId; }
  std::string ToString() const final { return fieldsText(static_cast<const R&>(*this)); }

  // The value of the key field, for the table's lookup (tables' records only).
  const auto& key() const { return static_cast<const R&>(*this).*keyFieldOf<R>().member; }

  // Runs once all tables are read. Most records link nothing; a record that does hides this.
  void ResolveRef(const Tables& /*tables*/) const {}

 protected:
  TableRecord() = default;
};

}  // namespace ember::cfg
