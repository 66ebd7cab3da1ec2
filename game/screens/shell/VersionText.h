// VersionText: the main menu's version label, "v" and the application's version. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {
class TextRenderer;
}

namespace ember {

class VersionText final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "VersionText";

  eng::Ref<eng::TextRenderer> _text;  // scene content

 protected:
  void onStart() override;
};

}  // namespace ember
