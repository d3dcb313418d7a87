#include "AnimationErrors.h"

namespace rixam::gui {

QStringList animationErrorMessages(int errorNumber)
{
    QStringList messages{QStringLiteral("Umm, like I can't show my animation because of error %1.  So tell my "
                                        "programmer.  Everything else should work exept my facny introduction. (sob)")
                             .arg(errorNumber)};
    if (errorNumber == kAnimationMissing) {
        messages << QStringLiteral("And I think somebody deleted my animation file.  Put it back beside me and "
                                   "I'll do my introduction again.");
    }
    return messages;
}

}  // namespace rixam::gui
