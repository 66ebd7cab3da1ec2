// The lab in the real scene: the tree's layout and lines, the node looks by state, the tooltip while
// the cursor rests on a node, buying by a tap, a second tree replacing the view, a child id naming
// no node, and the boost bar's order and tooltip. The hover is also kept as a picture (lab.png in EMBER_SHOT_DIR when
// set).

#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"
#include "engine/text/TextRenderer.h"

#include "game/config/tech/TechTreeNodeRecord.h"
#include "game/config/tech/TechTreeRecord.h"
#include "game/content/LabTemplates.h"
#include "game/content/ReactorViewTemplates.h"
#include "game/framework/ConfigMgr.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/platform/LocalizationHelper.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/TechTree.h"
#include "game/progression/TechTreeHelper.h"
#include "game/progression/TechTreeMgr.h"
#include "game/progression/event/ProgressionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/lab/LabPage.h"
#include "game/screens/lab/SimUI_BoostContainer.h"
#include "game/screens/lab/SimUI_BoostIcon.h"
#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/SimUI_TechTreeLine.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/lab/SimUI_TechTreeNodeDesc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using ember::RAM;
using ember::SimUI_TechTree;
using ember::SimUI_TechTreeNode;
using views_test::ReactorScene;
using State = ember::TechTreeNode::ETechTreeNodeState;

constexpr float kTolerance = 1e-4f;

SimUI_TechTree& view() { return *ember::LabPage::Instance()->CurTechTreeView(); }

SimUI_TechTreeNode& nodeView(const std::string& id) {
  for (const auto& n : view().Nodes())
    if (n && n->Data()->Id() == id) return *n;
  throw std::out_of_range("no node view " + id);
}

ember::SimUI_TechTreeNodeDesc& tooltip() { return *view()._nodeDesc; }
bool tooltipShown() { return tooltip().object().activeInHierarchy(); }

// The finger lands on an empty spot of the panel and slides onto the point: an enter, no tap.
void slideOnto(ReactorScene& s, eng::Vec3 world) {
  s.game().touchDown(ReactorScene::screenOf(views_test::worldAtPixel(1065, 660)));
  s.frames(2);
  s.game().touchMove(ReactorScene::screenOf(world));
  s.frames(3);
}

void lift(ReactorScene& s) {
  s.game().touchUp();
  s.frames(2);
}

// The pointer leaves for an empty spot (a lifted finger leaves the mouse pointer resting where it was).
void moveAway(ReactorScene& s) {
  s.game().hover(ReactorScene::screenOf(views_test::worldAtPixel(1065, 660)));
  s.frames(3);
}

// The lab's icons are SVG files: the scene needs the image loader before it builds.
struct ImageLoader {
  eng::test::ScopedImageLoader loader{std::make_shared<eng::SdlImageLoader>()};  // put back after the test
};

struct Lab : ImageLoader, ReactorScene {
  Lab() {
    views_test::tabOf(RAM::LABPAGE).OnSelect();
    frames(2);
  }
};

TEST(Lab, TheTreeLiesOnItsGridWithALineToEveryChild) {
  Lab s;
  ASSERT_NE(ember::LabPage::Instance()->CurTechTreeView(), nullptr) << "built when the ship gave the tree";
  const float space = ember::kTechTreeSpacePx / ember::kWorldPixelsPerUnit;
  const std::map<std::string, int> column{{"free_child", 0}, {"free", 1}, {"charge", 2}, {"tank", 3}, {"both", 4}};
  ASSERT_EQ(view().Nodes().size(), column.size());
  for (const auto& [id, x] : column) {
    SCOPED_TRACE(id);
    const eng::Vec3 at = nodeView(id).object().localPosition();
    EXPECT_NEAR(at.x, space * static_cast<float>(x - 2), kTolerance) << "centred on the node root";
    EXPECT_NEAR(at.y, 0, kTolerance);
  }
  // Lines in creation order: free to its three children, then charge and tank to both.
  const std::vector<std::pair<int, int>> links{{1, 0}, {1, 2}, {1, 3}, {2, 4}, {3, 4}};
  ASSERT_EQ(view().Lines().size(), links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& points = view().Lines()[i]->_lineRenderer->points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, space * static_cast<float>(links[i].first - 2), kTolerance);
    EXPECT_NEAR(points[1].x, space * static_cast<float>(links[i].second - 2), kTolerance);
  }
}

// The lab of the shipped tables with the tooltip of a node for sale open, kept for review beside the
// design (lab.png in EMBER_SHOT_DIR when set).
TEST(Lab, ShotWithTheTooltipOpen) {
  Lab s;
  views_test::useShippedTables();
  ember::PlayerHelper::SetSpaceShip("Ship_Example");
  ember::PlayerHelper::AddEnergy(1240);
  s.frames(3);
  ember::TechTreeHelper::UnlockNode("FE1", true);  // as the design: the first column bought
  ember::TechTreeHelper::UnlockNode("EC1", true);
  s.frames(2);
  slideOnto(s, nodeView("EC2").object().position());
  s.frames(30);  // the finger rests on the node
  ASSERT_TRUE(tooltipShown());
  views_test::saveShot(s, "lab.png");
}

