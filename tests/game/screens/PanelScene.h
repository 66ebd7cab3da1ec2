// PanelScene: helpers for scenario tests of the reactor page's panels over ReactorScene: let the
// display-step queue run dry and read a text object by name.
#pragma once

#include "tests/game/screens/ReactorScene.h"

#include <string>
#include <string_view>

namespace views_test {

// Runs the frames a new map needs to start, then frames until no display step waits (at most
// `limit`); returns the frames run.
int settle(ReactorScene& s, int limit = 2000);

// The text of the TextRenderer on the named child of the named active object; throws without one.
std::string textOf(std::string_view object, std::string_view child);

}  // namespace views_test
