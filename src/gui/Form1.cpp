#include "Form1.h"

#include "Controls.h"
#include "ConversationDisplay.h"
#include "WindowTexts.h"
#include "FRMLRN.h"
#include "FaceDrawing.h"
#include "FacePicture.h"
#include "Form1Widgets.h"
#include "HistoryWindow.h"
#include "KnowledgeWarmUp.h"
#include "QtDialogs.h"
#include "Twips.h"

#include "SessionHistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace rixam::gui {

namespace {

namespace texts = presentation;

// Shown while the taught replies are still being read in; the line is
// answered as soon as they are.
constexpr std::string_view kWakingUp = "YAWN...  I'M STILL WAKING UP.  GIVE ME A MOMENT.";
constexpr int kWakingUpPoll = 20;  // ms

constexpr int kFontPoints = 8;
constexpr int kDemoInterval = 4000;
constexpr int kFirstFaceInterval = 1;

const QColor kDarkCyan(0, 128, 128);
const QColor kLightText(255, 255, 255);
const QColor kShapeColour(0, 92, 92);

// The busy pointer while the persona thinks.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

void setDarkCyan(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kDarkCyan);
    palette.setColor(QPalette::Text, kLightText);
    // A selection shows inverted.
    palette.setColor(QPalette::Highlight, kLightText);
    palette.setColor(QPalette::HighlightedText, kDarkCyan);
    widget->setPalette(palette);
}

// Where the name label stands, and how small it may be.
QRect nameLabelDesign()
{
    return Twips::rect(4680, 2640, 105, 300);
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

Form1::Form1(GuiContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_faceClock(context.random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(texts::kCaption));
    setFixedSize(Twips::size(9570, 6810));
    // The controls' sizes were made for a small font.
    QFont small = font();
    small.setPointSize(kFontPoints);
    setFont(small);
    createControls();
    // The history opens by a key and from the display's context menu.
    addHistoryWindow(this, m_picture1, history());
    connectControls();
    setDemo(false);
    m_text1->setFocus();
    // The face's clock runs from the start; its first tick comes at once.
    m_timer2->start();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    // In the order of the design, which is also the order of the Tab key.
    m_text1 = place(new QLineEdit(this), "Text1", Twips::rect(360, 2970, 9060, 375));
    m_text1->setAccessibleName(QStringLiteral("Your sentence"));
    setDarkCyan(m_text1);

    m_check1 = place(new QCheckBox(QStringLiteral("Learning Ability"), this), "Check1",
                     Twips::rect(6120, 4005, 1590, 240));
    m_check1->setAccessibleName(QStringLiteral("Learning Ability"));

    m_command4 = makeButton(this, "Command4", QStringLiteral("&HELP"), Twips::rect(8010, 3960, 1230, 330));
    m_command4->setAccessibleName(QStringLiteral("HELP"));
    m_command3 = makeButton(this, "Command3", QStringLiteral("&TEACH RIX"), Twips::rect(6120, 3600, 1725, 330));
    m_command3->setAccessibleName(QStringLiteral("TEACH RIX"));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kDemoInterval);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kFirstFaceInterval);
    m_wakingUp = new QTimer(this);
    m_wakingUp->setInterval(kWakingUpPoll);

    m_picture3 = place(new FacePicture(this), "Picture3", Twips::rect(90, 180, 2055, 1695));
    m_picture3->setAccessibleName(QStringLiteral("Rix's face"));
    m_picture3->setFocusPolicy(Qt::TabFocus);

    m_text2[0] = place(new StripEdit(this), "Text2_0", Twips::rect(270, 2970, 120, 375));
    m_text2[1] = place(new StripEdit(this), "Text2_1", Twips::rect(270, 4500, 120, 2280));
    for (auto* strip : m_text2) {
        strip->setAccessibleName(QStringLiteral("Left strip"));
        // Too narrow to type into: a click reaches them, the Tab key passes them by.
        strip->setFocusPolicy(Qt::ClickFocus);
        setDarkCyan(strip);
    }

    m_picture1 = place(new ConversationDisplay(this), "Picture1", Twips::rect(360, 4500, 9105, 2280));
    m_picture1->setAccessibleName(QStringLiteral("Rix's answer"));
    m_picture1->setFocusPolicy(Qt::TabFocus);
    setDarkCyan(m_picture1);

    m_command2 = makeButton(this, "Command2", QStringLiteral("E&xit"), Twips::rect(8010, 3600, 1215, 330));
    m_command2->setAccessibleName(QStringLiteral("Exit"));
    // The default button, hidden behind the face: ENTER reaches it from the
    // input box, so it needs no focus of its own.
    m_command1 = makeButton(this, "Command1", QStringLiteral("OK"), Twips::rect(540, 1320, 90, 195));
    m_command1->setAccessibleName(QStringLiteral("OK"));
    m_command1->setFocusPolicy(Qt::NoFocus);
    m_command1->setDefault(true);

    m_sspanel1 = place(new RaisedPanel(QStringLiteral("III"), this), "SSPanel1", Twips::rect(7515, 1080, 735, 555));
    m_sspanel1->setAccessibleName(QStringLiteral("III"));
    QFont editionFont = m_sspanel1->font();
    editionFont.setBold(true);
    editionFont.setPixelSize(Twips::px(390));
    m_sspanel1->setFont(editionFont);
    m_sspanel2 = place(new RaisedPanel({}, this), "SSPanel2", Twips::rect(5895, 3420, 3525, 1050));

    m_label5 = place(new ClickableLabel({}, this), "Label5", Twips::rect(90, 6570, 75, 195));
    m_label3 = place(new ClickableLabel(toQString(texts::kQuickHelp), this), "Label3", Twips::rect(315, 3420, 4155, 705));
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2 = place(new ClickableLabel({}, this), "Label2", nameLabelDesign());
    m_label1 = place(new ClickableLabel(toQString(kPersonaName), this), "Label1", Twips::rect(4080, 4185, 1215, 255));
    QFont nameFont = m_label2->font();
    nameFont.setBold(true);
    m_label2->setFont(nameFont);
    m_label1->setFont(nameFont);

    m_shape1 = place(new OutlineShape(this), "Shape1", Twips::rect(2250, 1980, 5355, 1035));
    QPalette shapePalette = m_shape1->palette();
    shapePalette.setColor(QPalette::WindowText, kShapeColour);
    m_shape1->setPalette(shapePalette);
    m_label4 = place(new ClickableLabel(toQString(texts::kProductNotice), this), "Label4", Twips::rect(2220, 1740, 5715, 255));
    m_label4->setAlignment(Qt::AlignCenter);
    m_image1 = place(new TitlePicture(this), "Image1", Twips::rect(855, 90, 7215, 3315));
    m_image1->setAccessibleName(QStringLiteral("RIXAM"));

    // Stacking: the picture at the back, the panel behind its buttons, the
    // default button behind the face.
    m_sspanel2->lower();
    m_image1->lower();
    m_command1->stackUnder(m_picture3);
}

