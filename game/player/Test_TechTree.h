// Test_TechTree: an editor hook for trying the tech tree by hand: build tree "1", or grant a boost
// through the tree. Not in the game scene; nothing in the game calls it.
#pragma once

#include "game/framework/ModelBinding.h"

#include <string>

namespace ember {

class Test_TechTree final : public IEditorTest {
 public:
  std::string boostId;  // the part after "Boost_"

  void AddListener() override {}
  void RemoveListener() override {}
  void Test();       // TechTreeHelper::CreateTechTree("1")
  void GainBoost();  // GainBoostDirectly of "Boost_" + boostId on the player's TechTreeMgr
};

}  // namespace ember
