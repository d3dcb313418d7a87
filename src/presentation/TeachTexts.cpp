/*
 * Holds the help texts for teaching and editing, and carries out the teaching itself with its
 * error message. The two helps are stored differently: the teach help as separate lines, which can
 * be handed out as they are or joined with line ends, and the editor help as pieces of one
 * paragraph, joined with nothing between them.
 */
#include "TeachTexts.h"

#include "session/Dialogs.h"
#include "session/Session.h"

#include <array>
#include <stdexcept>
#include <system_error>

namespace rixam::presentation::teach {

namespace {

constexpr std::array<std::string_view, 22> kTeachHelp = {
    "Rix didn't understand what you said at all.  He couldn't even",
    "guess.  You can teach him a responce for this sentence.  Just",
    "type in a responce you think Rix should have said.  Example:",
    "",
    "   You type to Rix:",
    "      Rover ran away",
    "   Rix doesn't understand so you teach Rix to respond: ",
    "      That's too bad.  Where do you think he went?",
    "",
    "Now you have to tell Rix if this is a sentence or a phrase.",
    "Using the example above if you said to Rix it is a phrase, Rix",
    "would also respond the same responce for:",
    "      Rover ran away and I'm worried.",
    "      I think Rover ran away again.",
    "      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk",
    "",
    "If you said it was a sentence Rix will only respond to:",
    "      Rover ran away",
    "but not to:",
    "      Rover ran away and I'm worried.",
    "      I think Rover ran away again.",
    "      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk",
};

// The pieces are joined without a separator, so each carries its own space at the end; without it
// the last word of one piece would run into the first of the next.
constexpr std::array<std::string_view, 8> kEditorHelp = {
    "If you would like to change an entry in Rix's memory ",
    "click Next or previous entry to find the entry you want, ",
    "then change it by clicking in the USER TYPES or ",
    "RIX RESPONDS text box and change it.  Also click on PHRASE ",
    "or sentence depending on what the USER TYPES sentence is.  ",
    "If you would like to delete an entry find the entry and then click ",
    "delete entry.  If for any reason you would wantto delete ",
    "evrything click DELETE ALL. ",
};

}  // namespace

std::span<const std::string_view> teachHelpLines()
{
    return kTeachHelp;
}

std::string teachHelp()
{
    std::string text;
    for (const auto line : kTeachHelp) {
        // The last line gets its LF too, and an empty entry becomes a blank line.
        text.append(line).append("\n");
    }
    return text;
}

std::string editorHelp()
{
    std::string text;
    for (const auto piece : kEditorHelp) {
        text.append(piece);
    }
    return text;
}

std::string notStoredMessage(std::string_view reason)
{
    return "Rix could not learn that reply: " + std::string(reason);
}

// A failure reported by the system, such as a file error, and an entry refused as an invalid
// argument both end in a message box and false. The two exception types share no base below
// std::exception, hence two handlers; an exception of another type passes through to the caller.
bool teachEntry(Session& session, Dialogs& dialogs, std::string_view trigger, std::string_view reply, bool phrase)
{
    try {
        session.knowledge().teach(trigger, reply, phrase);
        return true;
    } catch (const std::system_error& e) {
        dialogs.showMessage(notStoredMessage(e.what()));
    } catch (const std::invalid_argument& e) {
        dialogs.showMessage(notStoredMessage(e.what()));
    }
    return false;
}

}  // namespace rixam::presentation::teach