void Form1::connectControls()
{
    connect(m_check1, &QCheckBox::stateChanged, this, &Form1::learningSwitched);
    connect(m_command4, &QPushButton::clicked, this, &Form1::help);
    connect(m_command3, &QPushButton::clicked, this, &Form1::teach);
    connect(m_timer1, &QTimer::timeout, this, &Form1::demoTurn);
    connect(m_timer2, &QTimer::timeout, this, &Form1::drawFace);
    connect(m_wakingUp, &QTimer::timeout, this, &Form1::answerWaitingLine);
    connect(m_picture3, &FacePicture::poked, this, &Form1::poke);
    using presentation::ClickTarget;
    for (auto* strip : m_text2) {
        connect(strip, &StripEdit::doubleClicked, this, [this] { showReaction(ClickTarget::Strip); });
    }
    connect(m_picture1, &ConversationDisplay::clicked, this, [this] { showReaction(ClickTarget::Display); });
    connect(m_command2, &QPushButton::clicked, this, &Form1::exitConversation);
    connect(m_command1, &QPushButton::clicked, this, &Form1::turn);
    connect(m_label5, &ClickableLabel::clicked, this, [this] { showReaction(ClickTarget::SecretButton); });
    connect(m_label3, &ClickableLabel::clicked, this, [this] { showReaction(ClickTarget::QuickHelp); });
    connect(m_label2, &ClickableLabel::clicked, this, [this] { showReaction(ClickTarget::UserName); });
    connect(m_label1, &ClickableLabel::clicked, this, [this] { showReaction(ClickTarget::PersonaName); });
    connect(m_label4, &ClickableLabel::clicked, this, [this] { showReaction(ClickTarget::ProductNotice); });
}

void Form1::greetNewPerson()
{
    presentation::startConversation(history(), true);
    for (const auto line : kNewPersonGreeting) {
        print(line);
    }
}

