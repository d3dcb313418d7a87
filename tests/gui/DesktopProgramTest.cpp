// The desktop program as it starts from its command line, with its real
// message, input and file boxes answered by clicking their buttons.

#include "ConversationDisplay.h"
#include "DesktopProgram.h"
#include "GuiContext.h"
#include "QtDialogs.h"
#include "RixamApp.h"
#include "SingleInstance.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

namespace rixam::gui {
namespace {

// A box as it was shown.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool arrowWhileOpen = false;  // the pointer was the normal one
    bool plainText = false;       // the text is shown as it is, markup and all
};

// Answers every modal box of the program as it opens: a message box by a
// click on the scripted button (else its default or only one), an input
// box with the scripted text, a file dialog with the scripted file (none
// cancels it). What the boxes showed is kept.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    std::deque<std::function<void(QMessageBox&)>> clicks;  // for the message boxes, in order
    std::deque<QString> texts;
    std::deque<std::optional<QString>> files;
    QList<Box> boxes;
    QStringList prompts;

    QStringList shownTexts() const
    {
        QStringList list;
        for (const auto& box : boxes) {
            list << box.text;
        }
        return list;
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                             cursor == nullptr || cursor->shape() == Qt::ArrowCursor,
                             label != nullptr && label->textFormat() == Qt::PlainText});
            if (!clicks.empty()) {
                auto click = std::move(clicks.front());
                clicks.pop_front();
                click(*box);
            } else if (box->defaultButton() != nullptr) {
                box->defaultButton()->click();
            } else {
                box->buttons().first()->click();
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            prompts << input->labelText();
            if (texts.empty()) {
                input->reject();
                return;
            }
            QTest::keyClicks(input->findChild<QLineEdit*>(), texts.front());
            texts.pop_front();
            input->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            prompts << dialog->windowTitle();
            const auto file = files.empty() ? std::nullopt : files.front();
            if (!files.empty()) {
                files.pop_front();
            }
            if (file) {
                dialog->selectFile(*file);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own is not public
            } else {
                dialog->reject();
            }
        }
    }

    QTimer m_timer;
};

// Clicks `button` of a message box.
std::function<void(QMessageBox&)> clickOn(QMessageBox::StandardButton button)
{
    return [button](QMessageBox& box) { QTest::mouseClick(box.button(button), Qt::LeftButton); };
}

std::function<void(QMessageBox&)> pressEscape()
{
    return [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
}

QWidget* visibleWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void setVariable(const char* name, const std::filesystem::path& value)
{
    qputenv(name, QByteArray::fromStdString(value.string()));
}

}  // namespace

class DesktopProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aWrongSpeechChoiceEndsWithoutAWindow();
    void anUnusableDirectoryOrSettingsFileIsShownInABox_data();
    void anUnusableDirectoryOrSettingsFileIsShownInABox();
    void aSecondCopySaysSoAndEnds();
    void thePersonaWalkingOutEndsTheProgramWithoutSaving();

    void aMessageBoxAnswersWithTheButtonClicked_data();
    void aMessageBoxAnswersWithTheButtonClicked();
    void aBoxGivesTheNormalPointerBackWhileItWaits();
    void theInputBoxAndTheFileDialogGiveWhatWasChosen();

private:
    // Runs the program with `arguments` after its name; a program that
    // does not end within 30 s is ended with status 99.
    int run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("rixam"));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(30'000);
        return runDesktopProgram(arguments);
    }

    std::optional<rixam::test::TempDir> m_home;
};

// Every run has its own home, runtime, settings and data directories.
void DesktopProgramTest::init()
{
    m_home.emplace();
    const auto home = m_home->path();
    for (const char* name : {"runtime", "config", "data", "work"}) {
        std::filesystem::create_directory(home / name);
    }
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setVariable("HOME", home);
    setVariable("XDG_RUNTIME_DIR", home / "runtime");
    setVariable("XDG_CONFIG_HOME", home / "config");
    setVariable("XDG_DATA_HOME", home / "data");
}

void DesktopProgramTest::cleanup()
{
    m_home.reset();
}

void DesktopProgramTest::aWrongSpeechChoiceEndsWithoutAWindow()
{
    BoxAnswerer answerer;
    QCOMPARE(run({"--speech", "loud"}), 2);
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(visibleWindow("Form2"), nullptr);
}

void DesktopProgramTest::anUnusableDirectoryOrSettingsFileIsShownInABox_data()
{
    QTest::addColumn<bool>("directoryIsAFile");
    QTest::addColumn<QString>("settings");
    QTest::newRow("the directory is a file") << true << QString();
    QTest::newRow("broken settings") << false << QString("{ \"speech\": ");
}

