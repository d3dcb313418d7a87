#include "DemoCommand.h"

#include "TurnJson.h"

#include "SessionHistory.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace rixam::cli {

namespace {

// One line of the dialogue: for people the speaker and the lines, for
// scripts one object {"speaker", "display", "state"}.
void show(Console& console, bool json, std::string_view speaker, const std::vector<std::string>& display,
          const Conversation& conversation)
{
    if (json) {
        writeJsonLine(console.out, {{"speaker", speaker}, {"display", display}, {"state", stateJson(conversation)}});
        return;
    }
    console.out << speaker << ":\n";
    for (const auto& line : display) {
        console.out << line << '\n';
    }
    console.out << std::flush;
}

}  // namespace

std::string DemoCommand::description() const
{
    return "Watch Rix talk to himself: the opening remark and N exchanges between RIXAM and RIXA.";
}

void DemoCommand::configureSessionOptions(CLI::App& command)
{
    command.add_option("--turns", m_turns, "Number of exchanges after the opening remark")
        ->check(CLI::NonNegativeNumber)
        ->default_str("10");
}

// The demo asks nothing; what it shows besides the dialogue are notices.
int DemoCommand::runSession(Session& session, ConsoleDialogs& /*dialogs*/, LineSource& /*lines*/, Console& console)
{
    const bool asJson = json();
    presentation::startConversation(history(), false);
    show(console, asJson, kPersonaName, presentation::startDemo(session, history()),
         session.conversation());
    for (int turn = 0; turn < m_turns; ++turn) {
        const auto exchange = presentation::demoTick(session, history());
        show(console, asJson, exchange.speaker, exchange.result.display, session.conversation());
        if (exchange.result.programEnded) {
            break;
        }
    }
    return 0;
}

}  // namespace rixam::cli
