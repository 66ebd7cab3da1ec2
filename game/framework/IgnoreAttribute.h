// IgnoreAttribute: a marker for a class or member that is a sample, work in progress or
// deprecated. C++ has no custom attributes: a type declares `static constexpr IgnoreAttribute
// kIgnore{...}` to carry it. Applied nowhere yet.
#pragma once

#include <cstdint>

namespace ember {

struct IgnoreAttribute {
  enum class EIgnoreType : std::int32_t { Default = 0, Sample = 1, InProgress = 2, Deprecate = 3 };
  EIgnoreType IgnoreType = EIgnoreType::Default;
};

}  // namespace ember