void Form1::startDemo()
{
    setDemo(true);
    m_text1->hide();
    for (const auto& line : presentation::startDemo(m_context.session, history())) {
        print(line);
    }
    m_timer1->start();
    m_text2[0]->hide();
    m_label1->show();
    m_label2->hide();
    m_label3->setText(toQString(texts::kDemoQuickHelp));
    showDemoSides();
    if (m_active) {
        greyLearningSwitch();
    }
}

bool Form1::demoRunning() const
{
    return !m_command1->isEnabledTo(this);
}

bool Form1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (m_activation.onEvent(event)) {
    case WindowActivation::Change::Activated:
        if (!m_active && isVisible()) {
            activation();
        }
        break;
    case WindowActivation::Change::Deactivated: {
        // Only another window of the program ends the activation; moving to
        // another program does not.
        const QWidget* now = QApplication::activeWindow();
        // The history window is part of this one.
        if (m_active && now != nullptr && now != this && qobject_cast<const HistoryWindow*>(now) == nullptr) {
            deactivation();
        }
        break;
    }
    case WindowActivation::Change::None:
        break;
    }
    return handled;
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown for a conversation, not brought back from an icon.
    if (!event->spontaneous() && !history().open()) {
        presentation::startConversation(history(), false);
    }
    if (!demoRunning()) {
        showUserName(toQString(m_context.session.conversation().profile.name));
    }
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A focused button takes ENTER itself; anywhere else the default button does.
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        (button != nullptr ? button : m_command1)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing the window by its frame is leaving the conversation, with the
// question that goes with it; closing it for good is the program's own move.
void Form1::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    exitConversation();
}

void Form1::activation()
{
    m_active = true;
    m_check1->setCheckState(Qt::Checked);
    const auto activated = presentation::activate(m_context.session, history());
    if (!activated.knowledgeFileError.empty()) {
        m_context.dialogs.show({.text = activated.knowledgeFileError, .icon = Icon::Warning});
    }
    if (demoRunning()) {
        greyLearningSwitch();
    }
    // The face is drawn at once, for the person the window talks to now.
    drawFace();
    m_timer2->start();
    for (const auto& line : activated.greeting) {
        print(line);
    }
}

void Form1::deactivation()
{
    m_active = false;
    m_picture1->clear();
    m_text1->clear();
    m_timer2->stop();
    // A line still waiting for the taught replies goes with the cleared box.
    m_wakingUp->stop();
    m_waitingLine.reset();
    m_faceClock.stop();
    m_context.session.deactivate();
}

void Form1::learningSwitched(int state)
{
    if (demoRunning()) {
        // The switch stays grey while the personas talk, and nothing taught is used.
        m_context.session.setLearning(false);
        m_check1->setCheckState(Qt::PartiallyChecked);
        return;
    }
    m_check1->setTristate(false);
    const bool on = state != Qt::Unchecked;
    m_command3->setEnabled(on);
    m_context.session.switchLearning(on);
}

void Form1::greyLearningSwitch()
{
    m_check1->setCheckState(Qt::PartiallyChecked);
    m_command3->setEnabled(false);
}

void Form1::turn()
{
    // While the taught replies are still being read in, the line waits; a
    // line sent again meanwhile takes its place.
    if (auto* warmUp = m_context.knowledgeWarmUp; warmUp != nullptr && !warmUp->ready()) {
        if (!m_waitingLine) {
            m_picture1->clear();
            print({});
            print(kWakingUp);
            history().shown(kPersonaName, kWakingUp);
            m_wakingUp->start();
        }
        m_waitingLine = m_text1->text();
        return;
    }
    answer(m_text1->text());
}

void Form1::answerWaitingLine()
{
    if (!m_waitingLine || !m_context.knowledgeWarmUp->ready()) {
        return;
    }
    m_wakingUp->stop();
    const QString line = *std::exchange(m_waitingLine, std::nullopt);
    answer(line);
}

void Form1::answer(const QString& line)
{
    m_label5->setText(QStringLiteral("X"));
    m_picture1->clear();
    bool ended = false;
    {
        const BusyPointer busy;
        const TurnResult result = presentation::submitLine(m_context.session, history(), toStdString(line));
        showTurn(result);
        ended = result.programEnded;
    }
    if (ended) {
        history().finish();
        m_context.shell.quit();
        return;
    }
    // A turn may have renamed the person.
    showUserName(toQString(m_context.session.conversation().profile.name));
    selectInput();
}

