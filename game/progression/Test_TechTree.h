// Test_TechTree: an editor hook for trying the tech tree by hand: build tree "1", or grant a boost
// through the tree. Nothing in the game calls it.
#pragma once

#include "game/framework/ModelBinding.h"

#include <string>

namespace ember {

class Test_TechTree final : public IEditorTest {
 public:
  std::string boostId;  // the part after "Boost_"

  void AddListener() override {}
  void RemoveListener() override {}
  void Test();
  void GainBoost();
};

}  // namespace ember
