/*
 * Translates the error codes of failed file operations into the program's own message numbers.
 */
#include "util/ErrorNumbers.h"

#include <cerrno>

namespace rixam::errors {

int errorNumber(const std::error_code& code)
{
    // The errno constants below have their meaning only in these two categories; in another one
    // the same value could stand for something else.
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return kFileAccessError;
    }
    switch (code.value()) {
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
        return kPathNotFound;
    case EIO:
        return kDeviceError;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return kPermissionDenied;
    default:
        return kFileAccessError;
    }
}

}  // namespace rixam::errors
