#pragma once

#include "ConversationWindow.h"

#include "session/Session.h"
#include "state/Conversation.h"

namespace rixam::presentation {

// A key went down on the start window itself, not on one of its buttons:
// the counts start over; the not-nice count, the sex and the name stay.
void startWindowKeyDown(Conversation& conversation);

// The demo starts from the start window: its button ("Go in Rix's Mind and
// read it") introduces it with a message first, its picture does not.
enum class DemoStart { Button, Picture };
Effects demoStart(DemoStart from);

// Where the start window goes once a person file was asked for: to the
// conversation with the person loaded; out of the program when the file
// could not be read (the persona has said goodbye); else it stays.
enum class StartStep { Stay, Conversation, QuitProgram };
StartStep afterLoading(LoadOutcome outcome);

// The main menu became active (the page's start, which stands in for it,
// showed again): the person who comes back is done, and the next starts
// from zero. The counts and the sex start over; the name and the subject stay.
void mainMenuActivated(Conversation& conversation);

}  // namespace rixam::presentation
