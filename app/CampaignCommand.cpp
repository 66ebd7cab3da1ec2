// `emberark campaign TABLES [RUNS] [SEED]`: a developer tool for the balance of the content. It
// plays whole runs of chapter "2" on the real model (through TraceRunner, as `emberark trace`
// does) with four kinds of player and prints one table: wins, planets reached, how long the
// reactions take to watch, and the plugin kinds the expert placed.
//
// A run: the teaching planet, then one card of the next depth after another (the deepest depth
// repeats); a card that costs more than the energy left ends the run, a reaction that reaches
// the layer limit wins it. The players that try layouts try each one in a forked copy of the
// game (the model has no snapshot of its own), so a try costs one reaction and no replay of the
// run. Runs are independent and deterministic per seed; they are shared out over worker
// processes, which all inherit the tables read once by this process.

#include "engine/core/Log.h"

#include "app/Command.h"
#include "game/config/ShownText.h"
#include "game/config/TableChecks.h"
#include "game/config/TableFormatError.h"
#include "game/config/TableSource.h"
#include "game/config/Tables.h"
#include "game/config/map/ChapterRecord.h"
#include "game/config/map/LevelRecord.h"
#include "game/framework/EventBus.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/progression/TechTree.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"
#include "game/progression/TechTreeNode.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/event/GameMessages.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/pluginroom/SimUI_Plugin.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/trace/TraceRunner.h"
#include "game/trace/TraceScript.h"
#include "game/trace/TraceWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using ember::GridPos;
using ember::TraceCommand;

constexpr int kLayerLimit = 500;
constexpr int kSplitCap = 9999;
constexpr int kMostPlanets = 24;  // a run that neither wins nor loses by then is cut off
constexpr int kCarelessPerPlanet = 2;
constexpr int kCarefulTries = 60;
constexpr int kExpertTries = 600;
constexpr int kDefaultRuns = 20;
constexpr int kMostRuns = 100000;
constexpr unsigned kMostWorkers = 6;  // the machine is shared: a few processes are enough
constexpr float kFrame = 1.0f / 120.0f;
constexpr double kFps = 120.0;
constexpr int kInnerCells = 25;

const char* const kHowTimed =
    "replay seconds are the display steps the reactor screens queue for the reaction, played at 120 frames\n"
    "a second, each step lasting the whole frames that add up to more than its length (a zero-length step\n"
    "one frame): the pause before each layer (1/layer s held to 0.05-0.5, one frame from layer 10 on), one\n"
    "0.1 s step per particle a plugin gives (as many as the slot view shows), one frame for each split,\n"
    "each flight out of a split cell, each landing (two for a pile of 4 or more), each particle that\n"
    "leaves the reactor, each energy change (panel and bar), each container count, the two layer\n"
    "readouts, and the end: 25 clean-up pauses of 0.03 s, 25 clean-ups, the result and the stop.\n";

// The 20 edge slots of the 7 by 7 reactor in ring order; a layout's indices follow it.
const std::vector<GridPos>& ringSlots() {
  static const std::vector<GridPos> ring = ember::Map::RingOrder(ember::Map::kReactorSize, ember::Map::kReactorSize);
  return ring;
}

bool isInner(GridPos p) { return p.x >= 1 && p.x <= 5 && p.y >= 1 && p.y <= 5; }

// Frames a display step of `seconds` lasts in the step queue at 120 frames a second.
int stepFrames(float seconds) {
  float timer = 0;
  int frames = 0;
  do {
    timer += kFrame;
    ++frames;
  } while (!(timer > seconds));
  return frames;
}

// What one reaction showed.
struct Reaction {
  bool won = false;
  int layers = 0;
  std::int64_t frames = 0;  // of the display steps the reactor screens queue for it
};

