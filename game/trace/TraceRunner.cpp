// TraceRunner: what each command does to the model, and the state line. The runner has no rule of
// its own: every change goes through the operations the game's screens call.

#include "game/trace/TraceRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

#include "game/config/ShownText.h"
#include "game/config/Tables.h"
#include "game/content/GameScene.h"
#include "game/flow/RunStart.h"
#include "game/framework/ConfigMgr.h"
#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/Spaceship.h"
#include "game/progression/TechTreeHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/run/Mgr.h"
#include "game/trace/TraceWriter.h"

#include <set>
#include <string>

namespace ember {

namespace {
constexpr std::string_view kChapter = "2";
constexpr int kInnerFirst = 1;
constexpr int kInnerLast = Map::kReactorSize - 2;  // the state line shows every inner cell

// Prints every message sent while it lives; removed also when the reaction throws.
class ObserverScope {
 public:
  explicit ObserverScope(TraceWriter& out)
      : _id(EventBus::AddSendObserver([&out](const IEventMessage& m) { out.Message(m); })) {}
  ~ObserverScope() { EventBus::RemoveSendObserver(_id); }
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;

 private:
  int _id;
};
}  // namespace

struct TraceRunner::Ids {
  std::set<std::string, std::less<>> levels;   // of chapter "2"
  std::set<std::string, std::less<>> nodes;    // of the ship's tech tree
  std::set<std::string, std::less<>> plugins;  // with a plugin record
};

TraceRunner::TraceRunner(std::filesystem::path tablesFolder)
    : _tablesFolder(std::move(tablesFolder)), _ids(std::make_unique<Ids>()) {
  // The texts are read once: every start of the script plays on the same tables, and no copy
  // of them is left on disk when the tool is killed.
  const cfg::TableSource folder = cfg::folderTableSource(_tablesFolder);
  for (const cfg::TableInfo& info : cfg::kTableInfos) {
    if (auto text = folder(info.name)) _texts.emplace(std::string(info.name), std::move(*text));
  }
  const std::shared_ptr<const cfg::Tables> tables = cfg::loadTables(TableSource());
  if (auto chapter = tables->TbChapter().GetOrDefault(kChapter))
    for (const auto& level : chapter->Level) _ids->levels.insert(level->LevelID);
  if (auto ship = tables->TbSpaceship().GetOrDefault(ConstStr::DefaultSpaceship()))
    if (auto tree = tables->TbTechTree().GetOrDefault(ship->BindTechTreeID))
      for (const auto& node : tree->TechTreeNodeList) _ids->nodes.insert(node->NodeID);
  for (const auto& plugin : tables->TbPlugin().DataList()) _ids->plugins.insert(plugin->ID);
}

TraceRunner::~TraceRunner() {
  _world.reset();  // the scene's teardown runs while the runner's state is still there
  if (_prepared) {
    ConfigMgr::Instance()->SetTableSource({});
    eng::Prefs::keepInMemory(false);
  }
}

cfg::TableSource TraceRunner::TableSource() const {
  return [this](std::string_view name) -> std::optional<std::string> {
    const auto it = _texts.find(name);
    if (it == _texts.end()) return std::nullopt;
    return it->second;
  };
}

void TraceRunner::Check(const std::vector<TraceCommand>& commands) const {
  const auto require = [](const std::set<std::string, std::less<>>& known, const TraceCommand& c, const char* what) {
    if (known.count(c.id) == 0) {
      throw TraceScriptError("script line " + std::to_string(c.lineNumber) + ": unknown " + what + " " +
                             cfg::shownText(c.id) + " in the tables");
    }
  };
  for (const TraceCommand& c : commands) {
    switch (c.kind) {
      case TraceCommand::Kind::Enter:
        require(_ids->levels, c, "level id (chapter \"2\")");
        break;
      case TraceCommand::Kind::Unlock:
        require(_ids->nodes, c, "tech-tree node id");
        break;
      case TraceCommand::Kind::Gain:
      case TraceCommand::Kind::Place:
        require(_ids->plugins, c, "plugin id (no plugin record)");
        break;
      default:
        break;
    }
  }
}

void TraceRunner::Run(const std::vector<TraceCommand>& commands, TraceWriter& out) {
  Check(commands);
  for (const TraceCommand& c : commands) {
    out.Text("> ").Text(c.echo);
    out.EndLine();
    Execute(c, out);
    Idle();
    WriteState(out);
  }
  out.Flush();
}

void TraceRunner::Prepare() {
  // Preferences (the consent flag) stay in memory, never the player's own; GameMain reads the
  // tables read at construction.
  eng::Prefs::keepInMemory(true);
  // The privacy policy counts as agreed, as by a player who reached the run start: otherwise its
  // panel stays up for the whole script and lays out its scroll view and text on every frame.
  eng::Prefs::setInt(PrivacyPanel::_privacyKey, 1);
  ConfigMgr::Instance()->SetTableSource(TableSource());
  _prepared = true;
}

void TraceRunner::StartGame(const TraceCommand& command) {
  _world.reset();  // the old scene goes completely, bus subscriptions with it
  if (!_prepared) Prepare();
  _world = std::make_unique<eng::World>(std::make_unique<eng::HeadlessBackend>(), eng::AppConfig{.frameCap = 0});
  GameSceneSettings settings;
  settings.layerLimit = command.layerLimit;
  settings.fissionEnergyCap = command.splitCap;
  _world->batch([&settings] { BuildGameModel(settings); });  // the model alone: no views
  _world->runFrame();  // GameMain starts: the tables are loaded, the player subscribes
  RunStart::StartRun(command.seed);
}

void TraceRunner::Execute(const TraceCommand& c, TraceWriter& out) {
  if (c.kind == TraceCommand::Kind::Start) {
    StartGame(c);
    return;
  }
  LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  switch (c.kind) {
    case TraceCommand::Kind::Enter: {
      Level_V2* level = levels ? levels->GetLevel(c.id) : nullptr;
      if (!level)
        throw TraceScriptError("script line " + std::to_string(c.lineNumber) + ": level " + cfg::shownText(c.id) +
                               " is not loaded");
      levels->EnterLevel(*level);
      break;
    }
    case TraceCommand::Kind::Gain:
      PlayerHelper::GainPlugin(c.id);
      break;
    case TraceCommand::Kind::Place:
      PlayerHelper::SetPlugin({c.x, c.y}, c.id);
      break;
    case TraceCommand::Kind::Remove:
      PlayerHelper::RemovePlugin({c.x, c.y});
      break;
    case TraceCommand::Kind::Unlock:
      TechTreeHelper::UnlockNode(c.id, false);
      break;
    case TraceCommand::Kind::React: {
      // Lines are printed as the model sends, before any listener replies.
      const ObserverScope observe(out);
      PlayerHelper::StartLink();
      break;
    }
    case TraceCommand::Kind::Start:
      break;
  }
}

void TraceRunner::Idle() {
  for (int i = 0; i < kIdleFrames; ++i) _world->runFrame();
}

void TraceRunner::WriteState(TraceWriter& out) const {
  const Player* player = Mgr::Player().As<Player>();
  const Energy* energy = player ? player->Energy() : nullptr;
  const Energy_Overflow* container = player ? player->EnergyOverflow() : nullptr;
  const Spaceship* ship = player ? player->Spaceship() : nullptr;
  out.Text("= energy ").Int(energy ? energy->Value() : 0).Char('/').Int(energy ? energy->MaxValue() : 0);
  out.Text(" split ").Int(energy ? energy->FissionEnergy() : 0);
  out.Text(" container ").Int(container ? container->Value() : 0).Char('/').Int(container ? container->Threshold() : 0);
  out.Text(" fired ").Int(container ? container->ActiveCount() : 0).Char('/').Int(ship ? ship->ChargeLimit() : 0);
  out.Char(' ').Text(container ? EnumName(container->State()) : "Idle");
  out.Text(" piles ");
  const LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
  const Map* map = levels ? levels->NowMap() : nullptr;
  for (int y = kInnerLast; y >= kInnerFirst; --y) {
    if (y != kInnerLast) out.Char('/');
    for (int x = kInnerFirst; x <= kInnerLast; ++x) {
      if (x != kInnerFirst) out.Char(',');
      const Element* e = (map && map->IsInInerMap({x, y})) ? map->GetElement({x, y}) : nullptr;
      if (e) {
        out.Int(e->Value());
      } else {
        out.Char('-');
      }
    }
  }
  out.EndLine();
}

}  // namespace ember
