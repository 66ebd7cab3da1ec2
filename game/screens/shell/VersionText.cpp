// VersionText: the label's text.

#include "game/screens/shell/VersionText.h"

#include "engine/core/App.h"
#include "engine/text/TextRenderer.h"

#include <string>

namespace ember {

void VersionText::onStart() {
  if (_text) _text->text = "v" + std::string(eng::App::version());
}

}  // namespace ember