// Counts the frames of the steps each reactor screen appends for the messages of a reaction.
class ReplayClock {
 public:
  explicit ReplayClock(Reaction& r) : _r(r) {}
  void Hear(const ember::IEventMessage& msg) {
    using namespace ember;
    const std::int32_t e = msg.EventId();
    if (e == EventIdOf<NextLayerEvent>()) {
      ++_r.layers;
      // The grid's pause, then the panel's and the layer counter's steps.
      _r.frames += stepFrames(GridManager::LayerPause(static_cast<const NextLayerEvent&>(msg).layerCount)) + 2;
    } else if (e == EventIdOf<GameWinEvent>()) {
      _r.won = true;
    } else if (e == EventIdOf<ElementFissionEvent>() || e == EventIdOf<ElementOverflow>() ||
               e == EventIdOf<Evt_EnergyContainerActiveCountChange>() || e == EventIdOf<EndLinkEvent>() ||
               e == EventIdOf<PluginElementCollectEvent>()) {
      _r.frames += 1;
    } else if (e == EventIdOf<EnergyChangeEvent>()) {
      _r.frames += 2;  // the reaction panel and the energy bar
    } else if (e == EventIdOf<FissionElementMoveEvent>()) {
      // Flights out of a split cell are cell-view steps; a plugin's are counted with its report.
      if (isInner(static_cast<const FissionElementMoveEvent&>(msg).FromIndex)) _r.frames += 1;
    } else if (e == EventIdOf<PluginElementGiveBackEvent>()) {
      const auto& given = static_cast<const PluginElementGiveBackEvent&>(msg).toGrids;
      std::int64_t total = 0;
      for (const auto& g : given) total += std::max<std::int64_t>(g.value, 0);
      for (const auto& g : given) _r.frames += SimUI_Plugin::StepsFor(g.value, total) * _ballFrames;
    } else if (e == EventIdOf<ElementFusionResultEvent>()) {
      for (const auto& info : static_cast<const ElementFusionResultEvent&>(msg).Infos)
        if (isInner(info.IndexPos)) _r.frames += info.Value >= 4 ? 2 : 1;
    } else if (e == EventIdOf<HaveNoneStepRemainEvent>()) {
      _r.frames += kInnerCells * (stepFrames(ember::SimUI_Element::kCleanUpPause) + 1) + 1;
    }
  }

 private:
  Reaction& _r;
  const int _ballFrames = stepFrames(ember::RAM::BALL_MOVE_DURATION);
};

ember::Player* player() { return ember::Mgr::Player().As<ember::Player>(); }
ember::LevelManager* levels() { return ember::Mgr::LevelManager().As<ember::LevelManager>(); }
std::int64_t energy() { return player()->Energy()->Value(); }

// One game on the real model. Entering and reacting go through the trace runner, so they get
// the frames a player's taps get; the plugin room's moves call the helpers its buttons call.
class Game {
 public:
  explicit Game(ember::TraceRunner& runner)
      : _runner(runner), _sink(std::fopen("/dev/null", "w"), &std::fclose), _out(_sink.get()) {
    if (!_sink) throw std::runtime_error(std::string("cannot open /dev/null: ") + std::strerror(errno));
  }

  void Start(std::uint32_t seed) {
    TraceCommand c;
    c.kind = TraceCommand::Kind::Start;
    c.seed = seed;
    c.layerLimit = kLayerLimit;
    c.splitCap = kSplitCap;
    _runner.Run({c}, _out);
  }
  void Enter(const std::string& levelId) {
    TraceCommand c;
    c.kind = TraceCommand::Kind::Enter;
    c.id = levelId;
    _runner.Run({c}, _out);
  }
  Reaction React() {
    // The start button's call itself: the trace lines of every message would cost more than the
    // reaction, and nothing the tool reads waits for a frame after it.
    Reaction r;
    ReplayClock clock(r);
    const int id = ember::EventBus::AddSendObserver([&clock](const ember::IEventMessage& m) { clock.Hear(m); });
    try {
      ember::PlayerHelper::StartLink();
    } catch (...) {
      ember::EventBus::RemoveSendObserver(id);
      throw;
    }
    ember::EventBus::RemoveSendObserver(id);
    return r;
  }

