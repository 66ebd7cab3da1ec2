// TableReaderFuzz: feeds arbitrary text to the table reader as one of the seven tables (chosen
// by the first byte; the others are the shipped ones, so the checks across tables can pass) and
// exercises what a loaded set offers. A rejected
// table must fail with TableFormatError only; anything else, or any sanitizer report, is a bug.

#include "game/config/Tables.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace ember::cfg;

template <class R>
void exercise(const MapTable<R>& table) {
  for (const auto& record : table.DataList()) {
    (void)record->ToString();
    if (table.Get(record->key()) == nullptr) __builtin_trap();  // every listed record is found by key
  }
}

// The shipped tables, read once; the other tables of every input.
const std::map<std::string, std::string, std::less<>>& shipped() {
  static const auto texts = [] {
    std::map<std::string, std::string, std::less<>> t;
    const TableSource folder = folderTableSource(EMBER_SOURCE_DIR "/assets/Config/Json");
    for (const auto& info : kTableInfos) t.emplace(std::string(info.name), folder(info.name).value());
    return t;
  }();
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TableInfo& target = kTableInfos.at(data[0] % kTableInfos.size());
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const TableSource source = [&](std::string_view name) -> std::optional<std::string> {
    return name == target.name ? text : shipped().find(name)->second;
  };

  bool loaded = false;
  try {
    const auto tables = loadTables(source);
    loaded = true;
    exercise(tables->TbItem());
    exercise(tables->TbBoost());
    exercise(tables->TbTechTree());
    exercise(tables->TbLocalization());
    exercise(tables->TbSpaceship());
    exercise(tables->TbChapter());
    exercise(tables->TbPlugin());
  } catch (const TableFormatError& error) {
    (void)error.what();  // the expected way to refuse a table
  }

  // The collecting check must agree with the loader about whether the set is good.
  const TableCheck check = checkTables(source);
  for (const auto& error : check.errors) (void)error.what();
  if (loaded != check.errors.empty()) __builtin_trap();
  return 0;
}
