#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleTable.h"

#include <string>

// A line of the persona's follow-ups and remarks as a row of data: its text,
// what follows the text, and the topic or question the line leaves pending,
// named like the effects of the keyword rules.
namespace rixam {

using TopicReply = rules::Reply;

// The line's full text; leaves its topic or question pending, if it has one.
// These lines set no subject and raise no count.
inline std::string say(const TopicReply& reply, EngineContext& context)
{
    rules::applyToConversation(reply.effects, context.conversation);
    return rules::lineText(reply.line, context, {}).value_or(std::string());
}

}  // namespace rixam
