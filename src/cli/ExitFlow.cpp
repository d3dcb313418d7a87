/*
 * Decides what becomes of the person when a conversation is left. A choice of Ask is first turned
 * into Save or Summary by a question repeated until it is understood, or ends the flow at once on
 * cancel or end of input. The remaining choice is then carried out and its messages are shown as
 * JSON or as marked lines. The caller must look at the result, since Stay means the conversation
 * continues.
 */
#include "ExitFlow.h"

#include "ConsoleHost.h"
#include "TurnJson.h"

#include "persons/MemorySummary.h"
#include "persons/PersonFile.h"
#include "util/Text.h"

#include <ostream>
#include <string>
#include <vector>

namespace rixam::cli {

namespace {

void showOutcome(Console& console, bool json, std::string_view kind, const std::vector<std::string>& messages)
{
    if (json) {
        writeJsonLine(console.out, {{"exit", kind}, {"messages", messages}});
        return;
    }
    for (const auto& message : messages) {
        printMessage(console.out, message);
    }
}

enum class Answer { Yes, No, Cancel, EndOfInput };

// The answer to the save question, asked again until it is one it knows.
Answer askToSave(LineSource& lines, std::ostream& notices, bool json)
{
    // Each unknown answer, a blank line included, brings the question again; end of input has to
    // leave the loop, as no later read could succeed.
    for (;;) {
        notices << "[YOU CLICKED EXIT] Would you like me to save you in my memory?  (yes, no or cancel)\n"
                << std::flush;
        const auto answer = lines.readLine(json ? std::string_view{} : "? ");
        if (!answer) {
            return Answer::EndOfInput;
        }
        // Normalised before matching, so that "YES" is taken as "yes".
        const auto word = text::toLower(text::trimBlanks(*answer));
        if (word == "y" || word == "yes") {
            return Answer::Yes;
        }
        if (word == "n" || word == "no") {
            return Answer::No;
        }
        if (word == "c" || word == "cancel") {
            return Answer::Cancel;
        }
    }
}

}  // namespace

OnExit onExitFromName(std::string_view name)
{
    if (name == "save") {
        return OnExit::Save;
    }
    if (name == "summary") {
        return OnExit::Summary;
    }
    if (name == "none") {
        return OnExit::None;
    }
    // Both "ask" and a name that matches nothing end here, so an unknown name leads to the
    // question and not to silent loss.
    return OnExit::Ask;
}

ExitOutcome runExitFlow(OnExit choice, const Conversation& conversation, const std::filesystem::path& directory,
                        LineSource& lines, Console& console, bool json)
{
    // Standard output must stay pure JSON for scripts, so the question and the cancel notice move
    // to standard error.
    std::ostream& notices = json ? console.err : console.out;
    if (choice == OnExit::Ask) {
        switch (askToSave(lines, notices, json)) {
        case Answer::Yes:
            // Only the choice changes here; the second switch does the saving, by the same path as
            // a choice of Save made beforehand.
            choice = OnExit::Save;
            break;
        case Answer::No:
            choice = OnExit::Summary;
            break;
        case Answer::Cancel:
            printMessage(notices, "I'm so glad you aren't leaving yet!");
            return ExitOutcome::Stay;
        case Answer::EndOfInput:
            // With nobody left to answer, the flow ends without saving or reciting.
            return ExitOutcome::Left;
        }
    }
    switch (choice) {
    case OnExit::Save: {
        const auto saved = persons::savePerson(conversation.profile, directory);
        // Shown before the result is tested, so messages from a failed save still reach the user
        // ahead of the error line.
        showOutcome(console, json, "save", saved.messages);
        if (!saved.saved) {
            console.err << "rixam-cli: " << saved.error << '\n';
            return ExitOutcome::SaveFailed;
        }
        return ExitOutcome::Left;
    }
    case OnExit::Summary:
        showOutcome(console, json, "summary", {persons::memorySummaryMessage(conversation.profile)});
        return ExitOutcome::Left;
    // Ask has been replaced or returned by now; it is listed so that the switch names each value
    // of the enum.
    case OnExit::Ask:
    case OnExit::None:
        break;
    }
    return ExitOutcome::Left;
}

}  // namespace rixam::cli
