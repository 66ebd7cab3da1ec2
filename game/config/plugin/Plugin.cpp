// Plugin record: read in field order; the key first so later errors name the row.

#include "game/config/plugin/Plugin.h"

#include "game/config/DecimalText.h"
#include "game/config/RecordText.h"

#include <algorithm>

namespace ember::cfg::plugin {

// The number check at the end needs both ID and Arg1 filled, so it has to follow the reads.
Plugin::Plugin(RecordReader& reader) : ID(reader.text("ID")) {
  reader.identify(kKeyField, ID);
  ReactiveValue = reader.int32("ReactiveValue");
  RecycleValue = reader.int32("RecycleValue");
  Rarelity = reader.enumeration<ERarelity>("Rarelity");
  ActiveMode = reader.enumeration<EActiveMode>("ActiveMode");
  IsActiveOnce = reader.boolean("IsActiveOnce");
  Arg1 = reader.text("Arg1");
  Arg2 = reader.text("Arg2");
  Arg3 = reader.text("Arg3");

  // Refused here rather than when the plugin is first made in play.
  const bool readsArg1 =
      std::find(kArg1IntegerPlugins.begin(), kArg1IntegerPlugins.end(), ID) != kArg1IntegerPlugins.end();
  // Arg1 is parsed only to test it: a listed plugin with "2" passes, one with "two" is refused.
  // The parsed value is dropped and Arg1 stays text. Rows with other IDs may hold anything here.
  if (readsArg1 && !parseDecimalInt32(Arg1)) {
    // Wrapped as Json because describeJson, which words the found value in the message, takes a
    // Json pointer.
    const Json arg(Arg1);
    reader.fail(reader.fieldPath("Arg1"), "an integer as decimal text, e.g. \"2\" (" + ID + " reads it as a number)",
                describeJson(&arg));
  }
}

std::shared_ptr<Plugin> Plugin::DeserializePlugin(RecordReader& reader) { return std::make_shared<Plugin>(reader); }

// A plugin row holds no link to another row, so the tables go unused.
void Plugin::ResolveRef(const Tables& /*tables*/) {}

std::string Plugin::ToString() const {
  return RecordText()
      .add("ID", ID)
      .add("ReactiveValue", ReactiveValue)
      .add("RecycleValue", RecycleValue)
      .add("Rarelity", Rarelity)
      .add("ActiveMode", ActiveMode)
      .add("IsActiveOnce", IsActiveOnce)
      .add("Arg1", Arg1)
      .add("Arg2", Arg2)
      .add("Arg3", Arg3)
      .str();
}

}  // namespace ember::cfg::plugin