 private:
  ember::TraceRunner& _runner;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _sink;  // the runner's lines are not wanted
  ember::TraceWriter _out;
};

int unitsHeld(const std::string& id) {
  const ember::PluginInfo* info = player()->Plugin()->HavePluginsInfo(id);
  return info ? info->count : 0;
}

using Layout = std::vector<std::string>;  // plugin id per ring slot, "" for empty

Layout currentLayout() {
  const auto& ring = ringSlots();
  Layout now(ring.size());
  const ember::Map* map = levels()->NowMap();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const ember::MapGrid* grid = map ? map->GetGrid(ring[i]) : nullptr;
    if (grid && grid->IsPluginFilled && grid->PluginElement()) now[i] = grid->PluginElement()->Id();
  }
  return now;
}

// Brings the reactor edge to `want` as the plugin room would: a lifted plugin comes back only
// when its kind is unlocked; a missing unit is bought when the kind is unlocked, else skipped.
void applyLayout(const Layout& want) {
  const auto& ring = ringSlots();
  const Layout now = currentLayout();
  ember::Plugin* inv = player()->Plugin();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (now[i] == want[i] || now[i].empty()) continue;
    ember::PlayerHelper::RemovePlugin(ring[i]);
    if (inv->IsUnlocked(now[i])) ember::PlayerHelper::PurchasePlugin(now[i]);
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (now[i] == want[i] || want[i].empty()) continue;
    if (unitsHeld(want[i]) == 0 && inv->IsUnlocked(want[i])) ember::PlayerHelper::PurchasePlugin(want[i]);
    if (unitsHeld(want[i]) > 0) ember::PlayerHelper::SetPlugin(ring[i], want[i]);
  }
}

// Kinds the player can place now: every unlocked kind, and every kind held.
std::vector<std::string> kindsAvailable() {
  std::vector<std::string> kinds = ember::PlayerHelper::GetAllUnlockedPlugin();
  for (const auto& info : player()->Plugin()->HavePluginInfos())
    if (info.count > 0 && std::find(kinds.begin(), kinds.end(), info.id) == kinds.end()) kinds.push_back(info.id);
  return kinds;
}

// The most expensive card of the next depth: what the player must keep for the journey.
std::int64_t nextTravelReserve(int depth) {
  const int next = std::min(depth + 1, levels()->GetMaxDeep());
  std::int64_t most = 0;
  for (const ember::Level_V2* l : levels()->GetLevelsInDeep(next)) most = std::max<std::int64_t>(most, l->Cost());
  return most;
}

// Buys tech-tree nodes while the energy above `reserve` pays for them; `pick` chooses among the
// affordable ones (none: stop).
template <class Pick>
void buyNodes(std::int64_t reserve, Pick pick) {
  for (;;) {
    std::vector<const ember::TechTreeNode*> open;
    for (const auto& n : player()->TechTreeMgr()->CurTree()->Nodes())
      if (n->State() == ember::TechTreeNode::ETechTreeNodeState::CostEnergy &&
          energy() - std::int64_t{n->UnlockCost()} >= reserve)
        open.push_back(n.get());
    const ember::TechTreeNode* chosen = open.empty() ? nullptr : pick(open);
    if (!chosen) return;
    const auto before = chosen->State();
    ember::TechTreeHelper::UnlockNode(chosen->Id(), false);
    if (chosen->State() == before) return;  // the lab refused it: nothing more to buy this way
  }
}

enum class Style { Careless, Filler, Careful, Expert };

struct PlayerKind {
  Style style;
  const char* name;
};
constexpr PlayerKind kPlayers[] = {
    {Style::Careless, "careless"}, {Style::Filler, "filler"}, {Style::Careful, "careful"}, {Style::Expert, "expert"}};

