// IPluginCopy: what a plugin kind's prototype offers the factory: a new configured copy of its
// own kind. PluginElement_V2 implements it; every kind fills it through its MakeCopy.
#pragma once

#include <memory>

namespace ember {

class PluginElement_V2;

class IPluginCopy {
 public:
  virtual ~IPluginCopy() = default;
  virtual std::shared_ptr<PluginElement_V2> MakeCopy() const = 0;
};

}  // namespace ember
