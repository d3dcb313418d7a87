#include "engine/Transforms.h"

namespace rixam {

void transformSentence(EngineContext& context, std::string /*sentence*/)
{
    context.conversation.transformReply.clear();
}

void matchSentencePatterns(EngineContext& context, std::string /*sentence*/)
{
    context.conversation.patternReply.clear();
}

}  // namespace rixam
