// check-config: loads the seven configuration tables from a folder with the game's own readers
// and checks, and reports every fault (file, record, field, what was expected) so a table editor
// can fix them all in one pass; what play accepts but may not be meant (an over-full level) is a
// warning. Exit 0 when the set loads, 1 when it does not, 2 on bad usage.

#include "app/Command.h"
#include "game/config/ShownText.h"
#include "game/config/Tables.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace {

int runCheckConfig(std::span<const std::string> args) {
  if (args.size() != 1 || args[0].empty()) {
    std::fprintf(stderr, "usage: emberark check-config DIR\n");
    return 2;
  }
  const std::filesystem::path folder = args[0];
  if (const std::string problem = ember::cfg::listFolderProblem(folder); !problem.empty()) {
    std::fprintf(stderr, "emberark check-config: %s %s\n", ember::cfg::shownText(folder.string()).c_str(),
                 problem.c_str());
    return 1;
  }

  const ember::cfg::TableSource source = ember::cfg::folderTableSource(folder);
  const ember::cfg::TableCheck check = ember::cfg::checkTables(source);
  for (const auto& warning : check.warnings) std::fprintf(stderr, "warning: %s\n", warning.what());
  if (!check.errors.empty()) {
    for (const auto& error : check.errors) std::fprintf(stderr, "%s\n", error.what());
    std::fprintf(stderr, "%zu error(s); the game would not start with these tables\n", check.errors.size());
    return 1;
  }

  // The collecting check passed; load once more exactly as the game does, references included.
  const auto tables = ember::cfg::loadTables(source);
  std::printf("ok: %zu tables, %zu records", ember::cfg::kTableInfos.size(), tables->recordCount());
  if (!check.warnings.empty()) std::printf(", %zu warning(s) for what play accepts", check.warnings.size());
  std::printf("\n");
  return 0;
}

const app::CommandRegistrar registrar({
    .name = "check-config",
    .usage = "DIR: check the seven configuration tables in DIR (<name>.json each)",
    .run = runCheckConfig,
});

}  // namespace
