// PostPass: how the main camera's post material is drawn: one full-screen pass over the World
// stage, under the screen canvas, only while Camera::postMaterial is set. The material's shader
// name picks a pass function; built in:
//   "ScanLines": horizontal bands in the material colour; floats "_ScanLineCount" (bands over the
//                screen height, default 270) and "_ScanLineOffset" (0..1 of a band's period,
//                wrapped; animating it scrolls the bands).
//   "Unlit":     the whole screen in the material colour (a tint or a fade).
// A new pass function emits DrawCommands in layout pixels through the DrawContext.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng::PostPass {

using Pass = std::function<void(const Material& material, DrawContext& ctx)>;

void addShader(std::string name, Pass pass);  // replaces a pass of the same name
// Throws UsageError for a shader with no pass, naming the known ones.
void emit(const Material& material, DrawContext& ctx);

constexpr float kDefaultScanLineCount = 270;

}  // namespace eng::PostPass