struct RunStats {
  bool won = false;
  bool lost = false;
  int planets = 0;
  std::vector<std::pair<bool, double>> reactions;  // won, replay seconds
  std::map<std::string, int> kindPlanets;          // planets on which the kind was placed
};

std::size_t pickIndex(std::mt19937& rng, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
}

// Candidate layouts of a searching player for the planet just entered: the current edge and
// `tries` - 1 small changes of it.
std::vector<Layout> searchCandidates(std::mt19937& rng, int tries) {
  const Layout now = currentLayout();
  const std::vector<std::string> kinds = kindsAvailable();
  const std::vector<std::string> unlocked = ember::PlayerHelper::GetAllUnlockedPlugin();
  std::vector<Layout> out{now};
  auto slot = [&] { return pickIndex(rng, now.size()); };
  while (static_cast<int>(out.size()) < tries) {
    const int shape = std::uniform_int_distribution<int>(0, 3)(rng);
    Layout l = now;
    if (shape == 0 && !unlocked.empty()) {  // a few of one kind, added
      const std::string k = unlocked[pickIndex(rng, unlocked.size())];
      const int n = std::uniform_int_distribution<int>(1, 6)(rng);
      for (int i = 0; i < n; ++i) l[slot()] = k;
    } else if (shape == 1 && !kinds.empty()) {  // a fresh mix of a few kinds
      l.assign(now.size(), "");
      const int n = std::uniform_int_distribution<int>(2, 12)(rng);
      for (int i = 0; i < n; ++i) l[slot()] = kinds[pickIndex(rng, kinds.size())];
    } else if (shape == 2 && !kinds.empty()) {  // small changes of the current edge
      const int n = std::uniform_int_distribution<int>(1, 3)(rng);
      for (int i = 0; i < n; ++i) {
        const std::size_t s = slot();
        l[s] = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? "" : kinds[pickIndex(rng, kinds.size())];
      }
    } else {  // thin the edge out: a smaller container fires more often
      for (auto& s : l)
        if (!s.empty() && std::uniform_int_distribution<int>(0, 2)(rng) == 0) s.clear();
      if (!kinds.empty()) l[slot()] = kinds[pickIndex(rng, kinds.size())];
    }
    out.push_back(std::move(l));
  }
  return out;
}

// Writes all of `text` to `fd`; false when the pipe broke.
bool writeAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// What a try showed, and which of two tries a player keeps: a win beats any energy and the
// quicker win to watch a slower one; otherwise the most energy, and of equal energy the shorter
// replay (a player does not wait for a reaction that pays no more).
struct Trial {
  bool ok = false;
  bool won = false;
  std::int64_t energy = 0;
  std::int64_t frames = 0;

  bool BetterThan(const Trial& o) const {
    if (ok != o.ok) return ok;
    if (won != o.won) return won;
    if (!won && energy != o.energy) return energy > o.energy;
    return frames < o.frames;
  }
};

// Lays out `l` and reacts in a forked copy of this process's game; this game is left as it was.
Trial tryLayout(Game& game, const Layout& l) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw std::runtime_error(std::string("cannot fork a try: ") + std::strerror(errno));
  }
  if (pid == 0) {
    ::close(fds[0]);
    Trial t;
    try {
      applyLayout(l);
      const Reaction r = game.React();
      t = Trial{true, r.won, energy(), r.frames};
    } catch (...) {
      t.ok = false;
    }
    writeAll(fds[1], &t, sizeof t);
    ::_exit(0);
  }
  ::close(fds[1]);
  Trial t;
  std::size_t got = 0;
  char* p = reinterpret_cast<char*>(&t);
  while (got < sizeof t) {
    const ssize_t n = ::read(fds[0], p + got, sizeof t - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (got != sizeof t) t = Trial{};
  return t;
}

// The best of `layouts` by a try of each; the first one of equals, and the first one when none
// could be tried.
const Layout& bestOf(Game& game, const std::vector<Layout>& layouts) {
  std::size_t best = 0;
  Trial bestTrial;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const Trial t = tryLayout(game, layouts[i]);
    if (i == 0 || t.BetterThan(bestTrial)) {
      bestTrial = t;
      best = i;
    }
  }
  return layouts[best];
}

