// Spaceship record: read in field order; the key first so later errors name the row.

#include "game/config/tech/Spaceship.h"

#include "game/config/RecordText.h"

namespace ember::cfg::tech {

// Values are stored as read: no range is checked, and InitEnergy is not compared with
// InitMaxEnergy.
Spaceship::Spaceship(RecordReader& reader) : ID(reader.text("ID")) {
  reader.identify(kKeyField, ID);
  InitEnergy = reader.int32("InitEnergy");
  InitMaxEnergy = reader.int32("InitMaxEnergy");
  InitScanNum = reader.int32("InitScanNum");
  InitChargeLimit = reader.int32("InitChargeLimit");
  BindTechTreeID = reader.text("BindTechTreeID");
  // The stored key has to be matched letter for letter, so the spelling here and in ToString stays
  // as it is.
  InitPlguinsID = reader.textList("InitPlguinsID");
}

std::shared_ptr<Spaceship> Spaceship::DeserializeSpaceship(RecordReader& reader) {
  return std::make_shared<Spaceship>(reader);
}

// BindTechTreeID and the plugin ids stay plain text keys. No pointer is set here, so whoever needs
// the tree or a plugin looks it up by key.
void Spaceship::ResolveRef(const Tables& /*tables*/) {}

std::string Spaceship::ToString() const {
  return RecordText()
      .add("ID", ID)
      .add("InitEnergy", InitEnergy)
      .add("InitMaxEnergy", InitMaxEnergy)
      .add("InitScanNum", InitScanNum)
      .add("InitChargeLimit", InitChargeLimit)
      .add("BindTechTreeID", BindTechTreeID)
      .add("InitPlguinsID", InitPlguinsID)
      .str();
}

}  // namespace ember::cfg::tech
