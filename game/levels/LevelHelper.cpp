// LevelHelper: the level manager through Mgr.

#include "game/levels/LevelHelper.h"

#include "game/framework/MyLog.h"
#include "game/levels/LevelManager.h"
#include "game/run/Mgr.h"

namespace ember {
namespace {
// Looks the manager up through Mgr on every call instead of caching it, so the facade holds no
// state; a null result is logged here and callers just skip forwarding.
LevelManager* levels() {
  LevelManager* manager = Mgr::LevelManager().As<LevelManager>();
  if (!manager) MyLog::Error("没有LevelManager");
  return manager;
}
}  // namespace

void LevelHelper::SetChapter(std::string_view id) {
  if (LevelManager* manager = levels()) manager->SetChapter(id);
}

void LevelHelper::EnterLevel(Level_V2& level) {
  if (LevelManager* manager = levels()) manager->EnterLevel(level);
}

}  // namespace ember
