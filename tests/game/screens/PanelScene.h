// PanelScene: helpers for scenario tests of the reactor page's panels over ReactorScene: let the
// display-step queue run dry, tap an object by its name, read a text object by name.
#pragma once

#include "tests/game/screens/ReactorScene.h"

#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace views_test {

// Runs the frames a new map needs to start, then frames until no display step waits (at most
// `limit`); returns the frames run.
int settle(ReactorScene& s, int limit = 2000);

// The active object of that name; throws when there is none.
eng::Object& object(std::string_view name);
// The text of the TextRenderer on the named child of the named object.
std::string textOf(std::string_view object, std::string_view child);

// Touches the screen where the main camera shows the object (press in one frame, release in the
// next: runs both frames, then one more so the control has tested the cursor).
void tapObject(ReactorScene& s, std::string_view name);

}  // namespace views_test
