// `emberark trace TABLES < SCRIPT`: runs a script of moves on the game model and prints the echo,
// message and state lines (see the reference traces' README). Bad scripts and tables: a message
// on standard error and exit code 1, with nothing on standard output.

#include "engine/core/Log.h"

#include "app/Command.h"
#include "game/config/ShownText.h"
#include "game/config/TableFormatError.h"
#include "game/config/TableSource.h"
#include "game/trace/TraceRunner.h"
#include "game/trace/TraceScript.h"
#include "game/trace/TraceWriter.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int runTrace(std::span<const std::string> args) {
  if (args.size() != 1 || args[0].empty()) {
    std::fprintf(stderr, "usage: emberark trace TABLES_FOLDER < SCRIPT\n");
    return 2;
  }
  if (const std::string problem = ember::cfg::listFolderProblem(args[0]); !problem.empty()) {
    std::fprintf(stderr, "emberark trace: the tables folder %s %s\n", ember::cfg::shownText(args[0]).c_str(),
                 problem.c_str());
    return 1;
  }
  std::ios::sync_with_stdio(false);
  const std::string script{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  eng::Log::setEcho(false);  // the output holds trace lines only; the model's log stays out of it
  try {
    const std::vector<ember::TraceCommand> commands = ember::ParseTraceScript(script);
    ember::TraceRunner runner(args[0]);
    ember::TraceWriter out(stdout);
    runner.Run(commands, out);
    return 0;  // main checks that the output was written
  } catch (const ember::TraceScriptError& e) {
    std::fprintf(stderr, "emberark trace: %s\n", e.what());
  } catch (const ember::cfg::TableFormatError& e) {
    std::fprintf(stderr, "emberark trace: the tables in %s cannot be read: %s\n",
                 ember::cfg::shownText(args[0]).c_str(), e.what());
  }
  return 1;
}

const app::CommandRegistrar kTrace{
    app::Command{"trace", "TABLES < SCRIPT: run a script of moves on the game model and print its messages", runTrace}};

}  // namespace
