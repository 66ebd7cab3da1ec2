// RunStart: the model steps of starting a run, in the start button's order.

#include "game/flow/RunStart.h"

#include "game/flow/GameMain.h"
#include "game/framework/MathUtils.h"
#include "game/levels/LevelHelper.h"
#include "game/player/PlayerHelper.h"

namespace ember {

void RunStart::StartRun(std::uint32_t seed) {
  GameMain::IsGameOver = false;
  MathUtils::InitState(seed);         // before the ship: nothing draws until a level is generated
  PlayerHelper::SetSpaceShip(kShip);  // energy, container, starting plugins, tech tree
  LevelHelper::SetChapter(kChapter);
}

}  // namespace ember