void recordKinds(RunStats& s) {
  std::set<std::string> seen;
  for (const auto& id : currentLayout())
    if (!id.empty()) seen.insert(id);
  for (const auto& id : seen) ++s.kindPlanets[id];
}

const ember::Level_V2* firstLevel() {
  const auto first = levels()->GetLevelsInDeep(1);
  if (first.empty()) throw std::runtime_error("chapter \"2\" has no level at depth 1");
  return first.front();
}

RunStats playRun(Game& game, Style style, std::uint32_t seed) {
  RunStats s;
  std::mt19937 rng(seed * 7919u + static_cast<std::uint32_t>(style));
  game.Start(seed);
  int depth = 1;
  game.Enter(firstLevel()->Id());
  for (;;) {
    ++s.planets;
    // Lay out the edge.
    if (style == Style::Careless) {
      Layout l = currentLayout();
      const std::vector<std::string> kinds = kindsAvailable();
      for (int i = 0; i < kCarelessPerPlanet && !kinds.empty(); ++i)
        l[pickIndex(rng, l.size())] = kinds[pickIndex(rng, kinds.size())];
      applyLayout(l);
    } else if (style == Style::Filler) {
      std::vector<Layout> fills{currentLayout()};
      for (const auto& k : kindsAvailable()) fills.emplace_back(ringSlots().size(), k);
      const Layout best = bestOf(game, fills);
      applyLayout(best);
    } else {
      const std::vector<Layout> candidates =
          searchCandidates(rng, style == Style::Expert ? kExpertTries : kCarefulTries);
      const Layout best = bestOf(game, candidates);
      applyLayout(best);
    }
    recordKinds(s);
    const Reaction r = game.React();
    s.reactions.emplace_back(r.won, static_cast<double>(r.frames) / kFps);
    if (r.won) {
      s.won = true;
      break;
    }
    if (s.planets >= kMostPlanets) break;
    // Upgrades, then the next card.
    if (style == Style::Careless) {
      buyNodes(0, [&](const std::vector<const ember::TechTreeNode*>& open) -> const ember::TechTreeNode* {
        if (std::uniform_int_distribution<int>(0, 2)(rng) != 0) return nullptr;
        return open[pickIndex(rng, open.size())];
      });
    } else {
      buyNodes(nextTravelReserve(depth), [](const std::vector<const ember::TechTreeNode*>& open) {
        return *std::min_element(open.begin(), open.end(),
                                 [](auto* a, auto* b) { return a->UnlockCost() < b->UnlockCost(); });
      });
    }
    const int next = std::min(depth + 1, levels()->GetMaxDeep());
    const auto cards = levels()->GetLevelsInDeep(next);
    if (cards.empty()) throw std::runtime_error("chapter \"2\" has no level at depth " + std::to_string(next));
    const ember::Level_V2* card = cards[pickIndex(rng, cards.size())];
    if (energy() < std::int64_t{card->Cost()}) {
      s.lost = true;
      break;
    }
    depth = next;
    // A reward is granted as the bridge grants it; a kind without a record of its own plays
    // with the fallback's, as in the game.
    if (card->RewardType() == ember::cfg::tech::ERewardType::Plugin && !card->RewardID().empty())
      ember::PlayerHelper::GainPlugin(card->RewardID());
    game.Enter(card->Id());
  }
  return s;
}

// --- the runs, shared out over worker processes

struct Job {
  std::size_t player;  // index into kPlayers
  std::uint32_t seed;
};

