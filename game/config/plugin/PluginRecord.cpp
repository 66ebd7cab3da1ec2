// Plugin record: the Arg1 check runs once all fields are read.

#include "game/config/plugin/PluginRecord.h"

#include "game/config/DecimalText.h"
#include "game/config/FieldReading.h"

#include <algorithm>

namespace ember::cfg::plugin {

Plugin::Plugin(RecordReader& reader) {
  readFields(*this, reader);

  // Refused here rather than when the plugin is first made in play.
  const bool readsArg1 =
      std::find(kArg1IntegerPlugins.begin(), kArg1IntegerPlugins.end(), ID) != kArg1IntegerPlugins.end();
  if (readsArg1 && !parseDecimalInt32(Arg1)) {
    const Json arg(Arg1);
    reader.fail(reader.fieldPath("Arg1"), "an integer as decimal text, e.g. \"2\" (" + ID + " reads it as a number)",
                describeJson(&arg));
  }
}

}  // namespace ember::cfg::plugin
