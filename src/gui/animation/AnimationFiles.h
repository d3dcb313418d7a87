#pragma once

namespace rixam::gui {

// The intro of the main menu and the animation of each of its activations,
// drawn by the build beside the program and installed with its data files.
inline constexpr char kIntroAnimation[] = "RIXINTRO.FLI";
inline constexpr char kMenuAnimation[] = "RIXMENU.FLI";

}  // namespace rixam::gui
