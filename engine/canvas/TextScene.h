// TextScene: the text and canvas showcase that `emberark shot --scene text` renders and the
// stored-image test compares: Chinese world text at the designs' sizes, a rich-text panel with a
// link, a button, a toggle and a scroll view, all on the display style's colours.
#pragma once

namespace eng {

// Builds the objects (call inside World::batch). Deterministic: the same picture every run.
void buildTextScene();

}  // namespace eng
