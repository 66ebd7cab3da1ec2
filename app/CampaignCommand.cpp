// `emberark campaign TABLES [RUNS] [SEED]`: a developer tool for the balance of the content. It
// plays whole runs of chapter "2" on the real model (through TraceRunner, as `emberark trace`
// does) with three kinds of player and prints one table: wins, planets and depths reached,
// reaction layers, replay length and the plugin kinds the searching player placed.
//
// A run: the teaching planet, then one card of the next depth after another (the deepest depth
// repeats); a card that costs more than the energy left ends the run, a reaction that reaches
// the layer limit wins it. The searching player tries layouts per planet by replaying the run
// from its start for each one (the model has no snapshot), so it is slow by design.

#include "engine/core/Log.h"

#include "app/Command.h"
#include "game/framework/EventBus.h"
#include "game/framework/event/GameMessages.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Plugin.h"
#include "game/progression/TechTree.h"
#include "game/progression/TechTreeMgr.h"
#include "game/progression/TechTreeNode.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/run/Mgr.h"
#include "game/trace/TraceRunner.h"
#include "game/trace/TraceWriter.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using ember::GridPos;
using ember::TraceCommand;

constexpr int kLayerLimit = 500;
constexpr int kSplitCap = 9999;
constexpr int kMostPlanets = 24;    // a run that neither wins nor loses by then is cut off
constexpr int kSearchLayouts = 24;  // layouts the searching player tries on each planet
constexpr double kFps = 120.0;
constexpr int kBallFrames = 13;  // a slot view shows each particle a plugin gives as a 0.1-second step

// The 20 edge slots of the 7 by 7 reactor in ring order.
std::vector<GridPos> ringSlots() {
  std::vector<GridPos> ring;
  for (int x = 1; x <= 5; ++x) ring.push_back({x, 6});
  for (int y = 5; y >= 1; --y) ring.push_back({6, y});
  for (int x = 5; x >= 1; --x) ring.push_back({x, 0});
  for (int y = 1; y <= 5; ++y) ring.push_back({0, y});
  return ring;
}

// One move of a run, replayable on a fresh game.
struct Move {
  enum class Kind { Start, Enter, Gain, Buy, Place, Remove, Unlock, React } kind;
  std::string id;
  GridPos at{};
  std::uint32_t seed = 0;
};

// What one reaction showed.
struct Reaction {
  bool won = false;
  int layers = 0;
  double replayFrames = 0;  // frames of the display steps the reactor screens queue for it
};

// Frames of the pause the grid view puts before layer `layer`.
int layerPauseFrames(int layer) {
  if (layer > 9) return 1;
  const float pause = layer == 0 ? 0.5f : std::clamp(1.0f / static_cast<float>(layer), 0.05f, 0.5f);
  return static_cast<int>(pause * kFps) + 1;
}

// One game on the real model; moves go through the trace runner so every move gets its frames.
class Game {
 public:
  explicit Game(const std::string& tables)
      : _runner(tables), _sink(std::fopen("/dev/null", "w"), &std::fclose), _out(_sink.get()) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Reaction Play(const Move& m) {
    _log.push_back(m);
    Reaction r;
    if (m.kind == Move::Kind::Buy) {
      ember::PlayerHelper::PurchasePlugin(m.id);
      return r;
    }
    TraceCommand c;
    c.id = m.id;
    c.x = m.at.x;
    c.y = m.at.y;
    switch (m.kind) {
      case Move::Kind::Start:
        c.kind = TraceCommand::Kind::Start;
        c.seed = m.seed;
        c.layerLimit = kLayerLimit;
        c.splitCap = kSplitCap;
        break;
      case Move::Kind::Enter:
        c.kind = TraceCommand::Kind::Enter;
        break;
      case Move::Kind::Gain:
        c.kind = TraceCommand::Kind::Gain;
        break;
      case Move::Kind::Place:
        c.kind = TraceCommand::Kind::Place;
        break;
      case Move::Kind::Remove:
        c.kind = TraceCommand::Kind::Remove;
        break;
      case Move::Kind::Unlock:
        c.kind = TraceCommand::Kind::Unlock;
        break;
      default:
        c.kind = TraceCommand::Kind::React;
        break;
    }
    if (m.kind != Move::Kind::React) {
      _runner.Run({c}, _out);
      return r;
    }
    const int id = ember::EventBus::AddSendObserver([&r](const ember::IEventMessage& msg) {
      const std::int32_t e = msg.EventId();
      if (e == ember::EventIdOf<ember::NextLayerEvent>()) {
        r.replayFrames += layerPauseFrames(r.layers++);
      } else if (e == ember::EventIdOf<ember::GameWinEvent>()) {
        r.won = true;
      } else if (e == ember::EventIdOf<ember::ElementFissionEvent>()) {
        r.replayFrames += 1;
      } else if (e == ember::EventIdOf<ember::FissionElementMoveEvent>()) {
        const GridPos from = static_cast<const ember::FissionElementMoveEvent&>(msg).FromIndex;
        if (from.x >= 1 && from.x <= 5 && from.y >= 1 && from.y <= 5) r.replayFrames += 1;  // a slot's are below
      } else if (e == ember::EventIdOf<ember::PluginElementGiveBackEvent>()) {
        for (const auto& given : static_cast<const ember::PluginElementGiveBackEvent&>(msg).toGrids)
          r.replayFrames += std::max(0, given.value) * kBallFrames;
      } else if (e == ember::EventIdOf<ember::ElementFusionResultEvent>()) {
        for (const auto& info : static_cast<const ember::ElementFusionResultEvent&>(msg).Infos)
          r.replayFrames += info.Value >= 4 ? 2 : 1;
      }
    });
    _runner.Run({c}, _out);
    ember::EventBus::RemoveSendObserver(id);
    r.replayFrames += 25 * 5;  // the views' clean-up after the last step
    return r;
  }

