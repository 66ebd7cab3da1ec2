// Element: the split and the two ways a pile gains particles, both held to the 32-bit range.

#include "game/reactor/Element.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Saturate.h"

namespace ember {

Element* Element::New() {
  eng::Object* object = eng::Resources::instantiate(ConstStr::Element);
  // The returned pointer is not owning: the element is a component of the object just
  // instantiated.
  Element* element = object ? object->getComponent<Element>() : nullptr;
  if (!element) {
    throw eng::UsageError(std::string("Element::New: the template \"") + std::string(ConstStr::Element) +
                          "\" is missing or has no Element; register the reactor templates at start-up");
  }
  return element;
}

void Element::ElementFissionHandler(ReactionContext& reactionContext) {
  if (!CheckFission()) eng::Log::error("已经检查过分裂，但不能分裂的元素进入了分裂流程");
  OnBeforeElementFission.raise();
  // Read after OnBeforeElementFission, so a change made by that hook is included. Both numbers are
  // kept in locals for the message: a pile of 6 gives pre 6 and cur 2, whatever later hooks do to
  // it.
  const std::int32_t pre = _value;
  _value = static_cast<std::int32_t>(static_cast<std::int64_t>(_value) - _valueLimit);
  const std::int32_t cur = _value;
  OnElementFission.raise();  // the Player pays the energy per split here
  // Counted before the messages, so their listeners find this split already included in the
  // context.
  reactionContext.SetFissionCount(reactionContext.FissionCount() + 1);
  EventBus::SendMessage(ReferencePool::Spawn<Evt_Trigger_Fission>()->Set(&reactionContext, this, pre, cur));
  EventBus::SendMessage(ReferencePool::Spawn<ElementFissionEvent>()->Set(IndexPos));
  OnAfterElementFission.raise();
}

void Element::ElementFusionHandler() {
  if (_value < kMaxValue) ++_value;
}

std::int32_t Element::ElementFusionMulHandler(std::int32_t mul) {
  if (mul <= 0) return 0;
  // Widened to 64 bits so the product cannot overflow before it is clamped. A pile of 3 with mul 4
  // becomes 12 and returns 9; 2000000000 with mul 2 stops at 2147483647 and returns 147483647.
  const std::int64_t before = _value;
  _value = saturate32(before * mul);  // kMaxValue is the 32-bit top
  return saturate32(_value - before);
}

}  // namespace ember
