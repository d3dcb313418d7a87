#pragma once

// What a window needs around it in a test: a session over a scratch
// directory, scripted dialogs and chance, a shell and speech that record
// what the window asked of them; and checks of a window's design.

#include "GuiContext.h"
#include "SpeechEngine.h"

#include "TestSupport.h"

#include <QApplication>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace rixam::gui::test {


class RecordingShell final : public Shell {
public:
    void showMainMenu() override { calls << QStringLiteral("menu"); }
    void showStartWindow() override { calls << QStringLiteral("start"); }
    void showConversation(presentation::StartNext next) override
    {
        using presentation::StartNext;
        const char* const name = next == StartNext::NewPerson      ? "new person"
                                 : next == StartNext::LoadedPerson ? "loaded person"
                                 : next == StartNext::Demo         ? "demo"
                                                                   : "elsewhere";
        calls << QStringLiteral("conversation: ") + QString::fromLatin1(name);
    }
    void showHelpWindow() override { calls << QStringLiteral("help"); }
    void showAboutBox() override { calls << QStringLiteral("about"); }
    bool openHelpDocument() override
    {
        calls << QStringLiteral("help document");
        return documentOpens;
    }
    void quit() override { calls << QStringLiteral("quit"); }

    QStringList calls;
    bool documentOpens = true;
};

// A speech engine that keeps what it was told to say.
class RecordingEngine final : public speech::SpeechEngine {
public:
    explicit RecordingEngine(QStringList& said) : m_said(said) {}
    std::optional<speech::Handle> open() override { return 1; }
    void say(speech::Handle /*channel*/, std::string_view text) override
    {
        m_said << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    void close(speech::Handle /*channel*/) override {}

private:
    QStringList& m_said;
};

struct GuiFixture {
    rixam::test::TempDir dir;
    rixam::test::RecordingDialogs dialogs;
    rixam::test::ScriptedRandom random;
    RecordingShell shell;
    QStringList said;  // what the persona said aloud
    speech::Voice speech{std::make_unique<RecordingEngine>(said)};
    Session session{{dir.path(), {}, std::make_unique<rixam::test::ScriptedRandom>(),
                     std::make_unique<rixam::test::FixedClock>()},
                    dialogs};
    GuiContext context{session, dialogs, shell, speech, random};

    std::filesystem::path learnFile() const { return dir / "LEARN.DAT"; }
    std::filesystem::path scratchFile() const { return dir / "LEARNTMP.TMP"; }
    std::string learned() const { return rixam::test::readFile(learnFile()); }
    void teachFile(const std::string& bytes) const { rixam::test::writeFile(learnFile(), bytes); }
};

// Once the event loop runs, hands the modal window of type T to `act`; a
// modal window of another kind is closed, so that a test cannot hang on it.
template <typename T, typename Act>
void whenModal(Act act)
{
    QTimer::singleShot(0, qApp, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<T*>(modal)) {
            act(*window);
        } else if (modal != nullptr) {
            modal->close();
        }
    });
}

// The widget named `name` in `window`; fails the test when it is missing.
template <typename T>
T& child(const QWidget& window, const char* name)
{
    auto* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("no control ") + name);
    }
    return *widget;
}

// A table of a window's controls, a row a control: its object name, its
// caption, its geometry in twips and its accessible name.
void addControlColumns();
void addControl(const char* name, const char* caption, QRect twips, const char* accessibleName);
// Checks the title and the fixed size of `window`, and the current row's control in it.
void verifyDesign(const QWidget& window, const QString& title, QSize size);

}  // namespace rixam::gui::test