  const std::vector<Move>& Log() const { return _log; }

 private:
  ember::TraceRunner _runner;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _sink;  // the runner's lines are not wanted
  ember::TraceWriter _out;
  std::vector<Move> _log;
};

ember::Player* player() { return ember::Mgr::Player(); }
ember::LevelManager* levels() { return ember::Mgr::LevelManager(); }
int energy() { return player()->Energy()->Value(); }

int unitsHeld(const std::string& id) {
  const ember::PluginInfo* info = player()->Plugin()->HavePluginsInfo(id);
  return info ? info->count : 0;
}

using Layout = std::vector<std::string>;  // plugin id per ring slot, "" for empty

Layout currentLayout() {
  const auto ring = ringSlots();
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
void applyLayout(Game& g, const Layout& want) {
  const auto ring = ringSlots();
  const Layout now = currentLayout();
  ember::Plugin* inv = player()->Plugin();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (now[i] == want[i] || now[i].empty()) continue;
    g.Play({Move::Kind::Remove, "", ring[i]});
    if (inv->IsUnlocked(now[i])) g.Play({Move::Kind::Buy, now[i]});
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (now[i] == want[i] || want[i].empty()) continue;
    if (unitsHeld(want[i]) == 0 && inv->IsUnlocked(want[i])) g.Play({Move::Kind::Buy, want[i]});
    if (unitsHeld(want[i]) > 0) g.Play({Move::Kind::Place, want[i], ring[i]});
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
int nextTravelReserve(int depth) {
  const int next = std::min(depth + 1, levels()->GetMaxDeep());
  int most = 0;
  for (const ember::Level_V2* l : levels()->GetLevelsInDeep(next)) most = std::max(most, static_cast<int>(l->Cost()));
  return most;
}

// Buys tech-tree nodes while the energy above `reserve` pays for them; `pick` chooses among the
// affordable ones (none: stop).
template <class Pick>
void buyNodes(Game& g, int reserve, Pick pick) {
  for (;;) {
    std::vector<const ember::TechTreeNode*> open;
    for (const auto& n : player()->TechTreeMgr()->CurTree()->Nodes())
      if (n->State() == ember::TechTreeNode::ETechTreeNodeState::CostEnergy && energy() - n->UnlockCost() >= reserve)
        open.push_back(n.get());
    const ember::TechTreeNode* chosen = open.empty() ? nullptr : pick(open);
    if (!chosen) return;
    g.Play({Move::Kind::Unlock, chosen->Id()});
  }
}

enum class Style { Random, OneKind, Search };

struct RunStats {
  bool won = false;
  bool lost = false;
  int planets = 0;
  int depth = 0;
  bool reachedDeepest = false;
  std::vector<int> layers;
  std::vector<double> replaySeconds;
  std::map<std::string, int> kindPlanets;  // planets on which the kind was placed
};

Layout randomLayout(std::mt19937& rng, const Layout& from, int extra) {
  Layout l = from;
  std::vector<std::size_t> empty;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].empty()) empty.push_back(i);
  std::shuffle(empty.begin(), empty.end(), rng);
  // Every held unit first, then `extra` bought ones of random unlocked kinds.
  std::vector<std::string> units;
  for (const auto& info : player()->Plugin()->HavePluginInfos())
    for (int k = 0; k < info.count; ++k) units.push_back(info.id);
  const std::vector<std::string> unlocked = ember::PlayerHelper::GetAllUnlockedPlugin();
  for (int k = 0; k < extra && !unlocked.empty(); ++k)
    units.push_back(unlocked[std::uniform_int_distribution<std::size_t>(0, unlocked.size() - 1)(rng)]);
  for (std::size_t k = 0; k < units.size() && k < empty.size(); ++k) l[empty[k]] = units[k];
  return l;
}

