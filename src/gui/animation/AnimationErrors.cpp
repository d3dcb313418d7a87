/*
 * Builds the texts for a failed animation in the order they are to be shown: 322 gives one
 * message, 321 gives two.
 */
#include "AnimationErrors.h"

namespace rixam::gui {

QStringList animationErrorMessages(int errorNumber)
{
    QStringList messages{QStringLiteral("Umm, like I can't show my animation because of error %1.  So tell my "
                                        "programmer.  Everything else should work exept my facny introduction. (sob)")
                             .arg(errorNumber)};
    // Only the number is passed in, so the file's name is a fixed part of this text.
    if (errorNumber == kAnimationMissing) {
        messages << QStringLiteral("HEY!  I just figured out what the error was.  Someone deleted my animation "
                                   "file!!  Now who would do that? My animaiton was called RIXINTRO.FLI and I can't "
                                   "find it in my directory.  Do you know where it is?");
    }
    return messages;
}

}  // namespace rixam::gui
