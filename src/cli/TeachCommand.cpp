/*
 * Stores one trigger and reply in the data directory and prints the text that the storing call
 * returns. Wrong texts and storage failures are told apart by exception type, each with its own
 * exit status.
 */
#include "TeachCommand.h"

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <stdexcept>
#include <system_error>

namespace rixam::cli {

std::string TeachCommand::description() const
{
    return "Teach Rix a reply: when you type TRIGGER, Rix answers REPLY. Prints the reply as stored.";
}

void TeachCommand::configureOptions(CLI::App& command)
{
    command.add_flag("--phrase", m_phrase,
                     "TRIGGER is a phrase, answered wherever it occurs in a sentence "
                     "(default: a whole sentence)");
    // Both texts are positional and filled in the order they are added here, so swapping these two
    // lines would swap their meaning on the command line.
    command.add_option("TRIGGER", m_trigger, "What you type to Rix")->required();
    command.add_option("REPLY", m_reply, "What Rix should answer")->required();
    command.footer("A TRIGGER or REPLY that starts with \"-\" goes after --, which ends the options:\n"
                   "  rixam-cli teach -- -HI \"HELLO THERE\"");
}

int TeachCommand::runIn(const std::filesystem::path& directory, Console& console)
{
    knowledge::removeStaleFiles(directory);
    try {
        // teach runs before anything is written, so a throw leaves standard output empty.
        console.out << knowledge::teach(directory, m_trigger, m_reply, m_phrase) << '\n';
    } catch (const std::invalid_argument& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return kUsageError;
    } catch (const std::system_error& e) {
        console.err << "rixam-cli: the reply was not stored: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace rixam::cli