// The shipped tree's grid, at the lab's spacing, fits inside the tree panel with a margin.
TEST(Lab, TheShippedTreeFitsThePanel) {
  std::ifstream file(std::filesystem::path(EMBER_SOURCE_DIR) / "assets" / "Config" / "Json" / "tech_tbtechtree.json");
  const auto trees = nlohmann::json::parse(file);
  for (const auto& tree : trees) {
    int maxX = 0, maxY = 0;
    for (const auto& node : tree.at("TechTreeNodeList")) {
      maxX = std::max(maxX, node.at("IndexX").get<int>());
      maxY = std::max(maxY, node.at("IndexY").get<int>());
    }
    SCOPED_TRACE(tree.at("TechTreeID").get<std::string>());
    EXPECT_LE(static_cast<float>(maxX) * ember::kTechTreeSpacePx + ember::kTechTreeNodePx,
              ember::kTechTreePanelWidthPx - 60);
    EXPECT_LE(static_cast<float>(maxY) * ember::kTechTreeRowSpacePx + ember::kTechTreeNodePx,
              ember::kTechTreePanelHeightPx - 40);
  }
}

TEST(Lab, NodesShowLockPriceAndIconByStateAndATapBuysWhatIsForSale) {
  Lab s;
  struct Look {
    std::string id;
    State state;
    bool lock, price, icon;
  };
  auto check = [](const std::vector<Look>& looks) {
    for (const Look& l : looks) {
      SCOPED_TRACE(l.id);
      SimUI_TechTreeNode& n = nodeView(l.id);
      EXPECT_EQ(n.Data()->State(), l.state);
      EXPECT_EQ(n._lock->activeSelf(), l.lock);
      EXPECT_EQ(n._costEnergyRoot->activeSelf(), l.price);
      EXPECT_EQ(n._icon->sprite != nullptr, l.icon);
      if (l.price) {
        EXPECT_EQ(n._costEnergy->text, std::to_string(n.Data()->UnlockCost()));
      }
    }
  };
  // The ship's tree: the free nodes bought at once, the priced children for sale, the last locked.
  check({{"free", State::Unlocked, false, false, true},
         {"free_child", State::Unlocked, false, false, true},
         {"charge", State::CostEnergy, false, true, true},
         {"tank", State::CostEnergy, false, true, true},
         {"both", State::Locked, true, false, false}});

  auto tap = [&s](const std::string& id) {
    s.game().touchDown(ReactorScene::screenOf(nodeView(id).object().position()));
    s.frames(3);
  };
  ember::PlayerHelper::AddEnergy(1000);
  tap("charge");
  EXPECT_TRUE(tooltipShown()) << "the enter after the tap shows the bought node's boost";
  EXPECT_EQ(tooltip()._name->text, ember::LocalizationHelper::GetLocText("T_Boost_ChargeLimit_1_Name"));
  lift(s);
  moveAway(s);
  EXPECT_FALSE(tooltipShown());
  check({{"charge", State::Unlocked, false, false, true}, {"both", State::Locked, true, false, false}});
  tap("tank");
  lift(s);
  check({{"tank", State::Unlocked, false, false, true}, {"both", State::CostEnergy, false, true, true}});

  // Too little energy: the tap buys nothing.
  ember::PlayerHelper::AddEnergy(-1000000);
  tap("both");
  lift(s);
  check({{"both", State::CostEnergy, false, true, true}});
}

