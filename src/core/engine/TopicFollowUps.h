#pragma once

#include "engine/EngineContext.h"

#include <string>

namespace rixam {

// Reply to whatever follows a remark that stored nextTopic (without "@").
std::string nextTopicReply(EngineContext& context);
// Replies to a YES or a NO after a question that stored yesNoTopic.
std::string topicYesReply(EngineContext& context);
std::string topicNoReply(EngineContext& context);

// Answers the sentence after a numbered yes/no question and leaves the new
// state in questionNumber; empty when the sentence answers nothing.
std::string answerYesNoQuestion(EngineContext& context, std::string_view sentence);

}  // namespace rixam
