#pragma once

#include "engine/EngineContext.h"
#include "engine/RuleTable.h"
#include "state/Conversation.h"

#include <string>
#include <string_view>

// A line of the persona's follow-ups and remarks as a row of data: its text,
// what follows the text, and the topic the line leaves pending.
namespace rixam {

// A topic word a line stores into one of the two topic slots.
struct StoredTopic {
    std::string Conversation::*slot = nullptr;  // nullptr: the line stores nothing
    std::string_view word;
};

constexpr StoredTopic storeYesNo(std::string_view word) { return {&Conversation::yesNoTopic, word}; }
constexpr StoredTopic storeNext(std::string_view word) { return {&Conversation::nextTopic, word}; }

struct TopicReply {
    std::string_view text;
    StoredTopic stores{};
    rules::Insert then = rules::Insert::Nothing;  // what follows the text
};

// The line's full text; stores its topic, if it has one.
inline std::string say(const TopicReply& reply, EngineContext& context)
{
    if (reply.stores.slot != nullptr) {
        context.conversation.*reply.stores.slot = reply.stores.word;
    }
    return std::string(reply.text) + rules::insertText(reply.then, context, {});
}

}  // namespace rixam
