// TextHider: the visibility test against the edges.

#include "game/ui/TextHider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/TextRenderer.h"

#include "game/ui/ColorMgr.h"

namespace ember {

void TextHider::onStart() {
  if (ColorMgr* palette = ColorMgr::Instance())
    ori = palette->Pub_GetColor(colorGroup);
  else
    eng::Log::warning("TextHider on \"" + object().name() + "\": no ColorMgr in the scene; the text shows in black");
}

void TextHider::onUpdate() {
  if (!Text) return;
  const eng::Vec3 p = isLocal ? object().localPosition() : object().position();
  // The comparisons are strict: with Up on and UpEdge 2, an object at y = 2 still shows its text
  // and one at 2.1 hides it.
  const bool hidden =
      (Up && p.y > UpEdge) || (Down && p.y < DownEdge) || (Right && p.x > RightEdge) || (Left && p.x < LeftEdge);
  // Built from ori each time, so the palette's own alpha comes back after hiding.
  Text->color = ori.withAlpha(hidden ? 0 : ori.a);
}

}  // namespace ember
