// TableFuzzSeeds TABLES_DIR OUT_DIR: writes one seed for TableReaderFuzz per table, the table's
// position in the load order as the first byte, then its text from TABLES_DIR. The order comes
// from kTableInfos, the same list the fuzzer picks from, so the seeds follow the code.

#include "game/config/TableFormatError.h"
#include "game/config/Tables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: TableFuzzSeeds TABLES_DIR OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  try {
    const ember::cfg::TableSource source = ember::cfg::folderTableSource(argv[1]);
    for (std::size_t i = 0; i < ember::cfg::kTableInfos.size(); ++i) {
      const std::string name(ember::cfg::kTableInfos[i].name);
      const auto text = source(name);
      if (!text) {
        std::fprintf(stderr, "TableFuzzSeeds: no %s in %s\n", ember::cfg::tableFileName(name).c_str(), argv[1]);
        return 1;
      }
      std::ofstream file(out / name, std::ios::binary);
      file.put(static_cast<char>(i));
      file << *text;
      if (!file) {
        std::fprintf(stderr, "TableFuzzSeeds: cannot write %s\n", (out / name).c_str());
        return 1;
      }
    }
  } catch (const ember::cfg::TableFormatError& error) {
    std::fprintf(stderr, "TableFuzzSeeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
