// ModelWorld: the game scene over temporary tables, for model tests.

#include "tests/game/progression/ModelWorld.h"

#include "tests/game/framework/MyLogLines.h"

#include "game/config/Tables.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/framework/ConfigMgr.h"
#include "game/framework/EventBus.h"
#include "game/framework/IEventMessage.h"
#include "game/framework/MathUtils.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/ISkill.h"
#include "game/progression/Plugin.h"
#include "game/progression/Spaceship.h"
#include "game/progression/TechTree.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ember::test {
namespace {

// Turns a set of table texts into a running game scene that tests can drive and question. The
// constructor writes the texts to a temporary folder, points the resource root at it and only then
// builds the scene, whose first frame reads the tables. From before the build on, an EventBus
// observer turns each message into one line of text, which messages() later filters by class name.
// The observer, the root, the folder and some static flags outlive a scene, so restore() undoes
// them both on destruction and on a failed load.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Ignores field names and puts a space before each value, so a message reads as its class name
// followed by values in visiting order.
class Describer final : public MessageFieldVisitor {
 public:
  std::string out;
  void Field(std::string_view, std::int32_t v) override { out += " " + std::to_string(v); }
  void Field(std::string_view, bool v) override { out += v ? " true" : " false"; }
  void Field(std::string_view, std::string_view v) override { out += " " + std::string(v); }
  void Field(std::string_view, GridPos p) override { out += " " + std::to_string(p.x) + "," + std::to_string(p.y); }
  void EnumField(std::string_view, std::string_view name, std::int32_t) override { out += " " + std::string(name); }
  void Field(std::string_view, ObjectField object) override {
    // Indexed by the numeric value of the node's state, so the names must stay in the order of
    // that enum.
    static constexpr const char* kStates[] = {"CostEnergy", "Unlocked", "Locked"};
    if (const TechTreeNode* node = object.As<TechTreeNode>())
      out += " " + node->Id() + ":" + kStates[static_cast<int>(node->State())];
    else if (const TechTree* tree = object.As<TechTree>())
      out += " " + tree->Id();
    else if (const ISkill* skill = object.As<ISkill>())
      out += " " + skill->Id();
  }
};

}  // namespace

TableTexts TableTexts::fromFolder(const std::filesystem::path& folder) {
  TableTexts t;
  for (const cfg::TableInfo& info : cfg::kTableInfos) {
    const std::string name(info.name);
    // A file that cannot be opened still gets an entry, with empty text, because readFile reports
    // no error.
    t.texts[name] = readFile(folder / (name + ".json"));
  }
  return t;
}

TableTexts TableTexts::traceTables() {
  return fromFolder(std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables");
}

std::string describeMessage(const IEventMessage& message) {
  Describer d;
  // The class name goes first with no space before it; messages() relies on this when it cuts at
  // the first space.
  d.out = std::string(message.ClassName());
  message.DescribeFields(d);
  return d.out;
}

ModelWorld::ModelWorld(const TableTexts& tables, GameSceneSettings settings, bool tablesMustLoad,
                       std::filesystem::path dataFolder)
    : m_game(eng::test::GameOptions{.dataFolder = std::move(dataFolder)}) {
  static std::atomic<int> counter{0};
  // The process id separates test processes running at once, and the counter separates worlds
  // within one process.
  m_assets = std::filesystem::temp_directory_path() /
             ("emberark-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(m_assets / "Config" / "Json");
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the scene reads it.
  for (const auto& [name, text] : tables.texts) std::ofstream(m_assets / "Config" / "Json" / (name + ".json")) << text;
  m_root.emplace(m_assets);

  GameMain::IsGameOver = false;
  GameMain::IsReplay = false;
  // The lambda holds this, so the object must stay at one address and the observer must be removed
  // before it dies.
  m_observer = EventBus::AddSendObserver([this](const IEventMessage& m) { m_messages.push_back(describeMessage(m)); });
  // Compared again after the first frame: an unchanged value means that no new table set was
  // installed.
  const auto before = ConfigMgr::Instance()->Tables();
  m_game.build([&] { BuildGameModel(settings); });
  m_game.runFrame();  // GameMain's start loads the tables; the Player subscribes
  if (tablesMustLoad && ConfigMgr::Instance()->Tables() == before) {
    restore();  // no destructor runs for a constructor that throws
    throw std::runtime_error("ModelWorld: the tables did not load:\n" + m_game.logText());
  }
}

ModelWorld::~ModelWorld() { restore(); }

void ModelWorld::restore() {
  if (m_restored) return;
  m_restored = true;
  EventBus::RemoveSendObserver(m_observer);
  m_root.reset();
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_assets, ec);
  GameMain::IsGameOver = false;
  GameMain::IsReplay = false;
  // A literal, not a value saved by the constructor, so it has to follow any change of the normal
  // depth.
  RAM::MAX_PLANET_DEPTH = 3;
}

void ModelWorld::startRun(std::uint32_t seed) { RunStart::StartRun(seed); }

void ModelWorld::enter(std::string_view levelId) {
  Level_V2* level = levels().GetLevel(levelId);
  if (!level) throw std::invalid_argument("no level " + std::string(levelId));
  levels().EnterLevel(*level);
  idle();
}

ember::Player& ModelWorld::player() const { return *Mgr::Player().As<ember::Player>(); }
ember::Energy& ModelWorld::energy() const { return *player().Energy(); }
ember::Energy_Overflow& ModelWorld::container() const { return *player().EnergyOverflow(); }
ember::Plugin& ModelWorld::inventory() const { return *player().Plugin(); }
// Usable only after startRun(); until then the player has no ship and this would dereference null.
ember::Spaceship& ModelWorld::ship() const { return *player().Spaceship(); }
ember::LevelManager& ModelWorld::levels() const { return *Mgr::LevelManager().As<ember::LevelManager>(); }

std::vector<std::string> ModelWorld::messages(const std::vector<std::string_view>& filter) const {
  if (filter.empty()) return m_messages;
  std::vector<std::string> out;
  for (const auto& m : m_messages) {
    // For a line without fields find gives npos, and substr then takes the whole line as the name.
    const std::string_view name = std::string_view(m).substr(0, m.find(' '));
    for (const auto f : filter)
      if (name == f) out.push_back(m);
  }
  return out;
}

std::vector<std::string> ModelWorld::errorLines() const { return myLogErrors(); }
std::vector<std::string> ModelWorld::warningLines() const { return myLogWarnings(); }

std::string piles(const ModelWorld& world) {
  const ember::Map* map = world.levels().NowMap();
  std::string out;
  for (int y = 5; y >= 1; --y) {
    if (y != 5) out += "/";
    for (int x = 1; x <= 5; ++x) {
      if (x != 1) out += ",";
      // Without a current map each cell reads "-", so the result keeps its shape of five rows
      // split by "/".
      const ember::Element* e = map ? map->GetElement(GridPos{x, y}) : nullptr;
      out += e ? std::to_string(e->Value()) : "-";
    }
  }
  return out;
}

}  // namespace ember::test
