// LabPage: the lab page's manager. Builds a new tech-tree view whenever a tree is announced (the
// old view goes), drops the view of a destroyed tree, and hands boosts granted to the bar to the
// boost bar. One per scene; main thread only.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/SceneSingleton.h"

#include <string_view>

namespace ember {

class Evt_SkillChange;
class Evt_TechTreeDestroy;
class Evt_TechTreeInit;
class SimUI_BoostContainer;
class SimUI_TechTree;

class LabPage final : public SceneSingleton<LabPage> {
 public:
  static constexpr std::string_view kTypeName = "LabPage";
  static constexpr std::string_view kRemoveNotBuilt = "移除未实现";

  // Scene content.
  eng::Ref<eng::Object> _treeRootTrans;
  eng::Ref<SimUI_BoostContainer> _boostContainer;

  SimUI_TechTree* CurTechTreeView() const { return _techTreeView.get(); }

  void OnTechTreeInit(Evt_TechTreeInit& message);
  void OnTechTreeDestroy(Evt_TechTreeDestroy& message);
  void OnBoostChange(Evt_SkillChange& message);

 protected:
  void onStart() override;    // subscribes the three listeners ...
  void onDestroy() override;  // ... and removes them

 private:
  void DropView();

  eng::Ref<SimUI_TechTree> _techTreeView;
  bool _listening = false;
};

}  // namespace ember
