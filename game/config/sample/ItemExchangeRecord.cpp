// ItemExchange record: read by its field list alone.

#include "game/config/sample/ItemExchangeRecord.h"

#include "game/config/FieldReading.h"

namespace ember::cfg::sample {

ItemExchange::ItemExchange(RecordReader& reader) { readFields(*this, reader); }

}  // namespace ember::cfg::sample
