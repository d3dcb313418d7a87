#pragma once

#include <QStringList>

namespace rixam::gui {

// The numbers an animation that cannot be shown reports in the start-up
// message. A file that cannot be read keeps the numbers the program gives
// every file (util/ErrorNumbers.h): 70 permission denied, 57 an
// input/output error of the device, 75 any other failure to read it, and
// 62 a file cut short before the end its header gives. The animation's own
// numbers follow 321, the one for its missing file.
inline constexpr int kAnimationMissing = 321;        // no file at the path
inline constexpr int kAnimationInvalid = 322;        // not an FLI/FLC animation, or corrupt frames
inline constexpr int kAnimationWithoutFrames = 323;  // a valid header that counts no frames
inline constexpr int kAnimationWithoutDecoder = 324; // the decoder module or ffmpeg's libraries are missing

// The messages to show, one box each, for an animation that failed with
// `errorNumber`: the apology with the number, and for a missing file a
// second one about the file.
QStringList animationErrorMessages(int errorNumber);

}  // namespace rixam::gui
