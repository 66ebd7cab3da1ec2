// JsonText: the one way table and settings files are parsed. Beyond JSON's own grammar it refuses
// what the readers cannot handle safely or would silently misread: nesting deeper than
// kMaxJsonDepth (a deep value overflows the stack when copied), texts over kMaxJsonBytes, and a
// member name given twice in one object (the parser would keep the last one without a word).
#pragma once

#include "game/config/RecordReader.h"

#include <cstddef>
#include <string_view>

namespace ember::cfg {

inline constexpr std::size_t kMaxJsonDepth = 64;                             // the tables need four levels
inline constexpr std::size_t kMaxJsonBytes = std::size_t{16} * 1024 * 1024;  // the shipped tables are a few kB

// Throws TableFormatError naming file and, where known, the record (the root's child, "#3", when
// rootHoldsRecords) and the field path inside it.
Json parseJsonText(std::string_view text, const std::string& file, bool rootHoldsRecords = true);

}  // namespace ember::cfg
