// The session as the web page drives it. Every function answers a JSON text
// that stays valid until the next call. Those that may show a dialog are
// called asynchronously by the page, one at a time.

#include "WebDialogs.h"

#include "../gui/ConversationTexts.h"
#include "../gui/TeachTexts.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "session/Session.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rixam::web {

namespace {

// Where the page keeps the knowledge and person files: a directory that the
// page stores in the browser.
constexpr std::string_view kDataDirectory = "/rixam";

struct Page {
    WebDialogs dialogs;
    std::unique_ptr<Session> session;
    std::optional<knowledge::KnowledgeEditor> editor;
    std::string answer;
};

Page& page()
{
    static Page thePage;
    return thePage;
}

const char* answer(const nlohmann::json& value)
{
    auto& text = page().answer;
    text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

Session& session()
{
    return *page().session;
}

nlohmann::json stateJson()
{
    const auto& conversation = session().conversation();
    const auto& profile = conversation.profile;
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& field : kCountFields) {
        counts[std::to_string(field.label)] = profile.counts.*field.member;
    }
    return {{"name", profile.name},
            {"sex", profile.sex},
            {"learning", conversation.learning},
            {"counts", std::move(counts)}};
}

nlohmann::json entryJson()
{
    const auto& editor = *page().editor;
    const auto& entry = editor.current();
    return {{"trigger", entry.trigger},
            {"reply", entry.reply},
            {"phrase", entry.phrase},
            {"number", editor.entryNumber()}};
}

const char* editorClosed()
{
    return answer({{"beep", false}, {"closed", true}});
}

// Carries out what an editor operation asks: its message first, then the
// entry it shows, or the editor is closed.
const char* editorAnswer(const knowledge::EditorResult& result)
{
    if (!result.message.empty()) {
        session().dialogs().showMessage(result.message);
    }
    if (result.closed) {
        page().editor.reset();
        return answer({{"beep", result.beep}, {"closed", true}});
    }
    return answer({{"beep", result.beep}, {"closed", false}, {"entry", entryJson()}});
}

std::unique_ptr<RandomSource> randomFrom(std::string_view seed)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (seed.empty() || error != std::errc{} || end != seed.data() + seed.size()) {
        return std::make_unique<SeededRandom>();
    }
    return std::make_unique<SeededRandom>(value);
}

}  // namespace

}  // namespace rixam::web

using namespace rixam;
using namespace rixam::web;

