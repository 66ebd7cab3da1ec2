// MapGrid: one cell of a reactor map; a component of the object made from "Prefab/Grid". An inner
// cell refers to at most one pile, an edge slot holds at most one plugin (shared with the level
// manager's carried plugins). Built and owned by its Map. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/framework/GridPos.h"

#include <memory>
#include <string_view>

namespace ember {

class Element;
class PluginElement_V2;

class MapGrid final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "MapGrid";

  // A fresh copy of the template "Prefab/Grid" for the cell at indexPos, under parent.
  static MapGrid* New(GridPos indexPos, eng::Object* parent = nullptr);

  // Stores the pile, sets its IndexPos and IsElementFilled.
  void SetElement(ember::Element* e);
  // Takes p (null empties the slot), sets IndexPos and IsPluginFilled, and sends PluginEvent with
  // (slot, id, placed). The map runs the plugin's hooks; this only swaps the slot's content.
  void SetPluginElement(std::shared_ptr<PluginElement_V2> p);

  GridPos IndexPos() const { return _indexPos; }
  ember::Element* Element() const { return _element.get(); }  // valid for the current call
  const std::shared_ptr<PluginElement_V2>& PluginElement() const { return _pluginElement; }
  // The plugin the slot holds, or null: every loop over the ring skips the empty slots.
  PluginElement_V2* PlacedPlugin() const { return IsPluginFilled ? _pluginElement.get() : nullptr; }

  bool IsElementFilled = false;  // set when a pile is put in; never cleared; read by nothing
  bool IsPluginFilled = false;   // true while the slot holds a plugin

 private:
  GridPos _indexPos;
  eng::Ref<ember::Element> _element;
  std::shared_ptr<PluginElement_V2> _pluginElement;
};

}  // namespace ember
