// SimUI_Button_Planet: filling a card from its level and the gates of its tap.

#include "game/screens/bridge/SimUI_Button_Planet.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/run/Mgr.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/ui/ContentRatio.h"

#include <utility>

namespace ember {

// Turns a level into a card's texts and composition rows, then decides what a tap on that card may
// do. OnSpawn binds the level that OnClick later reads, so a card without one swallows its taps.
// The fare is only compared here and not deducted; the travel itself goes to NavigationController.
// In the size word, every number other than 1, 2 and 3 falls to the largest one, 0 included.
std::string_view SimUI_Button_Planet::SizeWord(int size) {
  switch (size) {
    case 1:
      return "小型";
    case 2:
      return "中型";
    case 3:
      return "大型";
    default:
      return "超大型";
  }
}

void SimUI_Button_Planet::onStart() { onClick.AddListener(SimEvent::Action::Of<&SimUI_Button_Planet::OnClick>(this)); }

// Binding null leaves the earlier name and texts standing and only makes the card deaf to taps.
void SimUI_Button_Planet::OnSpawn(std::shared_ptr<Level_V2> level) {
  BingLevel = std::move(level);
  if (!BingLevel) return;
  PlanetID = BingLevel->Id();
  PlanetName = BingLevel->PlantID();
  if (PlanetNameText) PlanetNameText->text = PlanetName;
  if (PlanetSize) PlanetSize->text = std::string(SizeWord(BingLevel->Size()));
  if (Cost) Cost->text = std::to_string(BingLevel->Cost());
  // Summed in a pass of its own because the first row already needs the full total: counts of 30
  // and 10 give 40, so the rows read 0.75 and 0.25.
  std::int64_t total = 0;
  for (const ElementLib& lib : BingLevel->ElementLibs()) total += lib.count;
  for (const ElementLib& lib : BingLevel->ElementLibs()) {
    eng::Object* row = eng::Resources::instantiate(Template_ContentRatio, Layout.get());
    auto* ratio = row ? row->getComponent<ContentRatio>() : nullptr;
    // A level without piles has no share to show: its rows read 0 (the row shows a NaN as 0).
    if (ratio) ratio->OnSpwan(lib.elementDefaultValue, static_cast<float>(lib.count) / static_cast<float>(total));
  }
}

void SimUI_Button_Planet::OnClick() {
  const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  // A tap refused here does not set isClicked, so the card still works once a running link has
  // ended.
  if (isClicked || RunFlags::IsGameOver || (data && data->IsLinkRunning) || !BingLevel) return;
  const Player* player = Mgr::Player().As<Player>();
  // A missing player or energy store counts as 0, which still pays a fare of 0. Energy equal to
  // the cost is enough, as the test below is strict.
  const int energy = player && player->Energy() ? player->Energy()->Value() : 0;
  if (energy < BingLevel->Cost()) {
    // Raised before the message goes out, so its handlers and the other cards' gates already see
    // the run as over.
    RunFlags::IsGameOver = true;
    EventBus::SendMessage(ReferencePool::Spawn<GameOverEvent>());
  } else if (NavigationController* nav = NavigationController::Instance()) {
    nav->StartTravel(*BingLevel);
  }
  isClicked = true;
}

}  // namespace ember