// One run's result as a line: "ok won lost planets n (won seconds)*n (kind-index count)*" or "error text".
std::string encode(const RunStats& s) {
  std::ostringstream o;
  o << "ok " << s.won << ' ' << s.lost << ' ' << s.planets << ' ' << s.reactions.size();
  for (const auto& [won, seconds] : s.reactions) o << ' ' << won << ' ' << seconds;
  for (std::size_t k = 0; k < ember::cfg::kPluginKinds.size(); ++k) {
    const auto it = s.kindPlanets.find(std::string(ember::cfg::kPluginKinds[k]));
    if (it != s.kindPlanets.end()) o << ' ' << k << ' ' << it->second;
  }
  return o.str();
}

RunStats decode(const std::string& line) {
  std::istringstream in(line);
  std::string tag;
  RunStats s;
  std::size_t n = 0;
  in >> tag >> s.won >> s.lost >> s.planets >> n;
  for (std::size_t i = 0; i < n && in; ++i) {
    bool won = false;
    double seconds = 0;
    in >> won >> seconds;
    s.reactions.emplace_back(won, seconds);
  }
  std::size_t kind = 0;
  int count = 0;
  while (in >> kind >> count)
    if (kind < ember::cfg::kPluginKinds.size()) s.kindPlanets[std::string(ember::cfg::kPluginKinds[kind])] = count;
  return s;
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Plays jobs[first], jobs[first + step], ... and writes one line per job to fd, in that order.
void work(ember::TraceRunner& runner, const std::vector<Job>& jobs, std::size_t first, std::size_t step, int fd) {
  Game game(runner);
  for (std::size_t j = first; j < jobs.size(); j += step) {
    std::string line;
    try {
      line = encode(playRun(game, kPlayers[jobs[j].player].style, jobs[j].seed));
    } catch (const std::exception& e) {
      line = "error " + oneLine(e.what());
    }
    line += '\n';
    if (!writeAll(fd, line.data(), line.size())) return;
    if (line.rfind("error", 0) == 0) return;
  }
}

// Runs every job; results in job order. Throws with the first failed run's message.
std::vector<RunStats> runAll(ember::TraceRunner& runner, const std::vector<Job>& jobs) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t workers = std::min<std::size_t>({jobs.size(), kMostWorkers, cores});
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string text;
  };
  std::vector<Worker> ws(workers);
  std::fflush(nullptr);
  for (std::size_t w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    if (pid == 0) {
      ::close(fds[0]);
      for (std::size_t v = 0; v < w; ++v) ::close(ws[v].fd);
      work(runner, jobs, w, workers, fds[1]);
      ::close(fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    ws[w].pid = pid;
    ws[w].fd = fds[0];
  }
  std::size_t open = workers;
  while (open > 0) {
    std::vector<pollfd> polls;
    std::vector<std::size_t> which;
    for (std::size_t w = 0; w < workers; ++w) {
      if (ws[w].fd < 0) continue;
      polls.push_back({ws[w].fd, POLLIN, 0});
      which.push_back(w);
    }
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("cannot wait for the workers: ") + std::strerror(errno));
    }
    for (std::size_t i = 0; i < polls.size(); ++i) {
      if (polls[i].revents == 0) continue;
      Worker& w = ws[which[i]];
      char buf[4096];
      const ssize_t n = ::read(w.fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        w.text.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      ::close(w.fd);
      w.fd = -1;
      --open;
    }
  }
  for (Worker& w : ws) {
    int status = 0;
    while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  // Lines back into job order.
  std::vector<RunStats> out(jobs.size());
  for (std::size_t w = 0; w < workers; ++w) {
    std::istringstream in(ws[w].text);
    std::string line;
    std::size_t j = w;
    for (; j < jobs.size() && std::getline(in, line); j += workers) {
      if (line.rfind("ok ", 0) != 0) {
        const std::string why = line.rfind("error ", 0) == 0 ? line.substr(6) : "a worker stopped";
        throw std::runtime_error(std::string("the ") + kPlayers[jobs[j].player].name + " run of seed " +
                                 std::to_string(jobs[j].seed) + " failed: " + why);
      }
      out[j] = decode(line);
    }
    if (j < jobs.size())
      throw std::runtime_error(std::string("the ") + kPlayers[jobs[j].player].name + " run of seed " +
                               std::to_string(jobs[j].seed) + " failed: its worker stopped without a result");
  }
  return out;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(std::lround(q * static_cast<double>(v.size() - 1)))];
}