void DesktopProgramTest::anUnusableDirectoryOrSettingsFileIsShownInABox()
{
    QFETCH(bool, directoryIsAFile);
    QFETCH(QString, settings);
    const auto home = m_home->path();
    const auto directory = home / "work" / "PLAIN";
    if (directoryIsAFile) {
        rixam::test::writeFile(directory, "not a directory");
    }
    if (!settings.isEmpty()) {
        std::filesystem::create_directories(home / "config" / "rixam");
        rixam::test::writeFile(home / "config" / "rixam" / "settings.json", settings.toStdString());
    }
    BoxAnswerer answerer;
    QCOMPARE(run({"--dir", QString::fromStdString(directoryIsAFile ? directory.string() : (home / "work").string())}),
             2);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, programTitle());
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
    QVERIFY(!answerer.boxes[0].text.isEmpty());
    QCOMPARE(visibleWindow("Form2"), nullptr);
}

void DesktopProgramTest::aSecondCopySaysSoAndEnds()
{
    SingleInstance first(QString::fromStdString((m_home->path() / "runtime" / "rixam.lock").string()));
    QVERIFY(first.acquire());
    BoxAnswerer answerer;
    QCOMPARE(run({"--dir", QString::fromStdString((m_home->path() / "work").string())}), 1);
    QCOMPARE(answerer.shownTexts(), QStringList{toQString(kAlreadyRunning)});
    QCOMPARE(answerer.boxes[0].title, programTitle());
    QCOMPARE(visibleWindow("Form2"), nullptr);
}

