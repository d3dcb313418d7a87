#pragma once

#include "ConversationHistory.h"

#include "session/Session.h"

#include <string_view>
#include <vector>

// The session's flows that make a conversation, each written into the
// conversation's history as it happens, for every front end alike. Boxes
// shown meanwhile are written by HistoryDialogs.
namespace rixam::presentation {

// The conversation window opens on a conversation (a person's or the
// demo's): the history starts, with the new person's greeting first for a
// new person.
void startConversation(ConversationHistory& history, bool newPerson);
// The window became active and greets.
Session::Activation activate(Session& session, ConversationHistory& history);
// A line typed and sent, and the persona's answer.
TurnResult submitLine(Session& session, ConversationHistory& history, std::string_view line);
// The demo opens with the persona's remark, and each tick answers.
std::vector<std::string> startDemo(Session& session, ConversationHistory& history);
Session::DemoExchange demoTick(Session& session, ConversationHistory& history);

}  // namespace rixam::presentation
