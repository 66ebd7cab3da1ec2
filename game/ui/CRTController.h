// CRTController: feeds the scan-line material its number of lines and a scrolling line offset
// every frame ("_ScanLineCount", "_ScanLineOffset"). The offset scrolls with scaled time, so the
// lines stand still at time scale 0, and is always fed in [0, 1). Nothing happens without a
// material. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <string_view>

namespace ember {

class CRTController final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "CRTController";
  static constexpr std::string_view ScanLineOffset = "_ScanLineOffset";
  static constexpr std::string_view ScanLineCount = "_ScanLineCount";

  eng::MaterialRef crtMaterial;  // shared with the scan-line post pass
  float scanLineCount = 800;     // lines over the screen height
  float scanLineOffset = 0;      // the fixed offset while autoScroll is off
  float currentOffset = 0;       // the scrolling offset, in [0, 1)
  float scrollSpeed = 0.1f;      // offset per second of scaled time
  bool autoScroll = true;
  bool reverseScroll = false;

 protected:
  void onUpdate() override;
};

}  // namespace ember