// Candidate layouts of the searching player for the planet just entered.
std::vector<Layout> searchCandidates(std::mt19937& rng) {
  const Layout now = currentLayout();
  const std::vector<std::string> kinds = kindsAvailable();
  const std::vector<std::string> unlocked = ember::PlayerHelper::GetAllUnlockedPlugin();
  std::vector<Layout> out{now};
  auto pickKind = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  };
  auto slot = [&] { return std::uniform_int_distribution<std::size_t>(0, now.size() - 1)(rng); };
  while (static_cast<int>(out.size()) < kSearchLayouts) {
    const int shape = std::uniform_int_distribution<int>(0, 3)(rng);
    Layout l = now;
    if (shape == 0 && !unlocked.empty()) {  // a few of one kind, added
      const std::string k = pickKind(unlocked);
      const int n = std::uniform_int_distribution<int>(1, 6)(rng);
      for (int i = 0; i < n; ++i) l[slot()] = k;
    } else if (shape == 1) {  // a fresh mix of a few kinds
      l.assign(now.size(), "");
      const int n = std::uniform_int_distribution<int>(2, 12)(rng);
      for (int i = 0; i < n; ++i) l[slot()] = pickKind(kinds);
    } else if (shape == 2) {  // small changes of the current edge
      const int n = std::uniform_int_distribution<int>(1, 3)(rng);
      for (int i = 0; i < n; ++i) {
        const std::size_t s = slot();
        l[s] = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? "" : pickKind(kinds);
      }
    } else {  // thin the edge out: a smaller container fires more often
      for (auto& s : l)
        if (!s.empty() && std::uniform_int_distribution<int>(0, 2)(rng) == 0) s.clear();
      if (!kinds.empty()) l[slot()] = pickKind(kinds);
    }
    out.push_back(std::move(l));
  }
  return out;
}

// A fresh game at the same point as `moves`.
std::unique_ptr<Game> replay(const std::string& tables, const std::vector<Move>& moves) {
  auto g = std::make_unique<Game>(tables);
  for (const Move& m : moves) g->Play(m);
  return g;
}

