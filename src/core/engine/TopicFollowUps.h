#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// Reply to whatever follows a remark that stored nextTopic (without "@").
std::string nextTopicReply(EngineContext& context);
// Replies to a YES or a NO after a question that stored yesNoTopic.
std::string topicYesReply(EngineContext& context);
std::string topicNoReply(EngineContext& context);

// Answers the sentence after a numbered yes/no question: leaves the reply in
// yesNoReply and the new state in questionNumber.
void answerYesNoQuestion(EngineContext& context, std::string sentence);

}  // namespace rixam
