/*
 * Builds the running program from its parts and hands control to Qt's event loop. The command line
 * is read first, then the data directory and the settings, and a failure in these steps returns
 * before a session exists. The remaining objects are locals, built from those above them and
 * destroyed in reverse order once the loop ends. The session and the windows ask through the same
 * dialogs object, which wraps the Qt boxes and the history.
 */
#include "DesktopProgram.h"

#include "ConversationArchive.h"
#include "ConversationHistory.h"
#include "GuiContext.h"
#include "HistoryDialogs.h"
#include "QtDialogs.h"
#include "RixamApp.h"
#include "SingleInstance.h"

#include "EspeakEngine.h"
#include "Voice.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "rixam/Version.h"
#include "session/Session.h"
#include "session/UserPaths.h"
#include "state/SettingsFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rixam::gui {

int runDesktopProgram(const QStringList& arguments)
{
    // Set before the options are processed, because --version prints this name and version.
    QApplication::setApplicationName(QStringLiteral("rixam"));
    QApplication::setApplicationVersion(toQString(kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.rixam.Rixam"));
    // Closing a window never ends the program; the main menu's exit does.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Rixam: talk with Rix, the chat companion."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption directoryOption(
        QStringLiteral("dir"),
        QStringLiteral("Working directory of the conversation (knowledge and person files); "
                       "default: the per-user data directory."),
        QStringLiteral("DIR"));
    options.addOption(directoryOption);
    const QCommandLineOption speechOption(
        QStringLiteral("speech"),
        QStringLiteral("Speak Rix's replies (on or off); default: the settings' choice, else on."),
        QStringLiteral("on|off"));
    options.addOption(speechOption);
    // process() ends the program itself for --help, --version and options it does not know, so
    // nothing below runs then.
    options.process(arguments);
    // An absent option gives an empty string, which passes the check and leaves the choice to the
    // settings; ON counts as on.
    const QString speechChoice = options.value(speechOption).toLower();
    if (!speechChoice.isEmpty() && speechChoice != QLatin1String("on") && speechChoice != QLatin1String("off")) {
        std::fputs("rixam: --speech takes on or off\n", stderr);
        return 2;
    }

    std::string problem;
    const auto directory = openDataDirectory(toStdString(options.value(directoryOption)), problem);
    SessionParts parts;
    // The settings are read only once the directory is open, so at most one problem reaches the
    // message box.
    if (problem.empty()) {
        try {
            parts.settings = loadSettings(defaultSettingsFile());
        } catch (const SettingsError& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        QMessageBox::critical(nullptr, programTitle(), toQString(problem));
        return 2;
    }
    // The option wins over the settings: --speech on speaks even when the settings have speech
    // off.
    const bool speaks = speechChoice.isEmpty() ? parts.settings.speech : speechChoice == QLatin1String("on");
    parts.directory = directory;
    parts.random = std::make_unique<SeededRandom>();
    parts.clock = std::make_unique<SystemClock>();

    QtDialogs boxes(programTitle(), QString::fromStdString(directory.string()));
    // The conversation's history takes in every box shown during it.
    const SystemClock historyClock;
    presentation::ConversationHistory history(historyClock);
    if (parts.settings.keepConversations) {
        history.setFinishedHandler(presentation::conversationKeeper(directory, [](const std::string& error) {
            std::fprintf(stderr, "rixam: %s\n", error.c_str());
        }));
    }
    presentation::HistoryDialogs dialogs(boxes, history);
    // The move hands the parts over, so the settings needed here are read from them above.
    Session session(std::move(parts), dialogs);
    // Without espeak-ng the voice stays silent, and nothing else changes.
    speech::Voice speech = speaks ? speech::Voice(std::make_unique<speech::EspeakEngine>()) : speech::Voice();
    SeededRandom windowsChance;
    RixamApp app(session, dialogs, speech, windowsChance);
    app.setHistory(&history);
    SingleInstance instance;
    if (!app.start(instance)) {
        return 1;
    }
    // tools/startup-time.sh measures the way to the main menu and no further:
    // the run ends as soon as the event loop runs, without waiting for what
    // the start left to the background (the intro's frames, the knowledge).
    if (qEnvironmentVariableIsSet("RIXAM_QUIT_WHEN_SHOWN")) {
        // _Exit() skips destructors and exit handlers, which could otherwise wait for background
        // work.
        QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
    return QApplication::exec();
}

}  // namespace rixam::gui
