/*
 * Pairs each session step with the history entries it produces, so that the history reads in the
 * order things happened. The session acts first and its answer is recorded after, except in
 * submitLine, where the user's line is recorded before the turn runs.
 */
#include "SessionHistory.h"

namespace rixam::presentation {

void startConversation(ConversationHistory& history, bool newPerson)
{
    history.start();
    if (newPerson) {
        for (const auto line : kNewPersonGreeting) {
            history.shown(kPersonaName, line);
        }
    }
}

Session::Activation activate(Session& session, ConversationHistory& history)
{
    auto activation = session.activate();
    history.shown(kPersonaName, activation.greeting);
    return activation;
}

TurnResult submitLine(Session& session, ConversationHistory& history, std::string_view line)
{
    // The line comes before the boxes its turn shows.
    history.said(session.conversation().profile.name, line);
    // The line above was recorded under the name held before this turn, whatever the turn does to
    // the profile.
    TurnResult result = session.submitLine(line);
    history.shown(kPersonaName, result.display);
    return result;
}

std::vector<std::string> startDemo(Session& session, ConversationHistory& history)
{
    auto opening = session.startDemo();
    history.shown(session.demoPersona(), opening);
    return opening;
}

Session::DemoExchange demoTick(Session& session, ConversationHistory& history)
{
    auto exchange = session.demoTick();
    // The speaker comes with the exchange, since a demo tick need not be the persona's.
    history.shown(exchange.speaker, exchange.result.display);
    return exchange;
}

}  // namespace rixam::presentation