TEST(Lab, TheTooltipShowsWhileTheCursorRestsOnANodeThatIsNotLocked) {
  Lab s;
  SimUI_TechTreeNode& free = nodeView("charge");  // for sale, in the middle
  slideOnto(s, free.object().position());
  ASSERT_TRUE(tooltipShown());
  EXPECT_EQ(free.Data()->State(), State::CostEnergy) << "sliding on is no tap";
  const std::string id = free.Data()->BindBoostID();
  EXPECT_EQ(tooltip()._name->text, ember::LocalizationHelper::GetLocText("T_" + id + "_Name"));
  EXPECT_EQ(tooltip()._desc->text, ember::LocalizationHelper::GetLocText("T_" + id + "_Desc"));
  EXPECT_NE(tooltip()._icon->sprite, nullptr);
  EXPECT_EQ(tooltip()._icon->sprite->name(), id);
  const eng::Vec3 p = free.object().localPosition();
  const eng::Vec3 o = view()._descOffset;
  EXPECT_NEAR(tooltip().object().localPosition().x, p.x + o.x, kTolerance) << "opens towards the middle";
  EXPECT_NEAR(tooltip().object().localPosition().y, p.y + o.y, kTolerance);

  s.game().touchMove(ReactorScene::screenOf(nodeView("both").object().position()));  // a locked node
  s.frames(3);
  EXPECT_FALSE(tooltipShown());
  lift(s);

  // The placement rule: right of the middle the box opens leftwards; at x = 0 exactly, rightwards.
  const eng::Vec3 off{1, 0.5f, 0};
  EXPECT_EQ(ember::SimUI_TechTreeNodeDesc::PlaceBeside({2, 1.5f, 0}, off), (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(ember::SimUI_TechTreeNodeDesc::PlaceBeside({-2, 1.5f, 0}, off), (eng::Vec3{-1, 2, 0}));
  EXPECT_EQ(ember::SimUI_TechTreeNodeDesc::PlaceBeside({0, 0, 0}, off), (eng::Vec3{1, 0.5f, 0}));
}

TEST(Lab, ASecondTreeReplacesTheViewAndTheOldNodesNoLongerReachIt) {
  Lab s;
  SimUI_TechTree* first = &view();
  const auto oldNode = ember::Mgr::Player().As<ember::Player>()->TechTreeMgr()->CurTree()->Nodes().front();
  ember::PlayerHelper::SetSpaceShip("Ship_Example");  // a new tree
  s.frames(2);
  EXPECT_NE(ember::LabPage::Instance()->CurTechTreeView(), first);
  EXPECT_EQ(eng::world().findComponents<SimUI_TechTree>().size(), 1u) << "the old view is gone";
  oldNode->SetNodeState(State::Unlocked);  // its view is destroyed: nothing may call into it
  s.frames(1);
  EXPECT_EQ(view().Nodes().size(), 5u);
}

// The tables refuse such a tree; a tree built otherwise still draws, without that line.
TEST(Lab, AChildIdNamingNoNodeIsSkippedWithALogLine) {
  Lab s;
  const auto shipped = ember::ConfigMgr::Instance()->Tables()->TbTechTree().Get("1");
  auto record = std::make_shared<ember::cfg::tech::TechTree>(*shipped);
  auto first = std::make_shared<ember::cfg::tech::TechTreeNode>(*record->TechTreeNodeList.front());
  first->ChildNodes.push_back("ghost");
  record->TechTreeNodeList.front() = first;
  s.game().clearLog();
  auto tree = std::make_shared<ember::TechTree>();
  tree->SetConfig(record);  // announces the tree: the lab draws it
  s.frames(2);
  ASSERT_EQ(view().Data(), tree.get());
  EXPECT_EQ(view().Nodes().size(), record->TechTreeNodeList.size());
  EXPECT_EQ(view().Lines().size(), 5u) << "the shipped tree's five lines, none to the missing child";
  EXPECT_TRUE(s.game().logContains("ghost")) << s.game().logText();
  tree->Destroy();
}

TEST(BoostBar, IconsComeInTheOrderGrantedAndShowTheTooltipWhileTheCursorRests) {
  Lab s;
  ember::TechTreeMgr& mgr = *ember::Mgr::Player().As<ember::Player>()->TechTreeMgr();
  const std::vector<std::string> ids{"Boost_FissionEnergy_3", "Boost_ChargeLimit_3", "Boost_FissionEnergy_3"};
  for (const auto& id : ids) ember::TechTreeHelper::GainBoostDirectly(mgr, id);
  ember::TechTreeHelper::GainBoostDirectly(mgr, "Boost_ChargeLimit_1");  // a node's boost: not on the bar
  s.frames(2);
  auto* bar = eng::findComponent<ember::SimUI_BoostContainer>();
  ASSERT_EQ(bar->Icons().size(), ids.size()) << "the same boost twice gives two icons";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar->Icons()[i]->BoostId(), ids[i]);
    if (i > 0) {
      EXPECT_GT(bar->Icons()[i]->object().localPosition().x, bar->Icons()[i - 1]->object().localPosition().x);
    }
    EXPECT_EQ(bar->Icons()[i]->_icon->sprite->name(), ids[i]);
  }

  ember::SimUI_BoostIcon& second = *bar->Icons()[1];
  slideOnto(s, second.object().position());
  ASSERT_TRUE(bar->_nodeDesc->object().activeInHierarchy());
  EXPECT_EQ(bar->_nodeDesc->_name->text, ember::LocalizationHelper::GetLocText("T_Boost_ChargeLimit_3_Name"));
  EXPECT_EQ(bar->_nodeDesc->object().localPosition(),
            ember::SimUI_TechTreeNodeDesc::PlaceBeside(second.object().localPosition(), bar->_descOffset));
  lift(s);
  moveAway(s);
  EXPECT_FALSE(bar->_nodeDesc->object().activeInHierarchy());

  s.game().clearLog();
  ReactorScene::send(ember::ReferencePool::Spawn<ember::Evt_SkillChange>()->Set(ember::EOperation::Remove,
                                                                                ember::ESkillPlace::Bar, nullptr));
  EXPECT_TRUE(s.game().logContains("移除未实现"));
  EXPECT_EQ(bar->Icons().size(), ids.size()) << "the icons stay";
}

}  // namespace