extern "C" {

// A new session over the page's data directory; a seed of digits repeats a
// conversation exactly, any other seed draws one.
EMSCRIPTEN_KEEPALIVE const char* rixam_create(const char* seed)
{
    SessionParts parts;
    parts.directory = std::string(kDataDirectory);
    parts.random = randomFrom(seed);
    parts.clock = std::make_unique<SystemClock>();
    page().editor.reset();
    page().session.reset();
    page().session = std::make_unique<Session>(std::move(parts), page().dialogs);
    return answer({{"directory", kDataDirectory}});
}

// The texts that the page's windows show.
EMSCRIPTEN_KEEPALIVE const char* rixam_texts()
{
    nlohmann::json pokes = nlohmann::json::array();
    for (const auto message : gui::kPokeMessages) {
        pokes.push_back(message);
    }
    return answer({
        {"programTitle", gui::kProgramTitle},
        {"caption", gui::kCaption},
        {"quickHelp", gui::kQuickHelp},
        {"productNotice", gui::kProductNotice},
        {"helpTitle", gui::kHelpTitle},
        {"help", gui::kHelp},
        {"nameMessage", gui::kNameMessage},
        {"moreHelpMessage", gui::kMoreHelpMessage},
        {"authorTitle", gui::kAuthorTitle},
        {"authorMessage", gui::kAuthorMessage},
        {"secretMessage", gui::kSecretMessage},
        {"displayClickMessage", gui::kDisplayClickMessage},
        {"pokes", std::move(pokes)},
        {"leavingPoke", gui::kLeavingPoke},
        {"lastPoke", gui::kLastPoke},
        {"personaName", kPersonaName},
        {"newPersonGreeting", kNewPersonGreeting},
        {"teachHelpTitle", gui::teach::kTeachHelpTitle},
        {"teachHelp", gui::teach::teachHelp()},
        {"editorHelpTitle", gui::teach::kEditorHelpTitle},
        {"editorHelp", gui::teach::editorHelp()},
        {"deleteAllTitle", knowledge::kDeleteAllTitle},
        {"deleteAllQuestion", knowledge::kDeleteAllQuestion},
    });
}

// A new male ("M") or female ("F") person, the name asked in an input box.
EMSCRIPTEN_KEEPALIVE const char* rixam_new_person(const char* sex)
{
    const bool started = session().askNewPerson(sex);
    return answer({{"started", started}, {"state", stateJson()}});
}

// Asks for a person file and loads it.
EMSCRIPTEN_KEEPALIVE const char* rixam_load_person()
{
    const auto outcome = session().askAndLoadPerson();
    return answer({{"loaded", outcome == LoadOutcome::Loaded},
                   {"ended", outcome == LoadOutcome::ReadError},
                   {"state", stateJson()}});
}

EMSCRIPTEN_KEEPALIVE const char* rixam_activate()
{
    const auto activation = session().activate();
    if (!activation.knowledgeFileError.empty()) {
        session().dialogs().show({.text = activation.knowledgeFileError, .icon = Icon::Warning});
    }
    return answer({{"greeting", activation.greeting}, {"state", stateJson()}});
}

EMSCRIPTEN_KEEPALIVE const char* rixam_deactivate()
{
    session().deactivate();
    return answer({{"state", stateJson()}});
}

// The learning switch as the user turns it; it says what changed.
EMSCRIPTEN_KEEPALIVE const char* rixam_switch_learning(int on)
{
    session().switchLearning(on != 0);
    return answer({{"state", stateJson()}});
}

// One line typed and sent: the lines printed, the text spoken, whether the
// persona ended the program, and the counts the face is drawn from.
EMSCRIPTEN_KEEPALIVE const char* rixam_submit(const char* line)
{
    const TurnResult result = session().submitLine(line);
    return answer({{"display", result.display},
                   {"spoken", result.spoken ? nlohmann::json(*result.spoken) : nlohmann::json(nullptr)},
                   {"ended", result.programEnded},
                   {"state", stateJson()}});
}

// Leaves the conversation, asking whether to save the person.
EMSCRIPTEN_KEEPALIVE const char* rixam_leave()
{
    const Leaving leaving = session().leave(LeaveChoice::Ask);
    const char* done = leaving.done == LeaveChoice::Save      ? "save"
                       : leaving.done == LeaveChoice::Summary ? "summary"
                                                              : "none";
    return answer({{"stay", leaving.outcome == Leaving::Outcome::Stay},
                   {"done", done},
                   {"saveFailed", leaving.outcome == Leaving::Outcome::SaveFailed},
                   {"error", leaving.error}});
}

// The teach dialog's OK: stores the entry; answers the reply as stored, or
// none when it could not be stored.
EMSCRIPTEN_KEEPALIVE const char* rixam_teach(const char* trigger, const char* reply, int phrase)
{
    const std::string shown = knowledge::normalise(reply);
    try {
        session().knowledge().teach(trigger, reply, phrase != 0);
        return answer({{"taught", true}, {"reply", shown}});
    } catch (const std::system_error& e) {
        session().dialogs().showMessage(gui::teach::notStoredMessage(e.what()));
    } catch (const std::invalid_argument& e) {
        session().dialogs().showMessage(gui::teach::notStoredMessage(e.what()));
    }
    return answer({{"taught", false}, {"reply", shown}});
}

// The knowledge editor: opening it, its buttons, and the user's edits.
EMSCRIPTEN_KEEPALIVE const char* rixam_editor_open()
{
    page().editor.emplace(session().directory());
    return editorAnswer(page().editor->load());
}

EMSCRIPTEN_KEEPALIVE const char* rixam_editor_edit(const char* trigger, const char* reply, int phrase, int kindClicked)
{
    if (!page().editor) {
        return editorClosed();
    }
    auto& editor = *page().editor;
    editor.edit({phrase != 0, trigger, reply});
    if (kindClicked != 0) {
        editor.markChanged();
    }
    return answer({{"entry", entryJson()}});
}

EMSCRIPTEN_KEEPALIVE const char* rixam_editor_step(int forward)
{
    if (!page().editor) {
        return editorClosed();
    }
    auto& editor = *page().editor;
    return editorAnswer(forward != 0 ? editor.next() : editor.previous());
}

EMSCRIPTEN_KEEPALIVE const char* rixam_editor_accept()
{
    if (!page().editor) {
        return editorClosed();
    }
    try {
        return editorAnswer(page().editor->accept());
    } catch (const std::invalid_argument& e) {
        session().dialogs().showMessage(e.what());
    }
    return answer({{"beep", false}, {"closed", false}, {"entry", entryJson()}});
}

EMSCRIPTEN_KEEPALIVE const char* rixam_editor_delete()
{
    if (!page().editor) {
        return editorClosed();
    }
    return editorAnswer(page().editor->deleteEntry());
}

EMSCRIPTEN_KEEPALIVE const char* rixam_editor_delete_all()
{
    if (!page().editor) {
        return editorClosed();
    }
    const auto question = session().dialogs().show({.text = knowledge::kDeleteAllQuestion,
                                                    .title = knowledge::kDeleteAllTitle,
                                                    .buttons = Buttons::YesNo,
                                                    .icon = Icon::Warning});
    if (question != Answer::Yes) {
        return answer({{"beep", false}, {"closed", false}, {"entry", entryJson()}});
    }
    return editorAnswer(page().editor->deleteAll());
}

// Closes the editor, dropping what was not accepted, and its scratch copy.
EMSCRIPTEN_KEEPALIVE const char* rixam_editor_finish()
{
    if (page().editor) {
        page().editor->finish();
        page().editor.reset();
    }
    knowledge::removeScratchCopy(session().directory());
    return answer(nlohmann::json::object());
}

}  // extern "C"
