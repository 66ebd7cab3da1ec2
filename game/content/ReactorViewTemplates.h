// ReactorViewTemplates: the object templates of the reactor page (what an editor would have held):
// the page itself with its grid manager and frame, one cell control, one cell view and one
// particle ball, with the feedback sequences that give them the design's look. The game scene
// builder registers them and instantiates kReactorPage under the screen root.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kReactorPage = "Prefab/Reactor/ReactorPage";
inline constexpr std::string_view kReactorGridControl = "Prefab/Reactor/SimUI_Grid";
inline constexpr std::string_view kReactorCellView = "Prefab/Reactor/SimUI_Element";
inline constexpr std::string_view kReactorBall = "Prefab/Reactor/ElementBall";

// The world's scale is fixed by the balls: they scatter within 1.5 world units of a cell's centre,
// which the design draws about 40 pixels wide on a 120-pixel cell pitch.
inline constexpr float kReactorCellSpace = 4.5f;                          // world units between cells
inline constexpr float kWorldPixelsPerUnit = 120.0f / kReactorCellSpace;  // layout pixels (1920x1080)
inline constexpr float kCameraHalfHeight = 540.0f / kWorldPixelsPerUnit;  // the main camera's orthographic size
inline constexpr float kBallSpeed = 18.0f;            // world units per second: a quarter second between neighbours
inline constexpr float kTouchMoveThreshold = 1.125f;  // world units (30 pixels) a finger may slide and still tap

void RegisterReactorViewTemplates();

}  // namespace ember
