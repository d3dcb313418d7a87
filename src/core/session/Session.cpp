/*
 * Runs the flows around one conversation, which all share m_conversation and show or ask things
 * through m_dialogs. Starting or loading a person fills the profile, submitLine() and makeReply()
 * hand the conversation to the engine, and leave() saves or sums up the profile. The demo borrows
 * the same profile for its two personas, so startDemo() has to run before demoTick(): it supplies
 * the first names and the first line to answer. Failures to load, to save or to create the
 * knowledge file come back as outcomes or error texts in the results.
 */
#include "session/Session.h"

#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "persons/MemorySummary.h"
#include "persons/PersonFile.h"
#include "persons/PersonSetup.h"
#include "util/Text.h"
#include "util/TextFile.h"

#include <system_error>
#include <utility>

namespace rixam {

namespace {

constexpr std::string_view kNameQuestion = "WHAT IS YOUR NAME?";
constexpr std::string_view kSaveQuestion = "Would you like me to save you in my memory?";
constexpr std::string_view kSaveTitle = "YOU CLICKED EXIT";
constexpr std::string_view kStayingMessage = "I'm so glad you aren't leaving yet!";
constexpr std::string_view kLearningOff =
    "YOU JUST TURNED OFF TEACHING AND LEARNING, RIX WILL NOT USE WHAT YOU TAUGHT HIM AND YOU CAN NOT TEACH HIM "
    "NEW THINGS UNLESS YOU RE ENABLE THIS FUNCTION.";
constexpr std::string_view kLearningOn =
    "LEARNING AND TEACHING IS NOW ENABLED.  YOU CAN CLICK TEACH RIX TO TEACH RIX NEW THINGS.";
constexpr std::string_view kNotPersonFile = "This is not a Rixam file!";

constexpr FileRequest kPersonFileRequest{"Load Rixam saved person", "Rixam Files (*.PSN)", "*.PSN"};
// A chosen name shorter than this is no choice at all.
constexpr std::size_t kShortestFileName = 4;

// There is no default label, so a compiler that checks enum switches can point out a status added
// later. ReadError leaves the switch and ends at the final return.
LoadOutcome outcomeOf(persons::LoadStatus status)
{
    switch (status) {
    case persons::LoadStatus::Loaded:
        return LoadOutcome::Loaded;
    case persons::LoadStatus::NotPersonFile:
        return LoadOutcome::NotPersonFile;
    case persons::LoadStatus::BadSignature:
        return LoadOutcome::BadSignature;
    case persons::LoadStatus::ReadError:
        break;
    }
    return LoadOutcome::ReadError;
}

}  // namespace

// The engine is handed the objects that m_random and m_clock own, so both members must stay
// declared ahead of m_engine, as members are initialised in declaration order. Both pointers are
// dereferenced here and must not be null.
Session::Session(SessionParts parts, Dialogs& dialogs)
    : m_dialogs(dialogs)
    , m_random(std::move(parts.random))
    , m_clock(std::move(parts.clock))
    , m_engine(*m_random, *m_clock, std::move(parts.settings), std::move(parts.directory))
{
}

bool Session::startNewPerson(std::string_view typedName, std::string_view sex)
{
    auto person = persons::setUpNewPerson(typedName, sex);
    for (const auto& message : person.messages) {
        m_dialogs.showMessage(message);
    }
    auto& profile = m_conversation.profile;
    // This runs for a refused male person as well: his empty name replaces the one in the profile,
    // while the earlier sex stays.
    profile.name = std::move(person.name);
    if (person.created) {
        profile.sex = std::move(person.sex);
    }
    return person.created;
}

// A cancelled input box gives the empty text, so with "M" the result is false, while with "F" the
// person goes on as ANONYMOUS.
bool Session::askNewPerson(std::string_view sex)
{
    return startNewPerson(m_dialogs.askText({}, kNameQuestion), sex);
}

LoadOutcome Session::loadPerson(const std::filesystem::path& file)
{
    const auto loaded = persons::loadPerson(file, m_conversation.profile);
    if (loaded.status != persons::LoadStatus::Loaded) {
        m_dialogs.showMessage(loaded.message);
    }
    return outcomeOf(loaded.status);
}

LoadOutcome Session::askAndLoadPerson()
{
    // Only a name with the wrong extension leads to another round. Once a file passes that test,
    // the result of loading it is returned, even when the load failed.
    for (;;) {
        const auto file = m_dialogs.askFile(kPersonFileRequest);
        // The size is that of the whole path text in bytes, so "A.B" with 3 counts as a cancel and
        // shows no message, while ".PSN" with 4 goes on to the extension test.
        if (!file || file->string().size() < kShortestFileName) {
            return LoadOutcome::Cancelled;
        }
        if (persons::hasPersonFileExtension(*file)) {
            return loadPerson(*file);
        }
        m_dialogs.showMessage(kNotPersonFile);
    }
}

void Session::switchLearning(bool on)
{
    m_conversation.learning = on;
    m_dialogs.showMessage(on ? kLearningOn : kLearningOff);
}

Session::Activation Session::activate()
{
    Activation activation;
    knowledge::removeStaleFiles(directory());
    if (m_conversation.learning) {
        // A knowledge file that cannot be created does not stop the activation: the reason travels
        // in the result and the window still gets its greeting. Exceptions of other types pass
        // through to the caller.
        try {
            knowledge::ensureLearnFile(directory());
        } catch (const std::system_error& e) {
            activation.knowledgeFileError = e.what();
        }
    }
    activation.greeting.assign(kWindowGreeting.begin(), kWindowGreeting.end());
    return activation;
}

void Session::deactivate()
{
    m_conversation.resetProfileCounts();
}

TurnResult Session::submitLine(std::string_view line)
{
    // Typed bytes are decoded as file bytes are, so that they match what was taught.
    return m_engine.submitLine(m_conversation, textfile::decode(line), m_dialogs);
}

// The input goes to the engine without the decoding that submitLine() applies to typed bytes.
TurnResult Session::makeReply(std::string_view input, std::string_view speaker)
{
    return m_engine.makeReply(m_conversation, input, speaker, m_dialogs);
}

std::vector<std::string> Session::startDemo()
{
    // Both switches are set before makeRemark() is given the conversation, so the opening remark
    // is already made in the demo's state.
    m_conversation.demo = true;
    m_conversation.learning = false;  // the learning switch is greyed while the demo runs
    const std::string remark = m_engine.makeRemark(m_conversation);
    // The remark without its line marks becomes the first line to answer.
    m_conversation.relayReply = std::string(text::dropChars(remark, 2));
    // The profile describes the side being talked to, so naming the second persona here makes the
    // first one the speaker of the first tick.
    m_conversation.profile.sex = "F";
    m_conversation.profile.name = kSecondPersonaName;
    m_demoPersona = kPersonaName;
    return {"", m_conversation.relayReply};
}

Session::DemoExchange Session::demoTick()
{
    auto& profile = m_conversation.profile;
    DemoExchange exchange;
    // The speaker is the persona that the profile does not name, and has to be worked out before
    // the swap below changes that name.
    exchange.speaker = profile.name == kPersonaName ? kSecondPersonaName : kPersonaName;
    // Both strings are copied because makeReply() takes views, and the engine works on the very
    // conversation that holds the originals.
    const std::string input = m_conversation.relayReply;
    const std::string otherSide = profile.name;
    exchange.result = makeReply(input, otherSide);
    // The sex serves as the marker for whose turn comes next. When it is empty, as deactivate()
    // leaves it, neither branch runs and the names stay as they are.
    if (profile.sex == "F") {
        profile.sex = "M";
        m_demoPersona = kPersonaName;
        profile.name = kSecondPersonaName;
    } else if (profile.sex == "M") {
        profile.sex = "F";
        m_demoPersona = kSecondPersonaName;
        profile.name = kPersonaName;
    }
    return exchange;
}

Leaving Session::leave(LeaveChoice choice)
{
    Leaving leaving;
    // Leaving during the demo just ends the demo: the choice is ignored and the result is Left
    // with None done.
    if (m_conversation.demo) {
        m_conversation.demo = false;
        return leaving;
    }
    if (choice == LeaveChoice::Ask) {
        const auto answer = m_dialogs.show(
            {.text = kSaveQuestion, .title = kSaveTitle, .buttons = Buttons::YesNoCancel, .icon = Icon::Question});
        // Yes and No are turned into Save and Summary, so that an asked choice and one passed in
        // by the caller share the switch below. Cancel is the one answer that keeps the
        // conversation going; with no answer at all it ends with nothing saved or shown.
        switch (answer) {
        case Answer::Yes:
            choice = LeaveChoice::Save;
            break;
        case Answer::No:
            choice = LeaveChoice::Summary;
            break;
        case Answer::Cancel:
            m_dialogs.showMessage(kStayingMessage);
            leaving.outcome = Leaving::Outcome::Stay;
            return leaving;
        case Answer::Ok:
        case Answer::None:
            return leaving;
        }
    }
    // This is set before the save is tried, so after a failure it still says Save; the outcome
    // tells whether the file was written.
    leaving.done = choice;
    switch (choice) {
    case LeaveChoice::Save: {
        const auto saved = persons::savePerson(m_conversation.profile, directory());
        for (const auto& message : saved.messages) {
            m_dialogs.showMessage(message);
        }
        if (!saved.saved) {
            leaving.outcome = Leaving::Outcome::SaveFailed;
            leaving.error = saved.error;
        }
        break;
    }
    case LeaveChoice::Summary:
        m_dialogs.showMessage(persons::memorySummaryMessage(m_conversation.profile));
        break;
    case LeaveChoice::Ask:
    case LeaveChoice::None:
        leaving.done = LeaveChoice::None;
        break;
    }
    return leaving;
}

}  // namespace rixam
