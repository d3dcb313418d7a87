#include "engine/TopicFollowUps.h"

namespace rixam {

std::string nextTopicReply(EngineContext& /*context*/) { return {}; }
std::string topicYesReply(EngineContext& /*context*/) { return {}; }
std::string topicNoReply(EngineContext& /*context*/) { return {}; }

void answerYesNoQuestion(EngineContext& context, std::string /*sentence*/)
{
    context.conversation.yesNoReply.clear();
    context.conversation.questionNumber = -1;
}

}  // namespace rixam
