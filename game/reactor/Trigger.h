// Trigger: an empty class with only a constructor, kept for plugin triggers that were never made.
// Nothing makes or uses it.
#pragma once

namespace ember {

class Trigger {
 public:
  Trigger() = default;
};

}  // namespace ember
