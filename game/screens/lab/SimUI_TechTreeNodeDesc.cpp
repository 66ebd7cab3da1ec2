// SimUI_TechTreeNodeDesc: filling and placing the tooltip.

#include "game/screens/lab/SimUI_TechTreeNodeDesc.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/platform/LocalizationHelper.h"

#include <utility>

namespace ember {

// Fills one tooltip for both the tech tree and the boost bar, each passing its own position, boost
// id and sprite; parts that are not wired up are skipped.
void SimUI_TechTreeNodeDesc::SetName(std::string text) {
  if (_name) _name->text = std::move(text);
}

void SimUI_TechTreeNodeDesc::SetDescription(std::string text) {
  if (_desc) _desc->text = std::move(text);
}

void SimUI_TechTreeNodeDesc::SetIcon(std::shared_ptr<const eng::Sprite> sprite) {
  if (_icon) _icon->sprite = std::move(sprite);
}

eng::Vec3 SimUI_TechTreeNodeDesc::PlaceBeside(eng::Vec3 p, eng::Vec3 o) {
  // Shifts towards the middle for a positive o.x: with o.x 2, an x of 3 gives 1 and -3 gives -1,
  // while 0 counts as left and gives 2.
  return {p.x > 0 ? p.x - o.x : p.x + o.x, p.y + o.y, p.z + o.z};
}

void SimUI_TechTreeNodeDesc::ShowFor(eng::Vec3 localPosition, std::string_view boostId,
                                     std::shared_ptr<const eng::Sprite> icon) {
  object().setActive(true);
  object().setLocalPosition(localPosition);
  // The id is the middle of both text keys: "abc" looks up "T_abc_Name" and "T_abc_Desc".
  const std::string id(boostId);
  SetName(LocalizationHelper::GetLocText("T_" + id + "_Name"));
  SetDescription(LocalizationHelper::GetLocText("T_" + id + "_Desc"));
  SetIcon(std::move(icon));
}

}  // namespace ember
