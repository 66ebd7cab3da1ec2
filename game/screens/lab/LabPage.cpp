// LabPage: the tree view's life and the boost bar's feed.

#include "game/screens/lab/LabPage.h"

#include "engine/core/World.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MyLog.h"
#include "game/progression/ISkill.h"
#include "game/progression/event/ProgressionEvents.h"
#include "game/screens/lab/SimUI_BoostContainer.h"
#include "game/screens/lab/SimUI_BoostIcon.h"
#include "game/screens/lab/SimUI_TechTree.h"
#include "game/screens/lab/TechTreeViewHelper.h"

#include <exception>

namespace ember {

// Ties the lab's views to three bus events, so that one tech-tree view at most is held at a time
// and new bar boosts reach the boost bar. An announced tree replaces the held view, while a
// destroyed tree takes down only the view that shows it. Failures while building a view or an icon
// are logged here and do not travel back to the sender of the event.
void LabPage::onStart() {
  EventBus::AddListener<Evt_TechTreeInit>(Listener::Of<&LabPage::OnTechTreeInit>(this));
  EventBus::AddListener<Evt_TechTreeDestroy>(Listener::Of<&LabPage::OnTechTreeDestroy>(this));
  EventBus::AddListener<Evt_SkillChange>(Listener::Of<&LabPage::OnBoostChange>(this));
  _listening = true;
}

void LabPage::onDestroy() {
  // An object destroyed before its onStart ran has no listeners to remove.
  if (!_listening) return;
  EventBus::RemoveListener<Evt_TechTreeInit>(Listener::Of<&LabPage::OnTechTreeInit>(this));
  EventBus::RemoveListener<Evt_TechTreeDestroy>(Listener::Of<&LabPage::OnTechTreeDestroy>(this));
  EventBus::RemoveListener<Evt_SkillChange>(Listener::Of<&LabPage::OnBoostChange>(this));
}

void LabPage::DropView() {
  if (_techTreeView) eng::destroy(&_techTreeView->object());
  _techTreeView = nullptr;
}

void LabPage::OnTechTreeInit(Evt_TechTreeInit& message) {
  // The old view goes before anything can fail, so a null tree or a failed build leaves the page
  // without a view instead of one for an outdated tree.
  DropView();
  if (!message.TechTree) return;
  SimUI_TechTree* view = nullptr;
  try {
    view = TechTreeViewHelper::CreateTechTreeView(*message.TechTree);
  } catch (const std::exception& e) {  // no atlas: no view, and the run start that built the tree goes on
    MyLog::Error("实验室：科技树视图没有建成：", e.what());
  }
  if (!view) return;
  view->object().setParent(_treeRootTrans.get(), false);
  view->object().setLocalPosition({0, 0, 0});
  _techTreeView = view;
}

void LabPage::OnTechTreeDestroy(Evt_TechTreeDestroy& message) {
  // The trees are compared by address: if tree B was announced before the end of tree A arrives,
  // the view already shows B and stays.
  if (_techTreeView && _techTreeView->Data() == message.TechTree) DropView();
}

void LabPage::OnBoostChange(Evt_SkillChange& message) {
  // Skills granted to any other place are not the bar's concern.
  if (message.Place != ESkillPlace::Bar) return;
  if (message.Operation == EOperation::Remove) {
    MyLog::Error(kRemoveNotBuilt);
    return;
  }
  if (message.Operation != EOperation::Add || !message.Skill || !_boostContainer) return;
  try {
    // A null icon is skipped; an exception is logged below, and either way the bar stays as it
    // was.
    if (SimUI_BoostIcon* icon = TechTreeViewHelper::CreateBoostIconView(message.Skill->Id()))
      _boostContainer->AddBoost(*icon);
  } catch (const std::exception& e) {
    MyLog::Error("实验室：增益图标没有建成：", e.what());
  }
}

}  // namespace ember
