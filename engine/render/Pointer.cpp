// Pointer: the one flag.

#include "engine/render/Pointer.h"

namespace eng::Pointer {

namespace {
bool g_visible = true;
}  // namespace

void setVisible(bool visible) { g_visible = visible; }
bool visible() { return g_visible; }

}  // namespace eng::Pointer
