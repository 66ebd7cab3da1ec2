// SimUI_Cursor: the game's one in-world pointer. It follows the first finger on the plane z = 0, is
// parked far away while no finger touches, carries the plugin held in the hand, answers the touch
// questions the controls ask, and shows a hover window, a number box and an over-a-control look.
// Kept in RuntimeDataMgr::Cursor (read with As<SimUI_Cursor>). Controls find it by a box query on
// the layer "Cursor" (its BoxCollider is scene content). Main thread only.
// What lies on top takes the touch, decided here once for every control: a touch on a screen-canvas
// element that takes the pointer (a start-up panel and its veil) leaves the pointer parked until the
// finger lifts, so nothing in the world sees it; under an in-world SimUI_TouchLayer only that
// layer's own controls are reached (Reaches).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include "game/ui/SimUI_TouchLayer.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class FeedbackPlayer;
class TextRenderer;
}  // namespace eng

namespace ember {

class SimUI_Cursor final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "SimUI_Cursor";
  static constexpr std::string_view kCollisionLayer = "Cursor";  // the layer the controls query
  static constexpr eng::Vec3 kParkedPosition{999, 999, 999};     // where the pointer waits untouched

  // Scene content.
  std::shared_ptr<const eng::Sprite> NormalSprite;  // away from controls
  std::shared_ptr<const eng::Sprite> ButtonSprite;  // over a control
  eng::Ref<eng::SpriteRenderer> SR;
  std::shared_ptr<const eng::Sprite> NormalSprite_outline;
  std::shared_ptr<const eng::Sprite> ButtonSprite_outline;
  eng::Ref<eng::SpriteRenderer> SR_outline;
  eng::Ref<eng::Object> window;  // the hover information window
  eng::Ref<eng::TextRenderer> infoText;
  eng::Ref<eng::FeedbackPlayer> FBs_OnClick;  // never played
  eng::Ref<eng::Object> Kuang;                // the number box
  eng::Ref<eng::TextRenderer> Text;
  float _touchMoveThreadshold = 0.3f;  // world units a finger may move and still tap

  // Touch questions, computed afresh from this frame's input on every call.
  eng::Vec3 TouchingPosition() const;  // touch 0 on the plane z = 0, or kParkedPosition
  bool IsTouching() const;
  bool IsJustTouch() const;
  bool IsJustNoTouch() const;
  // A touch ended, or the primary mouse button was released, this frame; never for a touch that
  // the screen canvas took.
  bool IsTapUp() const;
  bool IsTouchButNotMove() const;  // strictly within the threshold of where the touch landed
  bool IsTouchButMoving() const;
  // The current touch (or the one that ended this frame) lay on a screen-canvas element that takes
  // the pointer at some point: it belongs to the canvas until the finger lifts.
  bool IsTouchOnCanvas() const { return _touchOnCanvas; }
  // Whether a control under the cursor may react: no in-world layer lies over the cursor, or the
  // control is one of the top layer's own. Decided where the colliders were snapshot this frame.
  bool Reaches(const eng::Object& control) const;

  void EnterButtonArea();
  void ExitButtonArea();
  void ShowNum(int num);
  void HideNum();
  void ShowInfo(std::string content);
  void HideInfo();

 protected:
  void onCreate() override;      // defines the collision layer "Cursor"
  void onUpdate() override;      // follows the finger; stores where a new touch landed
  void onLateUpdate() override;  // after every per-frame hook: ends a touch, drops what the hand holds

 private:
  std::int32_t _touchCountLastFrame = 0;
  eng::Vec3 _firstTouchPosition;
  bool _touchOnCanvas = false;           // cleared in the late step once no finger touches
  eng::Ref<SimUI_TouchLayer> _topLayer;  // the top in-world layer at the pointer, this frame
};

}  // namespace ember