// --- arguments and tables

// A whole decimal number in [low, high], or none.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t low, std::uint64_t high) {
  if (text.empty() || text.size() > 20 || text[0] < '0' || text[0] > '9') return std::nullopt;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
  return v;
}

// What keeps a run from starting on these tables that the table checks leave to play: every
// depth from 1 to the deepest must offer a planet.
std::string chapterProblem(const ember::cfg::Tables& tables) {
  const auto chapter = tables.TbChapter().GetOrDefault(ember::cfg::kStartChapterId);
  if (!chapter) return "map_tbchapter.json: no chapter \"2\" to play";
  std::set<std::int32_t> depths;
  std::int32_t deepest = 0;
  for (const auto& level : chapter->Level) {
    if (!level) continue;
    depths.insert(level->Deep);
    deepest = std::max(deepest, level->Deep);
  }
  // Depth 1 is there: the tables refuse a chapter without it.
  for (std::int32_t d = 2; d <= deepest; ++d) {
    if (depths.count(d) == 0)
      return "map_tbchapter.json: chapter \"2\": field Level: no level with Deep " + std::to_string(d) +
             " (the run cannot go on past depth " + std::to_string(d - 1) + ")";
  }
  return {};
}

int runCampaign(std::span<const std::string> args) {
  if (args.empty() || args.size() > 3 || args[0].empty()) {
    std::fprintf(stderr, "usage: emberark campaign TABLES_FOLDER [RUNS] [FIRST_SEED]\n");
    return 2;
  }
  const std::string tables = args[0];
  const auto runs = args.size() > 1 ? wholeNumber(args[1], 1, kMostRuns) : std::optional<std::uint64_t>(kDefaultRuns);
  if (!runs) {
    std::fprintf(stderr, "emberark campaign: RUNS must be a whole number from 1 to %d, not %s\n", kMostRuns,
                 ember::cfg::shownText(args[1]).c_str());
    return 2;
  }
  const std::uint64_t lastSeed = UINT32_MAX - (*runs - 1);  // every run's seed stays a 32-bit number
  const auto first = args.size() > 2 ? wholeNumber(args[2], 0, lastSeed) : std::optional<std::uint64_t>(1);
  if (!first) {
    std::fprintf(stderr, "emberark campaign: SEED must be a whole number from 0 to %llu for %llu run(s), not %s\n",
                 static_cast<unsigned long long>(lastSeed), static_cast<unsigned long long>(*runs),
                 ember::cfg::shownText(args[2]).c_str());
    return 2;
  }
  if (const std::string problem = ember::cfg::listFolderProblem(tables); !problem.empty()) {
    std::fprintf(stderr, "emberark campaign: the tables folder %s %s\n", ember::cfg::shownText(tables).c_str(),
                 problem.c_str());
    return 1;
  }
  const ember::cfg::TableCheck check = ember::cfg::checkTables(ember::cfg::folderTableSource(tables));
  if (!check.errors.empty()) {
    for (const auto& error : check.errors) std::fprintf(stderr, "%s\n", error.what());
    std::fprintf(stderr, "emberark campaign: %zu error(s) in the tables of %s; no run was played\n",
                 check.errors.size(), ember::cfg::shownText(tables).c_str());
    return 1;
  }
  eng::Log::setEcho(false);
  std::unique_ptr<ember::TraceRunner> runner;
  try {
    runner = std::make_unique<ember::TraceRunner>(tables);  // the tables are read here, once
    const auto loaded = ember::cfg::loadTables(ember::cfg::folderTableSource(tables));
    if (const std::string problem = chapterProblem(*loaded); !problem.empty()) {
      std::fprintf(stderr, "emberark campaign: %s\n", problem.c_str());
      return 1;
    }
  } catch (const ember::cfg::TableFormatError& e) {
    std::fprintf(stderr, "emberark campaign: the tables in %s cannot be read: %s\n",
                 ember::cfg::shownText(tables).c_str(), e.what());
    return 1;
  }

  std::vector<Job> jobs;
  for (std::uint64_t i = 0; i < *runs; ++i)
    for (std::size_t p = 0; p < std::size(kPlayers); ++p) jobs.push_back({p, static_cast<std::uint32_t>(*first + i)});
  std::vector<RunStats> results;
  try {
    results = runAll(*runner, jobs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "emberark campaign: %s\n", e.what());
    return 1;
  }

  std::printf("%llu runs per player from seed %llu on %s\n", static_cast<unsigned long long>(*runs),
              static_cast<unsigned long long>(*first), ember::cfg::shownText(tables).c_str());
  std::printf("%-9s %5s %6s %5s %4s %7s | %-26s | %-26s\n", "", "", "", "", "", "planets", "replay s, not winning",
              "replay s, winning");
  std::printf("%-9s %5s %6s %5s %4s %7s | %8s %8s %8s | %8s %8s %8s\n", "player", "wins", "wins%", "lost", "cut", "p50",
              "n", "p50", "p95", "n", "p50", "p95");
  std::map<std::string, int> expertKinds;
  int expertPlanets = 0;
  for (std::size_t p = 0; p < std::size(kPlayers); ++p) {
    int wins = 0, lost = 0, cut = 0;
    std::vector<double> planets, seconds, winSeconds;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      if (jobs[j].player != p) continue;
      const RunStats& s = results[j];
      wins += s.won;
      lost += s.lost;
      cut += !s.won && !s.lost;
      planets.push_back(s.planets);
      for (const auto& [won, t] : s.reactions) (won ? winSeconds : seconds).push_back(t);
      if (kPlayers[p].style == Style::Expert) {
        expertPlanets += s.planets;
        for (const auto& [k, n] : s.kindPlanets) expertKinds[k] += n;
      }
    }
    std::printf("%-9s %5d %5.1f%% %5d %4d %7.0f | %8zu %8.1f %8.1f | %8zu %8.1f %8.1f\n", kPlayers[p].name, wins,
                100.0 * wins / static_cast<double>(*runs), lost, cut, quantile(planets, 0.5), seconds.size(),
                quantile(seconds, 0.5), quantile(seconds, 0.95), winSeconds.size(), quantile(winSeconds, 0.5),
                quantile(winSeconds, 0.95));
  }
  std::printf("\nkinds the expert placed, on how many of its %d planets:\n", expertPlanets);
  for (const auto kind : ember::cfg::kPluginKinds) {
    const auto it = expertKinds.find(std::string(kind));
    const int n = it == expertKinds.end() ? 0 : it->second;
    std::printf("  %-32s %6d %5.1f%%\n", std::string(kind).c_str(), n,
                expertPlanets > 0 ? 100.0 * n / expertPlanets : 0.0);
  }
  return 0;
}

const app::CommandRegistrar kCampaign{app::Command{
    .name = "campaign",
    .usage = "TABLES [RUNS] [SEED]: play RUNS whole runs (default 20, seeds from SEED, default 1) with four kinds "
             "of player and print the balance table",
    .run = runCampaign,
    .options = std::string("players: careless (two random plugins per planet), filler (its best single kind in "
                           "every slot),\ncareful (the best of 60 small layout changes per planet), expert (the best "
                           "of 600);\nthe best try is a win (the quicker one), else the most energy (of equal energy "
                           "the shorter replay)\n") +
               kHowTimed}};

}  // namespace