void recordKinds(RunStats& s) {
  std::vector<std::string> seen;
  for (const auto& id : currentLayout())
    if (!id.empty() && std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
  for (const auto& id : seen) ++s.kindPlanets[id];
}

RunStats playRun(const std::string& tables, Style style, std::uint32_t seed) {
  RunStats s;
  std::mt19937 rng(seed * 7919u + static_cast<std::uint32_t>(style));
  auto game = std::make_unique<Game>(tables);
  game->Play({Move::Kind::Start, "", {}, seed});
  std::string oneKind;  // the one-kind player's choice, made when its first kind unlocks
  int depth = 1;
  const ember::Level_V2* level = levels()->GetLevelsInDeep(1).front();
  game->Play({Move::Kind::Enter, level->Id()});
  for (;;) {
    ++s.planets;
    s.depth = std::max(s.depth, depth);
    s.reachedDeepest = depth >= levels()->GetMaxDeep();
    // Lay out the edge.
    if (style == Style::Random) {
      applyLayout(*game, randomLayout(rng, currentLayout(), std::uniform_int_distribution<int>(0, 5)(rng)));
    } else if (style == Style::OneKind) {
      const auto unlocked = ember::PlayerHelper::GetAllUnlockedPlugin();
      if (!unlocked.empty()) oneKind = unlocked.back();  // the newest toy
      if (!oneKind.empty()) applyLayout(*game, Layout(ringSlots().size(), oneKind));
    } else {
      // One game at a time: the model is the process's one world.
      const std::vector<Move> before = game->Log();
      const std::vector<Layout> candidates = searchCandidates(rng);
      game.reset();
      std::vector<Move> bestMoves = before;
      double bestScore = -1;
      for (const Layout& l : candidates) {
        auto g = replay(tables, before);
        applyLayout(*g, l);
        const std::vector<Move> moves = g->Log();
        const Reaction r = g->Play({Move::Kind::React});
        // A win beats any energy, and the quicker win to watch beats a slower one.
        const double score = r.won ? 1e9 - r.replayFrames : energy();
        if (score > bestScore) {
          bestScore = score;
          bestMoves = moves;
        }
      }
      game.reset();
      game = replay(tables, bestMoves);  // the best layout's moves are the run's own
    }
    recordKinds(s);
    const Reaction r = game->Play({Move::Kind::React});
    s.layers.push_back(r.layers);
    s.replaySeconds.push_back(r.replayFrames / kFps);
    if (r.won) {
      s.won = true;
      break;
    }
    if (s.planets >= kMostPlanets) break;
    // Upgrades, then the next card.
    const int reserve = nextTravelReserve(depth);
    if (style == Style::Random) {
      buyNodes(*game, 0, [&](const std::vector<const ember::TechTreeNode*>& open) -> const ember::TechTreeNode* {
        if (std::uniform_int_distribution<int>(0, 2)(rng) != 0) return nullptr;
        return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
      });
    } else {
      buyNodes(*game, reserve, [](const std::vector<const ember::TechTreeNode*>& open) {
        return *std::min_element(open.begin(), open.end(),
                                 [](auto* a, auto* b) { return a->UnlockCost() < b->UnlockCost(); });
      });
    }
    const int next = std::min(depth + 1, levels()->GetMaxDeep());
    const auto cards = levels()->GetLevelsInDeep(next);
    const ember::Level_V2* card = cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(rng)];
    if (energy() < card->Cost()) {
      s.lost = true;
      break;
    }
    depth = next;
    if (card->RewardType() == ember::cfg::tech::ERewardType::Plugin && !card->RewardID().empty())
      game->Play({Move::Kind::Gain, card->RewardID()});
    game->Play({Move::Kind::Enter, card->Id()});
  }
  return s;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

int runCampaign(std::span<const std::string> args) {
  if (args.empty() || args.size() > 3) {
    std::fprintf(stderr, "usage: emberark campaign TABLES_FOLDER [RUNS] [FIRST_SEED]\n");
    return 2;
  }
  const std::string tables = args[0];
  const int runs = args.size() > 1 ? std::stoi(args[1]) : 20;
  const std::uint32_t first = args.size() > 2 ? static_cast<std::uint32_t>(std::stoul(args[2])) : 1;
  eng::Log::setEcho(false);
  const std::pair<Style, const char*> styles[] = {
      {Style::Random, "random"}, {Style::OneKind, "one-kind"}, {Style::Search, "search"}};
  std::printf("%-9s %4s %4s %4s %4s %7s %6s %8s %7s %9s %9s %9s\n", "player", "runs", "wins", "lost", "cut", "planets",
              "depth", "deepest", "layers", "replay-s", "replay-p90", "win-s");
  std::map<std::string, int> searchKinds;
  for (const auto& [style, name] : styles) {
    int wins = 0, lost = 0, cut = 0, reached = 0;
    double planets = 0, depths = 0;
    std::vector<double> layers, seconds, winSeconds;
    for (int i = 0; i < runs; ++i) {
      const RunStats s = playRun(tables, style, first + static_cast<std::uint32_t>(i));
      wins += s.won;
      lost += s.lost;
      cut += !s.won && !s.lost;
      planets += s.planets;
      depths += s.depth;
      reached += s.reachedDeepest;
      for (int l : s.layers) layers.push_back(l);
      for (double t : s.replaySeconds) seconds.push_back(t);
      if (s.won) winSeconds.push_back(s.replaySeconds.back());
      if (style == Style::Search)
        for (const auto& [k, n] : s.kindPlanets) searchKinds[k] += n;
    }
    std::printf("%-9s %4d %4d %4d %4d %7.1f %6.1f %8d %7.0f %9.1f %9.1f %9.1f\n", name, runs, wins, lost, cut,
                planets / runs, depths / runs, reached, quantile(layers, 0.5), quantile(seconds, 0.5),
                quantile(seconds, 0.9), quantile(winSeconds, 0.5));
    std::fflush(stdout);
  }
  std::printf("\nplanets on which the searching player placed each kind:\n");
  for (const auto& [k, n] : searchKinds) std::printf("  %-32s %d\n", k.c_str(), n);
  return 0;
}

const app::CommandRegistrar kCampaign{app::Command{
    "campaign", "TABLES [RUNS] [SEED]: play whole runs with three kinds of player and print the balance table",
    runCampaign}};

}  // namespace
