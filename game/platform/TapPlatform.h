// TapPlatform: the adapter for the TapTap build. Sign-in and the minors' compliance check are
// not built yet: starting it only logs that, so nothing moves the screen root at a first start.
#pragma once

#include "game/platform/ISDK.h"

namespace ember {

class TapPlatform final : public ISDK {
 public:
  void InitSDK() override;
  EPlatform GetPlatform() const override { return EPlatform::TapTap; }
  ELanguage GetPlatformLanguage() const override { return ELanguage::schinese; }
};

}  // namespace ember
