// PlayerAccess: what the effects reach of the scene player (energy, ship). Each returns null, after
// an error line naming the effect, when the player or the part is missing, so an effect applied
// outside a run changes nothing instead of crashing.
#pragma once

#include <string_view>

namespace ember {

class Energy;
class Spaceship;

Energy* effectEnergy(std::string_view effect);
Spaceship* effectShip(std::string_view effect);

}  // namespace ember
