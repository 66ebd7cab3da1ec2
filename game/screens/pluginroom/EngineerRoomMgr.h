// EngineerRoomMgr: the plugin room's manager. Owns the plugin sprites (by plugin id), the
// inventory blocks of the page and the copy of a plugin in the hand. The blocks are rebuilt from
// the inventory whenever the room is entered or a map is built, and are gone while another page
// is current. One per scene, reached through Instance(). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Evt_EnterPage;
class MapInitEvent;
class SimUI_Plugin_Kuai;

class EngineerRoomMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "EngineerRoomMgr";
  static constexpr std::string_view kHandLayer = "Above";  // a sorting layer over the room's content
  static constexpr int kHandSortingOrder = 10000;

  // The registered instance, or null; valid for the current call.
  static EngineerRoomMgr* Instance() { return s_instance.get(); }

  std::map<std::string, std::shared_ptr<const eng::Sprite>, std::less<>> Dict_PluginSPrites;
  // Scene content.
  std::string Template_Kuai;  // template path of one block (a SimUI_Plugin_Kuai and a SimUI_Plugin_Buy)
  eng::Ref<eng::Object> KuaiLayout;
  float spriteScale = 1;                           // object scale of the plugin sprites (hand copies)
  std::shared_ptr<const eng::Sprite> Placeholder;  // shown for a plugin id without a sprite
  std::vector<eng::Ref<SimUI_Plugin_Kuai>> PluginKuaiList;

  // The sprite of a plugin id; the placeholder (after one error line per id) when there is none.
  std::shared_ptr<const eng::Sprite> SpriteOf(std::string_view pluginID);
  // Replaces the plugin in the hand by a new picture of pluginID; the inventory is not touched.
  void Pub_CopyPluginToHand(std::string_view pluginID);
  // The ids the room lists: unlocked ones in unlock order, then the other held ones in the order
  // first held (the ship's starting plugins are held without being unlocked).
  static std::vector<std::string> ListedPlugins();
  // Destroys the blocks on the page, then makes one per listed plugin.
  void Init();

  void OnMapInit(MapInitEvent& message);  // bus listeners
  void OnEnterPage(Evt_EnterPage& message);

 protected:
  void onCreate() override;   // registers, or destroys its object when another one is registered
  void onStart() override;    // loads the sprites, makes the blocks, subscribes ...
  void onDestroy() override;  // ... and unsubscribes

 private:
  void ClearBlocks();

  std::set<std::string, std::less<>> _missingSaid;  // ids whose missing sprite was logged
  static inline eng::Ref<EngineerRoomMgr> s_instance;
};

}  // namespace ember