void Form1::showTurn(const TurnResult& result)
{
    if (result.displayCleared) {
        m_picture1->clear();
    }
    for (const auto& line : result.display) {
        print(line);
    }
    if (result.spoken) {
        m_context.speech.speakReply(*result.spoken, demoRunning());
    }
}

void Form1::teach()
{
    if (auto* warmUp = m_context.knowledgeWarmUp; warmUp != nullptr) {
        warmUp->wait();
    }
    m_teachSentence = m_text1->text();
    // The teach dialog is another window of the program: this one gives way
    // to it and becomes active again when it closes.
    if (m_active) {
        deactivation();
    }
    const QString taught = FRMLRN::run(m_context, m_teachSentence, this);
    if (!m_active && isVisible()) {
        activation();
    }
    m_text1->setFocus();
    m_text1->setText(m_teachSentence);
    m_teachSentence.clear();
    print({});
    m_picture1->print(taught);
    history().shown(kPersonaName, toStdString(taught));
    selectInput();
}

void Form1::help()
{
    m_context.dialogs.show({.text = demoRunning() ? texts::kDemoHelp : texts::kHelp, .title = texts::kHelpTitle});
}

void Form1::exitConversation()
{
    const bool demo = demoRunning();
    const Leaving leaving = m_context.session.leave(LeaveChoice::Ask);
    if (leaving.outcome == Leaving::Outcome::Stay) {
        return;
    }
    if (demo) {
        endDemo();
        leaveWindow(true);
        return;
    }
    leaveWindow(leaving.done == LeaveChoice::Save);
}

void Form1::leaveWindow(bool unload)
{
    if (m_active) {
        deactivation();
    }
    history().finish();
    // A box that was over the window is gone with it: showing the window
    // again is a new activation.
    m_activation = WindowActivation{};
    hide();
    m_context.shell.showMainMenu();
    if (unload) {
        emit unloaded();
    }
}

void Form1::demoTurn()
{
    setDemo(true);
    // The line to answer stands in the hidden input box, as a typed one would.
    m_text1->setText(toQString(m_context.session.conversation().relayReply));
    bool ended = false;
    {
        const BusyPointer busy;
        const auto exchange = presentation::demoTick(m_context.session, history());
        showTurn(exchange.result);
        ended = exchange.result.programEnded;
    }
    if (ended) {
        history().finish();
        m_context.shell.quit();
        return;
    }
    showDemoSides();
}

// The persona shown above the display, and the side it talks to.
void Form1::showDemoSides()
{
    m_label1->setText(toQString(m_context.session.demoPersona()));
    showUserName(toQString(m_context.session.conversation().profile.name));
}

void Form1::drawFace()
{
    const auto drawing = m_faceClock.tick(m_context.session.conversation().profile.counts, demoRunning());
    m_timer2->setInterval(drawing.nextInterval);
    m_picture3->setDrawing(drawing);
}

void Form1::poke()
{
    QApplication::beep();
    const auto reaction = m_context.pokes.poke();
    showMessage(reaction.message);
    if (reaction.leavesWindow) {
        // The personas stop talking as Exit stops them.
        if (demoRunning()) {
            m_context.session.leave(LeaveChoice::None);
            endDemo();
        }
        leaveWindow(true);
    }
}

void Form1::endDemo()
{
    m_timer1->stop();
    setDemo(false);
}

void Form1::showReaction(presentation::ClickTarget target)
{
    const auto box = presentation::clickReaction(target, toStdString(m_label2->text()));
    m_context.dialogs.show({.text = box.text, .title = box.title});
}

void Form1::setDemo(bool running)
{
    m_command1->setEnabled(!running);
    m_context.session.conversation().demo = running;
}

presentation::ConversationHistory& Form1::history()
{
    return m_context.history != nullptr ? *m_context.history : m_ownHistory;
}

void Form1::print(std::string_view line)
{
    m_picture1->print(toQString(line));
}

void Form1::selectInput()
{
    // The cursor goes to the end and back to the start with the shift key
    // held: the whole line is selected, so the next typing replaces it.
    m_text1->end(false);
    m_text1->home(true);
}

void Form1::showUserName(const QString& name)
{
    // The name label grows with the name, up to the window's edge.
    m_label2->setText(name);
    const QRect design = nameLabelDesign();
    const int room = width() - design.left();
    m_label2->resize(std::clamp(m_label2->sizeHint().width(), design.width(), std::max(design.width(), room)),
                     design.height());
}

void Form1::showMessage(std::string_view text)
{
    m_context.dialogs.showMessage(text);
}

}  // namespace rixam::gui
