// The session as the web page drives it, bound with embind. Every method
// answers a plain object. A method that shows a dialog waits for it through
// Asyncify and then answers a promise instead, so the page awaits each call
// and makes them one at a time.

#include "WebDialogs.h"

#include "ConversationHistory.h"
#include "ConversationWindow.h"
#include "HistoryDialogs.h"
#include "KnowledgeBrowser.h"
#include "MessageBoxButtons.h"
#include "StartWindow.h"
#include "StateJson.h"
#include "TeachWindows.h"
#include "WindowTexts.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "knowledge/KnowledgeEditor.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeIndex.h"
#include "session/FileImport.h"
#include "session/Session.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rixam::web {

namespace {

using emscripten::val;

// Where the page keeps the knowledge and person files: a directory that the
// page stores in the browser.
constexpr std::string_view kDataDirectory = "/rixam";

val toObject(const nlohmann::json& value)
{
    return val::global("JSON").call<val>(
        "parse", value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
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

SessionParts partsFor(const std::string& seed)
{
    SessionParts parts;
    parts.directory = std::string(kDataDirectory);
    parts.random = randomFrom(seed);
    parts.clock = std::make_unique<SystemClock>();
    return parts;
}

// The texts that the page's windows show, by name.
val texts()
{
    nlohmann::json all = nlohmann::json::object();
    for (const auto& text : presentation::windowTexts()) {
        all[std::string(text.name)] = text.text;
    }
    for (const auto& list : presentation::windowLines()) {
        all[std::string(list.name)] = list.lines;
    }
    return toObject(all);
}

// Each kind of message box: its buttons in their order, each its caption
// and answer, and the answer of the Esc key.
val messageBoxButtons()
{
    val all = val::array();
    for (const auto& row : presentation::kBoxButtons) {
        val choices = val::array();
        for (const auto& button : row.choices) {
            val choice = val::object();
            choice.set("caption", std::string(button.caption));
            choice.set("answer", button.answer);
            choices.call<void>("push", choice);
        }
        val kind = val::object();
        kind.set("buttons", row.buttons);
        kind.set("choices", choices);
        kind.set("escape", row.escape);
        all.call<void>("push", kind);
    }
    return all;
}

// The conversation window's buttons that Alt presses, each caption cut
// around the letter it underlines.
// The steps of the conversation window's opening, in their order.
val openingSteps(presentation::StartNext next)
{
    val steps = val::array();
    for (const auto step : presentation::ConversationWindow::opening(next)) {
        steps.call<void>("push", step);
    }
    return steps;
}

val buttonCaptions()
{
    val all = val::array();
    for (const auto& row : presentation::kButtonCaptions) {
        const auto marked = presentation::markedCaption(row.caption);
        val caption = val::object();
        caption.set("button", row.button);
        caption.set("before", std::string(marked.before));
        caption.set("letter", std::string(marked.letter));
        caption.set("after", std::string(marked.after));
        all.call<void>("push", caption);
    }
    return all;
}

// The button Alt with the key's letter presses.
presentation::WindowButton acceleratedButton(const std::string& letter)
{
    return letter.size() == 1 ? presentation::acceleratedButton(letter.front()) : presentation::WindowButton::None;
}

}  // namespace

// One conversation over the page's data directory, with the flows of the
// start window, the conversation window, the teach dialog and the editor.
class PageSession {
public:
    // A seed of digits repeats a conversation exactly; any other draws one.
    explicit PageSession(const std::string& seed)
        : m_session(partsFor(seed), m_recorded)
    {
        m_history.listen([this](const presentation::ConversationHistory::Change& change) {
            if (change.reset) {
                ++m_generation;
            }
        });
    }

    // The start window: a new male ("M") or female ("F") person, the name
    // asked in an input box; a saved person, asked for and loaded; the
    // demo from its button or the picture. Each answers the window's boxes
    // to show, where it goes next, and the session's state.
    val newPerson(const std::string& sex) { return startAnswer(m_start.newPerson(sex)); }

    // A person file from the computer is stored once it has loaded.
    val loadPerson()
    {
        const auto reaction = m_start.loadPerson();
        const auto& chosen = m_dialogs.lastChosenFile();
        if (reaction.next == presentation::StartNext::LoadedPerson && chosen && WebDialogs::isChosenFile(*chosen)) {
            fileimport::store(*chosen, m_session.directory(), m_dialogs);
        }
        WebDialogs::forgetChosenFiles();
        return startAnswer(reaction);
    }

    val watchDemo(presentation::DemoStart from) { return startAnswer(m_start.watchDemo(from)); }

    // A file the user chose on the computer, `name` of `size` bytes: read,
    // checked and stored, a file of its name replaced only when the user
    // says so.
    val keepFile(const std::string& name, double size)
    {
        auto outcome = fileimport::Outcome::Refused;
        if (const auto chosen = m_dialogs.takeInChosenFile(name, static_cast<std::uintmax_t>(size))) {
            outcome = fileimport::store(*chosen, m_session.directory(), m_dialogs);
        }
        WebDialogs::forgetChosenFiles();
        return toObject({{"kept", outcome == fileimport::Outcome::Stored || outcome == fileimport::Outcome::Unchanged}});
    }

    // Removes a stored file when the user says so.
    val removeFile(const std::string& name)
    {
        return toObject({{"removed", fileimport::remove(name, m_session.directory(), m_dialogs)}});
    }

    // The conversation window: each call answers the window's state, the
    // effects to carry out in order, and the session's state.
    val windowOpen(presentation::OpeningStep step) { return windowAnswer(m_window.open(step)); }
    val windowDeactivate() { return windowAnswer(m_window.deactivate()); }
    val windowSwitchLearning(bool on) { return windowAnswer(m_window.switchLearning(on)); }
    val windowTurn(const std::string& line) { return windowAnswer(m_window.turn(line)); }
    val windowBeginTeach(const std::string& sentence) { return windowAnswer(m_window.beginTeach(sentence)); }
    // The teach dialog has closed; the window prints what it taught.
    val windowEndTeach(bool shown)
    {
        const std::string taught = m_teach ? m_teach->state().taught : std::string();
        m_teach.reset();
        return windowAnswer(m_window.endTeach(taught, shown));
    }
    val windowHelp() { return windowAnswer(m_window.help()); }
    val windowExit() { return windowAnswer(m_window.exit()); }
    val windowDemoTick() { return windowAnswer(m_window.demoTick()); }
    val windowPoke() { return windowAnswer(m_window.poke()); }
    val windowClick(presentation::ClickTarget target) { return windowAnswer(m_window.click(target)); }

    // The teach dialog, opened on the window's teach sentence: each event
    // answers what the dialog shows. The user's typing, choices and focus
    // answer nothing, the page showing them already.
    val teachOpen()
    {
        m_teach.emplace(m_session, m_recorded, m_window.teachSentence());
        return teachAnswer(m_teach->open());
    }
    val teachActivate() { return teachEvent([](auto& dialog) -> const auto& { return dialog.activate(); }); }
    val teachDeactivate() { return teachEvent([](auto& dialog) -> const auto& { return dialog.deactivate(); }); }
    val teachOk() { return teachEvent([](auto& dialog) -> const auto& { return dialog.ok(); }); }
    val teachCancel() { return teachEvent([](auto& dialog) -> const auto& { return dialog.cancel(); }); }
    val teachEditorClosed() { return teachEvent([](auto& dialog) -> const auto& { return dialog.editorClosed(); }); }
    void teachEdit(presentation::TeachBox box, const std::string& text)
    {
        if (m_teach) {
            m_teach->edit(box, text);
        }
    }
    void teachChoose(presentation::TeachKind kind)
    {
        if (m_teach) {
            m_teach->choose(kind);
        }
    }
    void teachFocus(presentation::TeachFocus focus)
    {
        if (m_teach) {
            m_teach->focusMoved(focus);
        }
    }
    val teachHelp() const
    {
        val answer = val::object();
        answer.set("effects", effectsValue(presentation::teachHelp()));
        return answer;
    }

    // The start window: a key on it, not on a button; and its showing again
    // after a conversation, which is the main menu's activation on the page.
    val startWindowKeyDown()
    {
        m_start.keyDown();
        return toObject({{"state", state()}});
    }
    val mainMenuActivated()
    {
        presentation::mainMenuActivated(m_session.conversation());
        return toObject({{"state", state()}});
    }

    // The history: a box the page showed itself, and the conversation's end.
    void recordBox(const std::string& text, const std::string& title) { m_history.box(title, text); }
    void finishHistory() { m_history.finish(); }

    // The history's lines from line `from` on, as the page shows them; all
    // of them, from 0, when the history started over since `generation`.
    val historyLines(int generation, int from) const
    {
        const auto& lines = m_history.lines();
        std::size_t first = generation == m_generation ? static_cast<std::size_t>(std::max(from, 0)) : 0;
        first = std::min(first, lines.size());
        return toObject({{"generation", m_generation},
                         {"from", first},
                         {"lines", std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                                            lines.end())}});
    }

    std::string historyText() const { return m_history.text(); }
    std::string historyHtml() const { return m_history.html(); }

    // The next or previous match after the one at `line`, `column` (none
    // when `line` is negative); columns count UTF-16 code units, as the page does.
    val historyFind(const std::string& query, int line, int column, int length, bool forward) const
    {
        std::optional<presentation::HistoryMatch> from;
        if (line >= 0) {
            from = presentation::HistoryMatch{static_cast<std::size_t>(line), static_cast<std::size_t>(column),
                                              static_cast<std::size_t>(length)};
        }
        const auto match = m_history.find(query, from, forward);
        if (!match) {
            return toObject({{"found", false}});
        }
        return toObject({{"found", true}, {"line", match->line}, {"column", match->column}, {"length", match->length}});
    }

    // The knowledge editor: opening it, its buttons and the user's edits.
    // Once it has closed itself, its buttons answer that it is closed.
    val editorOpen()
    {
        m_editor.emplace(m_session.directory());
        return editorAnswer(m_editor->load());
    }

    val editorEdit(const std::string& trigger, const std::string& reply, bool phrase, bool kindClicked)
    {
        if (!m_editor) {
            return editorClosed();
        }
        m_editor->edit({phrase, trigger, reply});
        if (kindClicked) {
            m_editor->markChanged();
        }
        return toObject({{"closed", false}, {"entry", entry()}});
    }

    val editorStep(bool forward)
    {
        if (!m_editor) {
            return editorClosed();
        }
        return editorAnswer(forward ? m_editor->next() : m_editor->previous());
    }

    val editorAccept()
    {
        if (!m_editor) {
            return editorClosed();
        }
        try {
            return editorAnswer(m_editor->accept());
        } catch (const std::invalid_argument& e) {
            return editorAnswer(presentation::Effects{{.kind = presentation::Effect::Kind::Message, .text = e.what()}});
        }
    }

    val editorDelete()
    {
        if (!m_editor) {
            return editorClosed();
        }
        return editorAnswer(m_editor->deleteEntry());
    }

    val editorDeleteAll()
    {
        if (!m_editor) {
            return editorClosed();
        }
        const auto result = presentation::editorDeleteAll(*m_editor, m_recorded);
        return result ? editorAnswer(*result) : editorAnswer(presentation::Effects{});
    }

    // The knowledge browser: the rows come from the session's table on
    // demand, a window of them at a time as the page scrolls.
    val browserOpen()
    {
        m_browser.emplace(m_session.directory());
        const auto problem = m_browser->load();
        if (!problem.empty()) {
            m_recorded.showMessage(problem);
        }
        nlohmann::json columns = nlohmann::json::array();
        for (const auto column : presentation::KnowledgeBrowser::kColumns) {
            columns.push_back(column);
        }
        nlohmann::json choices = nlohmann::json::array();
        for (const auto& choice : presentation::KnowledgeBrowser::kDuplicateChoices) {
            choices.push_back(choice.text);
        }
        auto answer = browserState();
        answer["title"] = presentation::KnowledgeBrowser::kTitle;
        answer["columns"] = std::move(columns);
        answer["choices"] = std::move(choices);
        return toObject(answer);
    }

    val browserSearch(const std::string& text)
    {
        if (m_browser) {
            m_browser->setSearch(text);
        }
        return toObject(browserState());
    }

    // Rows `first` to `first` + `count` - 1 of the rows shown, each its cells.
    val browserRows(int first, int count) const
    {
        nlohmann::json rows = nlohmann::json::array();
        if (m_browser && first >= 0 && count > 0) {
            const auto end = std::min(m_browser->rowCount(), static_cast<std::size_t>(first) + static_cast<std::size_t>(count));
            for (auto row = static_cast<std::size_t>(first); row < end; ++row) {
                nlohmann::json cells = nlohmann::json::array();
                for (std::size_t column = 0; column < presentation::KnowledgeBrowser::kColumns.size(); ++column) {
                    cells.push_back(m_browser->cell(row, column));
                }
                rows.push_back(std::move(cells));
            }
        }
        return toObject(rows);
    }

    // Opens the knowledge editor on the entry of `row`; the page then runs
    // the editor's box as from the teach dialog.
    val browserEdit(int row)
    {
        if (!m_browser || row < 0 || static_cast<std::size_t>(row) >= m_browser->rowCount()) {
            return editorClosed();
        }
        m_editor.emplace(m_session.directory());
        const auto opening = m_browser->openEditor(*m_editor, static_cast<std::size_t>(row));
        auto effects = presentation::editorEffects(opening.loaded);
        if (!opening.message.empty()) {
            effects.push_back({.kind = presentation::Effect::Kind::Message, .text = opening.message});
        }
        if (!opening.open) {
            m_editor.reset();
        }
        return editorAnswer(effects);
    }

    // Reads the file again, as after the editor closed.
    val browserReload()
    {
        if (m_browser) {
            if (const auto problem = m_browser->load(); !problem.empty()) {
                m_recorded.showMessage(problem);
            }
        }
        return toObject(browserState());
    }

    // Writes the rows shown to the pack `file` for the page to download.
    val browserExport(const std::string& file)
    {
        if (!m_browser) {
            return toObject({{"done", false}});
        }
        const auto outcome = m_browser->exportShown(file);
        if (!outcome.done) {
            m_recorded.showMessage(outcome.message);
        }
        return toObject({{"done", outcome.done}, {"message", outcome.message}});
    }

    // Imports the pack `file` the page took from the computer; `choice`
    // indexes the duplicate choices that browserOpen answered.
    val browserImport(const std::string& file, int choice)
    {
        if (!m_browser) {
            return toObject({{"done", false}});
        }
        const auto& choices = presentation::KnowledgeBrowser::kDuplicateChoices;
        const auto index = static_cast<std::size_t>(std::clamp(choice, 0, static_cast<int>(choices.size()) - 1));
        const auto outcome = m_browser->importPack(file, choices[index].choice);
        m_recorded.showMessage(outcome.message);
        auto answer = browserState();
        answer["done"] = outcome.done;
        return toObject(answer);
    }

    void browserClose() { m_browser.reset(); }

    // Closes the editor, dropping what was not accepted, and its scratch copy.
    val editorFinish()
    {
        if (m_editor) {
            m_editor->finish();
            m_editor.reset();
        }
        presentation::editorClosedOverTeach(m_session);
        return editorClosed();
    }

private:
    // The session's state in the console's shape.
    nlohmann::json state() const { return presentation::stateJson(m_session.conversation()); }

    nlohmann::json entry() const
    {
        const auto& shown = m_editor->current();
        return {{"trigger", shown.trigger},
                {"reply", shown.reply},
                {"phrase", shown.phrase},
                {"number", m_editor->entryNumber()}};
    }

    nlohmann::json browserState() const
    {
        if (!m_browser) {
            return {{"rows", 0}, {"status", ""}};
        }
        return {{"rows", m_browser->rowCount()}, {"status", m_browser->status()}, {"search", m_browser->search()}};
    }

    val editorClosed() const { return editorAnswer(presentation::Effects{}); }

    // An event of the teach dialog; once it has gone, it answers a closed one.
    template <typename Event>
    val teachEvent(Event event)
    {
        if (!m_teach) {
            return teachAnswer({.closed = presentation::TeachClosed::Cancel});
        }
        return teachAnswer(event(*m_teach));
    }

    static val teachAnswer(const presentation::TeachDialogState& shown)
    {
        val answer = val::object();
        answer.set("trigger", shown.trigger);
        answer.set("reply", shown.reply);
        answer.set("kind", shown.kind);
        answer.set("focus", shown.focus);
        answer.set("focusedTextSelected", shown.focusedTextSelected);
        answer.set("closed", shown.closed);
        answer.set("taught", shown.taught);
        return answer;
    }

    // Carries out what an editor operation asks: its message first, then
    // the entry it shows, or the editor is closed.
    val editorAnswer(const knowledge::EditorResult& result)
    {
        if (result.closed) {
            m_editor.reset();
        }
        return editorAnswer(presentation::editorEffects(result));
    }

    // The effects to carry out in order (a beep before the message), then
    // the entry shown, unless the editor has closed.
    val editorAnswer(const presentation::Effects& effects) const
    {
        val answer = val::object();
        answer.set("effects", effectsValue(effects));
        answer.set("closed", !m_editor.has_value());
        if (m_editor) {
            answer.set("entry", toObject(entry()));
        }
        return answer;
    }

    static val effectsValue(const presentation::Effects& effects)
    {
        val list = val::array();
        for (const auto& effect : effects) {
            val item = val::object();
            item.set("kind", effect.kind);
            item.set("text", effect.text);
            item.set("title", std::string(effect.title));
            item.set("icon", effect.icon);
            item.set("unload", effect.unload);
            list.call<void>("push", item);
        }
        return list;
    }

    val startAnswer(const presentation::StartReaction& reaction)
    {
        val answer = val::object();
        answer.set("effects", effectsValue(reaction.effects));
        answer.set("next", reaction.next);
        answer.set("state", toObject(state()));
        return answer;
    }

    val windowAnswer(const presentation::Effects& effects) const
    {
        val answer = val::object();
        answer.set("window", windowState());
        answer.set("effects", effectsValue(effects));
        answer.set("state", toObject(state()));
        return answer;
    }

    val windowState() const
    {
        const auto& shown = m_window.state();
        val state = val::object();
        val lines = val::array();
        for (const auto& line : shown.display) {
            lines.call<void>("push", line);
        }
        state.set("display", lines);
        state.set("displayClears", shown.displayClears);
        state.set("learning", shown.learning);
        state.set("teachEnabled", shown.teachEnabled);
        state.set("demo", shown.demo);
        state.set("inputVisible", shown.inputVisible);
        state.set("stripVisible", shown.stripVisible);
        state.set("userNameVisible", shown.userNameVisible);
        state.set("personaName", shown.personaName);
        state.set("userName", shown.userName);
        state.set("quickHelp", shown.quickHelp);
        state.set("secret", shown.secret);
        state.set("active", shown.active);
        return state;
    }

    SystemClock m_clock;
    presentation::ConversationHistory m_history{m_clock};
    WebDialogs m_dialogs{std::string(kDataDirectory)};
    // The boxes the session shows go into the history.
    presentation::HistoryDialogs m_recorded{m_dialogs, m_history};
    Session m_session;
    int m_generation = 0;
    presentation::Pokes m_pokes;
    presentation::StartWindow m_start{m_session};
    presentation::ConversationWindow m_window{m_session, m_pokes, &m_history};
    std::optional<presentation::TeachDialog> m_teach;
    std::optional<knowledge::KnowledgeEditor> m_editor;
    std::optional<presentation::KnowledgeBrowser> m_browser;
};

EMSCRIPTEN_BINDINGS(rixam)
{
    using Kind = presentation::Effect::Kind;
    emscripten::enum_<Kind>("EffectKind")
        .value("Message", Kind::Message)
        .value("Beep", Kind::Beep)
        .value("Speak", Kind::Speak)
        .value("SetInput", Kind::SetInput)
        .value("FocusInput", Kind::FocusInput)
        .value("SelectInput", Kind::SelectInput)
        .value("StartFace", Kind::StartFace)
        .value("StopFace", Kind::StopFace)
        .value("StartDemoClock", Kind::StartDemoClock)
        .value("StopDemoClock", Kind::StopDemoClock)
        .value("LeaveWindow", Kind::LeaveWindow)
        .value("QuitProgram", Kind::QuitProgram);
    using presentation::LearningSwitch;
    emscripten::enum_<LearningSwitch>("LearningSwitch")
        .value("Off", LearningSwitch::Off)
        .value("On", LearningSwitch::On)
        .value("Grey", LearningSwitch::Grey);
    using presentation::ClickTarget;
    emscripten::enum_<ClickTarget>("ClickTarget")
        .value("PersonaName", ClickTarget::PersonaName)
        .value("UserName", ClickTarget::UserName)
        .value("QuickHelp", ClickTarget::QuickHelp)
        .value("ProductNotice", ClickTarget::ProductNotice)
        .value("SecretButton", ClickTarget::SecretButton)
        .value("Display", ClickTarget::Display)
        .value("Strip", ClickTarget::Strip);
    emscripten::enum_<Buttons>("Buttons")
        .value("Ok", Buttons::Ok)
        .value("YesNo", Buttons::YesNo)
        .value("YesNoCancel", Buttons::YesNoCancel);
    emscripten::enum_<Answer>("Answer")
        .value("Ok", Answer::Ok)
        .value("Yes", Answer::Yes)
        .value("No", Answer::No)
        .value("Cancel", Answer::Cancel)
        .value("None", Answer::None);
    emscripten::enum_<Icon>("Icon")
        .value("None", Icon::None)
        .value("Information", Icon::Information)
        .value("Question", Icon::Question)
        .value("Warning", Icon::Warning)
        .value("Critical", Icon::Critical);
    emscripten::constant("dataDirectory", std::string(kDataDirectory));
    emscripten::function("texts", &texts);
    emscripten::function("messageBoxButtons", &messageBoxButtons);
    emscripten::constant("demoInterval", presentation::kDemoInterval);
    using presentation::Focus;
    using presentation::Key;
    using presentation::KeyAction;
    emscripten::enum_<Key>("Key").value("Enter", Key::Enter).value("Space", Key::Space);
    emscripten::enum_<Focus>("Focus")
        .value("Input", Focus::Input)
        .value("Face", Focus::Face)
        .value("Button", Focus::Button)
        .value("Other", Focus::Other);
    emscripten::enum_<KeyAction>("KeyAction")
        .value("None", KeyAction::None)
        .value("Send", KeyAction::Send)
        .value("Poke", KeyAction::Poke)
        .value("PressFocused", KeyAction::PressFocused);
    emscripten::function("keyAction", &presentation::keyAction);
    using presentation::WindowButton;
    emscripten::enum_<WindowButton>("WindowButton")
        .value("None", WindowButton::None)
        .value("Help", WindowButton::Help)
        .value("Teach", WindowButton::Teach)
        .value("Exit", WindowButton::Exit);
    emscripten::function("buttonCaptions", &buttonCaptions);
    emscripten::function("acceleratedButton", &acceleratedButton);
    using presentation::OpeningStep;
    emscripten::enum_<OpeningStep>("OpeningStep")
        .value("GreetNewPerson", OpeningStep::GreetNewPerson)
        .value("Show", OpeningStep::Show)
        .value("StartDemo", OpeningStep::StartDemo)
        .value("Activate", OpeningStep::Activate);
    emscripten::function("openingSteps", &openingSteps);
    using presentation::TeachBox;
    emscripten::enum_<TeachBox>("TeachBox").value("Trigger", TeachBox::Trigger).value("Reply", TeachBox::Reply);
    using presentation::TeachFocus;
    emscripten::enum_<TeachFocus>("TeachFocus")
        .value("Trigger", TeachFocus::Trigger)
        .value("Reply", TeachFocus::Reply)
        .value("Other", TeachFocus::Other);
    using presentation::TeachKind;
    emscripten::enum_<TeachKind>("TeachKind")
        .value("None", TeachKind::None)
        .value("Sentence", TeachKind::Sentence)
        .value("Phrase", TeachKind::Phrase);
    using presentation::TeachClosed;
    emscripten::enum_<TeachClosed>("TeachClosed")
        .value("No", TeachClosed::No)
        .value("Ok", TeachClosed::Ok)
        .value("Cancel", TeachClosed::Cancel)
        .value("Editor", TeachClosed::Editor);
    using presentation::DemoStart;
    emscripten::enum_<DemoStart>("DemoStart").value("Button", DemoStart::Button).value("Picture", DemoStart::Picture);
    using presentation::StartNext;
    emscripten::enum_<StartNext>("StartNext")
        .value("Stay", StartNext::Stay)
        .value("NewPerson", StartNext::NewPerson)
        .value("LoadedPerson", StartNext::LoadedPerson)
        .value("Demo", StartNext::Demo)
        .value("MainMenu", StartNext::MainMenu)
        .value("EndProgram", StartNext::EndProgram);
    emscripten::class_<PageSession>("Session")
        .constructor<const std::string&>()
        .function("newPerson", &PageSession::newPerson)
        .function("loadPerson", &PageSession::loadPerson)
        .function("watchDemo", &PageSession::watchDemo)
        .function("keepFile", &PageSession::keepFile)
        .function("removeFile", &PageSession::removeFile)
        .function("windowOpen", &PageSession::windowOpen)
        .function("windowDeactivate", &PageSession::windowDeactivate)
        .function("windowSwitchLearning", &PageSession::windowSwitchLearning)
        .function("windowTurn", &PageSession::windowTurn)
        .function("windowBeginTeach", &PageSession::windowBeginTeach)
        .function("windowEndTeach", &PageSession::windowEndTeach)
        .function("windowHelp", &PageSession::windowHelp)
        .function("windowExit", &PageSession::windowExit)
        .function("windowDemoTick", &PageSession::windowDemoTick)
        .function("windowPoke", &PageSession::windowPoke)
        .function("windowClick", &PageSession::windowClick)
        .function("teachOpen", &PageSession::teachOpen)
        .function("teachActivate", &PageSession::teachActivate)
        .function("teachDeactivate", &PageSession::teachDeactivate)
        .function("teachEdit", &PageSession::teachEdit)
        .function("teachChoose", &PageSession::teachChoose)
        .function("teachFocus", &PageSession::teachFocus)
        .function("teachOk", &PageSession::teachOk)
        .function("teachCancel", &PageSession::teachCancel)
        .function("teachHelp", &PageSession::teachHelp)
        .function("teachEditorClosed", &PageSession::teachEditorClosed)
        .function("startWindowKeyDown", &PageSession::startWindowKeyDown)
        .function("mainMenuActivated", &PageSession::mainMenuActivated)
        .function("recordBox", &PageSession::recordBox)
        .function("finishHistory", &PageSession::finishHistory)
        .function("historyLines", &PageSession::historyLines)
        .function("historyText", &PageSession::historyText)
        .function("historyHtml", &PageSession::historyHtml)
        .function("historyFind", &PageSession::historyFind)
        .function("editorOpen", &PageSession::editorOpen)
        .function("editorEdit", &PageSession::editorEdit)
        .function("editorStep", &PageSession::editorStep)
        .function("editorAccept", &PageSession::editorAccept)
        .function("editorDelete", &PageSession::editorDelete)
        .function("editorDeleteAll", &PageSession::editorDeleteAll)
        .function("editorFinish", &PageSession::editorFinish)
        .function("browserOpen", &PageSession::browserOpen)
        .function("browserSearch", &PageSession::browserSearch)
        .function("browserRows", &PageSession::browserRows)
        .function("browserEdit", &PageSession::browserEdit)
        .function("browserReload", &PageSession::browserReload)
        .function("browserExport", &PageSession::browserExport)
        .function("browserImport", &PageSession::browserImport)
        .function("browserClose", &PageSession::browserClose);
}

}  // namespace rixam::web
