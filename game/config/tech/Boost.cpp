// Boost: read in field order; the key first so later errors name the row.

#include "game/config/tech/Boost.h"

#include "game/config/RecordText.h"

namespace ember::cfg::tech {

Boost::Boost(RecordReader& reader) : ID(reader.text("ID")) {
  reader.identify(kKeyField, ID);
  Arg1 = reader.text("Arg1");
  Arg2 = reader.text("Arg2");
  Arg3 = reader.text("Arg3");
}

std::shared_ptr<Boost> Boost::DeserializeBoost(RecordReader& reader) { return std::make_shared<Boost>(reader); }

void Boost::ResolveRef(const Tables& /*tables*/) {}

std::string Boost::ToString() const {
  return RecordText().add("ID", ID).add("Arg1", Arg1).add("Arg2", Arg2).add("Arg3", Arg3).str();
}

}  // namespace ember::cfg::tech
