#pragma once

#include <system_error>

// The error numbers shown in the knowledge editor's, the person files' and
// the intro animation's messages (the README lists them); users quote them,
// so they never change.
namespace rixam::errors {

inline constexpr int kOverflow = 6;           // a number too large to hold
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceError = 57;       // an input/output error of the device
inline constexpr int kDiskFull = 61;          // the disk or the quota is full
inline constexpr int kInputPastEnd = 62;      // the file ends inside an entry or record
inline constexpr int kPermissionDenied = 70;  // also a read-only file system
inline constexpr int kFileAccessError = 75;   // any other failure to use a file
inline constexpr int kPathNotFound = 76;      // a part of the path is not a directory

// The animation player's own, shown in the main menu's start-up message. A
// file it cannot read keeps the numbers above (70, 57, 75, and 62 for a file
// cut short before the end its header gives).
inline constexpr int kAnimationMissing = 321;        // no file at the path
inline constexpr int kAnimationInvalid = 322;        // not an FLI/FLC animation, or corrupt frames
inline constexpr int kAnimationWithoutFrames = 323;  // a valid header that counts no frames
inline constexpr int kAnimationWithoutDecoder = 324; // the decoder module or ffmpeg's libraries are missing

// The number for a failed file operation: kFileAccessError for any code
// without a number of its own.
int errorNumber(const std::error_code& code);

}  // namespace rixam::errors
