#include "engine/SpontaneousRemarks.h"

namespace rixam {

void makeSpontaneousRemark(EngineContext& context)
{
    context.conversation.extraReply = "@@HUH?";
}

}  // namespace rixam
