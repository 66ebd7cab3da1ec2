// DefaultPlatform: the adapter for builds without a platform service; does nothing.
#pragma once

#include "game/platform/ISDK.h"

namespace ember {

class DefaultPlatform final : public ISDK {
 public:
  void InitSDK() override {}
  EPlatform GetPlatform() const override { return EPlatform::Default; }
  ELanguage GetPlatformLanguage() const override { return ELanguage::schinese; }
};

}  // namespace ember