// From the main menu through the start window to the conversation, where
// the persona ends the program when told "I HATE YOU" a fourth time.
void DesktopProgramTest::thePersonaWalkingOutEndsTheProgramWithoutSaving()
{
    const auto work = m_home->path() / "work";
    BoxAnswerer answerer;
    answerer.texts = {"anne"};
    int lines = 0;
    int step = 0;
    int settled = 0;  // driver ticks the conversation window has been active for
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr) {
            return;
        }
        if (step == 0 && visibleWindow("Form2") != nullptr) {
            step = 1;
            visibleWindow("Form2")->findChild<QAbstractButton*>("COMMAND1")->click();
        } else if (step == 1 && visibleWindow("Form4") != nullptr) {
            step = 2;
            visibleWindow("Form4")->findChild<QAbstractButton*>("Command3")->click();  // a new female person
        } else if (step == 2 && visibleWindow("Form1") != nullptr && lines < 12) {
            QWidget* window = visibleWindow("Form1");
            if (QApplication::activeWindow() == nullptr) {
                // A box closed: the window behind it is active again, as a
                // window manager makes it (the headless platform does not).
                window->activateWindow();
                return;
            }
            settled = QApplication::activeWindow() == window ? settled + 1 : 0;
            // A line once the window has settled as the active one and the
            // line before is answered, not while the taught replies are read in.
            const QStringList shown = window->findChild<ConversationDisplay*>("Picture1")->lines();
            if (settled < 10 || shown.isEmpty() || shown.join("").contains("STILL WAKING UP")) {
                return;
            }
            auto* input = window->findChild<QLineEdit*>("Text1");
            input->setText(QStringLiteral("I HATE YOU"));
            ++lines;
            QTest::keyClick(input, Qt::Key_Return);
        }
    });
    driver.start();

    const int status = run({"--dir", QString::fromStdString(work.string()), "--speech", "off"});
    driver.stop();
    QVERIFY2(status == 0, qPrintable(QStringLiteral("status %1 at step %2 after %3 lines; boxes: %4")
                                         .arg(status).arg(step).arg(lines).arg(answerer.shownTexts().join(" | "))));
    // Four lines, unless the headless platform made another window active
    // meanwhile, which starts the counts over.
    QVERIFY(lines >= 4);
    QCOMPARE(answerer.prompts, QStringList{"WHAT IS YOUR NAME?"});
    QCOMPARE(answerer.shownTexts().last(), QString("Since you hate me so much I don't want to talk to you, GOOD BYE!  "
                                                  "And another thing I won't Save changes!"));
    QCOMPARE(answerer.boxes.last().title, programTitle());
    QVERIFY(!std::filesystem::exists(work / "ANNE.PSN"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void DesktopProgramTest::aMessageBoxAnswersWithTheButtonClicked_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("click");  // a standard button, or 0 for Escape
    QTest::addColumn<int>("answer");
    const auto yesNo = static_cast<int>(Buttons::YesNo);
    const auto all = static_cast<int>(Buttons::YesNoCancel);
    QTest::newRow("OK") << static_cast<int>(Buttons::Ok) << int(QMessageBox::Ok) << static_cast<int>(Answer::Ok);
    QTest::newRow("Yes") << all << int(QMessageBox::Yes) << static_cast<int>(Answer::Yes);
    QTest::newRow("No") << all << int(QMessageBox::No) << static_cast<int>(Answer::No);
    QTest::newRow("Cancel") << all << int(QMessageBox::Cancel) << static_cast<int>(Answer::Cancel);
    QTest::newRow("Escape is Cancel") << all << 0 << static_cast<int>(Answer::Cancel);
    QTest::newRow("yes or no: Yes") << yesNo << int(QMessageBox::Yes) << static_cast<int>(Answer::Yes);
    QTest::newRow("yes or no: Escape is No") << yesNo << 0 << static_cast<int>(Answer::No);
}

void DesktopProgramTest::aMessageBoxAnswersWithTheButtonClicked()
{
    QFETCH(int, buttons);
    QFETCH(int, click);
    QFETCH(int, answer);
    QtDialogs dialogs(QStringLiteral("RIXAM TITLE"), {});
    BoxAnswerer answerer;
    answerer.clicks.push_back(click == 0 ? pressEscape() : clickOn(static_cast<QMessageBox::StandardButton>(click)));
    const Answer given = dialogs.show({.text = "A <b>QUESTION</b>?", .buttons = static_cast<Buttons>(buttons),
                                       .icon = Icon::Warning});
    QCOMPARE(static_cast<int>(given), answer);
    QCOMPARE(answerer.boxes.size(), 1);
    const Box& box = answerer.boxes[0];
    QCOMPARE(box.title, QString("RIXAM TITLE"));  // no title: the program's
    QCOMPARE(box.text, QString("A <b>QUESTION</b>?"));
    QVERIFY(box.plainText);
    QCOMPARE(box.icon, QMessageBox::Warning);
    const QMessageBox::StandardButtons expected[] = {
        QMessageBox::Ok, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    QCOMPARE(box.buttons, expected[buttons]);

    // A title of its own, and the other icons.
    const std::pair<Icon, QMessageBox::Icon> icons[] = {{Icon::None, QMessageBox::NoIcon},
                                                        {Icon::Information, QMessageBox::Information},
                                                        {Icon::Question, QMessageBox::Question},
                                                        {Icon::Critical, QMessageBox::Critical}};
    for (const auto& [icon, shown] : icons) {
        QCOMPARE(dialogs.show({.text = "X", .title = "HELP", .icon = icon}), Answer::Ok);
        QCOMPARE(answerer.boxes.last().title, QString("HELP"));
        QCOMPARE(answerer.boxes.last().icon, shown);
    }
}

// A turn shows the busy pointer; a box it opens shows the normal one, and
// the busy one comes back when the box closes.
void DesktopProgramTest::aBoxGivesTheNormalPointerBackWhileItWaits()
{
    QtDialogs dialogs(programTitle(), {});
    BoxAnswerer answerer;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    dialogs.showMessage("WAIT");
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(answerer.boxes[0].arrowWhileOpen);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void DesktopProgramTest::theInputBoxAndTheFileDialogGiveWhatWasChosen()
{
    const auto work = m_home->path() / "work";
    rixam::test::writeFile(work / "ANNE.PSN", "x");
    QtDialogs dialogs(programTitle(), QString::fromStdString(work.string()));
    BoxAnswerer answerer;

    answerer.texts = {"anne marie"};
    QCOMPARE(dialogs.askText({}, "WHAT IS YOUR NAME?"), std::string("anne marie"));
    QCOMPARE(dialogs.askText("TITLE", "AND NOW?"), std::string());  // cancelled
    QCOMPARE(answerer.prompts, (QStringList{"WHAT IS YOUR NAME?", "AND NOW?"}));

    const FileRequest request{"Load Rixam saved person", "Rixam Files (*.PSN)", "*.PSN"};
    answerer.files = {QString::fromStdString((work / "ANNE.PSN").string()), std::nullopt};
    const auto chosen = dialogs.askFile(request);
    QVERIFY(chosen.has_value());
    QCOMPARE(QString::fromStdString(std::filesystem::weakly_canonical(*chosen).string()),
             QString::fromStdString(std::filesystem::weakly_canonical(work / "ANNE.PSN").string()));
    QVERIFY(!dialogs.askFile(request).has_value());
    QCOMPARE(answerer.prompts.mid(2), (QStringList{"Load Rixam saved person", "Load Rixam saved person"}));
}

}  // namespace rixam::gui

QTEST_MAIN(rixam::gui::DesktopProgramTest)
#include "DesktopProgramTest.moc"
