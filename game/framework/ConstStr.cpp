// ConstStr: the derived folders, made together at first use.

#include "game/framework/ConstStr.h"

#include "engine/core/App.h"

namespace ember {

namespace {
struct Folders {
  // Has to stay the first member: debug and analytics are built from it, in declaration order. The
  // "/.." is kept unresolved, so a data folder "/a/b" gives "/a/b/../Debug".
  std::string workSpace = eng::App::dataFolder().string() + "/..";
  std::string debug = workSpace + "/Debug";
  std::string analytics = workSpace + "/Analytics";
  std::string defaultSpaceship = "Ship_Example";
};
const Folders& folders() {
  // Built once, so the references the accessors return stay valid afterwards.
  static const Folders f;
  return f;
}
}  // namespace

const std::string& ConstStr::WorkSpaceFolder() { return folders().workSpace; }
const std::string& ConstStr::DebugFolder() { return folders().debug; }
const std::string& ConstStr::AnalyticsFolder() { return folders().analytics; }
const std::string& ConstStr::DefaultSpaceship() { return folders().defaultSpaceship; }

}  // namespace ember
