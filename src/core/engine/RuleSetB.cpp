#include "engine/RuleSetB.h"

namespace rixam {

void runRuleSetB(EngineContext& context, std::string /*sentence*/)
{
    context.conversation.extraReply.clear();
}

}  // namespace rixam
