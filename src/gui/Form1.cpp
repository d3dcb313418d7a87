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
#include "ScreenReader.h"
#include "Twips.h"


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

constexpr int kWakingUpPoll = 20;  // ms

constexpr int kFontPoints = 8;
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

// A button's caption from the window's table, '&' before Alt's letter, and
// the caption without the mark, for screen readers.
QString buttonCaption(presentation::WindowButton button)
{
    return toQString(presentation::captionOf(button));
}

QString plainCaption(presentation::WindowButton button)
{
    return QString::fromStdString(presentation::markedCaption(presentation::captionOf(button)).plain());
}

}  // namespace

Form1::Form1(GuiContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_window(context.session, context.pokes, &history())
    , m_faceClock(context.random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(texts::kCaption));
    setFixedSize(Twips::size(9570, 6810));
    // The controls' sizes were made for a small font.
    QFont small = font();
    small.setPointSize(kFontPoints);
    setFont(small);
    m_announcer = new ScreenReaderAnnouncer(this);
    createControls();
    // The history opens by a key and from the display's context menu.
    addHistoryWindow(this, m_picture1, history());
    connectControls();
    render();
    m_text1->setFocus();
    // The face's clock runs from the start; its first tick comes at once.
    m_timer2->start();
}

Form1::~Form1()
{
    // The history window goes before the window's own history it shows.
    delete historyWindowOf(this);
}

void Form1::createControls()
{
    using presentation::WindowButton;
    // In the order of the design, which is also the order of the Tab key.
    m_text1 = place(new QLineEdit(this), "Text1", Twips::rect(360, 2970, 9060, 375));
    m_text1->setAccessibleName(toQString(texts::kInputName));
    setDarkCyan(m_text1);

    m_check1 = place(new QCheckBox(toQString(texts::kLearningAbility), this), "Check1",
                     Twips::rect(6120, 4005, 1590, 240));
    m_check1->setAccessibleName(toQString(texts::kLearningAbility));

    m_command4 = makeButton(this, "Command4", buttonCaption(WindowButton::Help), Twips::rect(8010, 3960, 1230, 330));
    m_command4->setAccessibleName(plainCaption(WindowButton::Help));
    m_command3 = makeButton(this, "Command3", buttonCaption(WindowButton::Teach), Twips::rect(6120, 3600, 1725, 330));
    m_command3->setAccessibleName(plainCaption(WindowButton::Teach));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(presentation::kDemoInterval);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kFirstFaceInterval);
    m_wakingUp = new QTimer(this);
    m_wakingUp->setInterval(kWakingUpPoll);

    m_picture3 = place(new FacePicture(this), "Picture3", Twips::rect(90, 180, 2055, 1695));
    m_picture3->setAccessibleName(toQString(texts::kFaceName));
    m_picture3->setAccessibleDescription(toQString(texts::kFaceDescription));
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
    m_picture1->setAccessibleName(toQString(texts::kDisplayName));
    m_picture1->setFocusPolicy(Qt::TabFocus);
    setDarkCyan(m_picture1);

    m_command2 = makeButton(this, "Command2", buttonCaption(WindowButton::Exit), Twips::rect(8010, 3600, 1215, 330));
    m_command2->setAccessibleName(plainCaption(WindowButton::Exit));
    // The default button, hidden behind the face: ENTER reaches it from the
    // input box, so it needs no focus of its own.
    m_command1 = makeButton(this, "Command1", QStringLiteral("OK"), Twips::rect(540, 1320, 90, 195));
    m_command1->setAccessibleName(QStringLiteral("OK"));
    m_command1->setFocusPolicy(Qt::NoFocus);
    m_command1->setDefault(true);

    m_sspanel1 = place(new RaisedPanel(toQString(texts::kEdition), this), "SSPanel1", Twips::rect(7515, 1080, 735, 555));
    m_sspanel1->setAccessibleName(toQString(texts::kEdition));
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
    m_image1->setAccessibleName(toQString(texts::kTitleName));

    // Stacking: the picture at the back, the panel behind its buttons, the
    // default button behind the face.
    m_sspanel2->lower();
    m_image1->lower();
    m_command1->stackUnder(m_picture3);
}

void Form1::connectControls()
{
    using presentation::ClickTarget;
    connect(m_check1, &QCheckBox::clicked, this, [this](bool on) { carryOut(m_window.switchLearning(on)); });
    connect(m_command4, &QPushButton::clicked, this, [this] { carryOut(m_window.help()); });
    connect(m_command3, &QPushButton::clicked, this, &Form1::teach);
    connect(m_timer1, &QTimer::timeout, this, &Form1::demoTurn);
    connect(m_timer2, &QTimer::timeout, this, &Form1::drawFace);
    connect(m_wakingUp, &QTimer::timeout, this, &Form1::answerWaitingLine);
    connect(m_picture3, &FacePicture::poked, this, [this] { carryOut(m_window.poke()); });
    const auto reaction = [this](ClickTarget target) { return [this, target] { carryOut(m_window.click(target)); }; };
    for (auto* strip : m_text2) {
        connect(strip, &StripEdit::doubleClicked, this, reaction(ClickTarget::Strip));
    }
    connect(m_picture1, &ConversationDisplay::clicked, this, reaction(ClickTarget::Display));
    // Every line the display shows is said as it appears, wherever the focus is.
    connect(m_picture1, &ConversationDisplay::printed, m_announcer, &ScreenReaderAnnouncer::announce);
    connect(m_command2, &QPushButton::clicked, this, &Form1::exitConversation);
    connect(m_command1, &QPushButton::clicked, this, &Form1::turn);
    connect(m_label5, &ClickableLabel::clicked, this, reaction(ClickTarget::SecretButton));
    connect(m_label3, &ClickableLabel::clicked, this, reaction(ClickTarget::QuickHelp));
    connect(m_label2, &ClickableLabel::clicked, this, reaction(ClickTarget::UserName));
    connect(m_label1, &ClickableLabel::clicked, this, reaction(ClickTarget::PersonaName));
    connect(m_label4, &ClickableLabel::clicked, this, reaction(ClickTarget::ProductNotice));
}

void Form1::open(presentation::OpeningStep step)
{
    carryOut(m_window.open(step));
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
        if (!m_window.state().active && isVisible()) {
            activation();
        }
        break;
    case WindowActivation::Change::Deactivated: {
        // Only another window of the program ends the activation; moving to
        // another program does not.
        const QWidget* now = QApplication::activeWindow();
        // The history window is part of this one.
        if (m_window.state().active && now != nullptr && now != this &&
            qobject_cast<const HistoryWindow*>(now) == nullptr) {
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
    const auto shown = m_window.showPerson();
    // The focus goes into the input box when the window is shown for a
    // conversation; one brought back from an icon keeps its focus.
    if (event->spontaneous()) {
        render();
    } else {
        carryOut(shown);
    }
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        const auto focus = button != nullptr                ? presentation::Focus::Button
                           : focusWidget() == m_picture3     ? presentation::Focus::Face
                           : focusWidget() == m_text1        ? presentation::Focus::Input
                                                             : presentation::Focus::Other;
        switch (presentation::keyAction(focus, presentation::Key::Enter)) {
        case presentation::KeyAction::PressFocused:
            button->click();
            break;
        case presentation::KeyAction::Send:
            m_command1->click();
            break;
        case presentation::KeyAction::Poke:
            m_picture3->poke();
            break;
        case presentation::KeyAction::None:
            break;
        }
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
    carryOut(m_window.activate());
}

void Form1::deactivation()
{
    // A line still waiting for the taught replies goes with the cleared box.
    m_wakingUp->stop();
    m_waitingLine.reset();
    carryOut(m_window.deactivate());
}

void Form1::turn()
{
    if (demoRunning()) {
        return;
    }
    // While the taught replies are still being read in, the line waits; a
    // line sent again meanwhile takes its place.
    if (auto* warmUp = m_context.knowledgeWarmUp; warmUp != nullptr && !warmUp->ready()) {
        if (!m_waitingLine) {
            m_window.showWakingUp();
            render();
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
    presentation::Effects effects;
    {
        const BusyPointer busy;
        effects = m_window.turn(toStdString(line));
    }
    carryOut(effects);
}

void Form1::teach()
{
    if (auto* warmUp = m_context.knowledgeWarmUp; warmUp != nullptr) {
        warmUp->wait();
    }
    carryOut(m_window.beginTeach(toStdString(m_text1->text())));
    const QString taught = FRMLRN::run(m_context, toQString(m_window.teachSentence()), this);
    carryOut(m_window.endTeach(toStdString(taught), isVisible()));
}

void Form1::exitConversation()
{
    carryOut(m_window.exit());
}

void Form1::demoTurn()
{
    presentation::Effects effects;
    {
        const BusyPointer busy;
        effects = m_window.demoTick();
    }
    carryOut(effects);
}

void Form1::drawFace()
{
    const auto drawing = m_faceClock.tick(m_context.session.conversation().profile.counts, demoRunning());
    m_timer2->setInterval(drawing.nextInterval);
    m_picture3->setDrawing(drawing);
}

void Form1::carryOut(const presentation::Effects& effects)
{
    using Kind = presentation::Effect::Kind;
    render();
    for (const auto& effect : effects) {
        switch (effect.kind) {
        case Kind::Message:
            m_context.dialogs.show({.text = effect.text, .title = effect.title, .icon = effect.icon});
            break;
        case Kind::Beep:
            QApplication::beep();
            break;
        case Kind::Speak:
            m_context.speech.speakReply(effect.text, false);
            break;
        case Kind::SetInput:
            m_text1->setText(toQString(effect.text));
            break;
        case Kind::FocusInput:
            m_text1->setFocus();
            break;
        case Kind::SelectInput:
            selectInput();
            break;
        case Kind::StartFace:
            drawFace();
            m_timer2->start();
            break;
        case Kind::StopFace:
            m_timer2->stop();
            m_faceClock.stop();
            break;
        case Kind::StartDemoClock:
            m_timer1->start();
            break;
        case Kind::StopDemoClock:
            m_timer1->stop();
            break;
        case Kind::LeaveWindow:
            leaveWindow(effect.unload);
            return;
        case Kind::QuitProgram:
            m_context.shell.quit();
            return;
        }
    }
}

void Form1::render()
{
    const auto& state = m_window.state();
    showDisplay();
    {
        const QSignalBlocker quiet(m_check1);
        m_check1->setTristate(state.learning == presentation::LearningSwitch::Grey);
        m_check1->setCheckState(state.learning == presentation::LearningSwitch::Grey ? Qt::PartiallyChecked
                                : state.learning == presentation::LearningSwitch::On ? Qt::Checked
                                                                                      : Qt::Unchecked);
    }
    m_command3->setEnabled(state.teachEnabled);
    m_command1->setEnabled(!state.demo);
    m_text1->setVisible(state.inputVisible);
    m_text2[0]->setVisible(state.stripVisible);
    m_label2->setVisible(state.userNameVisible);
    m_label1->setText(toQString(state.personaName));
    m_label3->setText(toQString(state.quickHelp));
    m_label5->setText(toQString(state.secret));
    if (m_label2->text() != toQString(state.userName)) {
        showUserName(toQString(state.userName));
    }
}

// The display shows the model's lines: what was printed since it last
// showed is printed below, anything else (a display cleared since) clears it
// first.
void Form1::showDisplay()
{
    const auto& state = m_window.state();
    const auto& lines = state.display;
    const QStringList& shown = m_picture1->lines();
    bool continues = state.displayClears == m_shownClears && shown.size() <= static_cast<qsizetype>(lines.size());
    m_shownClears = state.displayClears;
    for (qsizetype i = 0; continues && i < shown.size(); ++i) {
        continues = shown.at(i) == toQString(lines[static_cast<std::size_t>(i)]);
    }
    if (!continues) {
        m_picture1->clear();
    }
    for (auto i = static_cast<std::size_t>(continues ? shown.size() : 0); i < lines.size(); ++i) {
        m_picture1->print(toQString(lines[i]));
    }
}

void Form1::leaveWindow(bool unload)
{
    // A box that was over the window is gone with it: showing the window
    // again is a new activation.
    m_activation = WindowActivation{};
    hide();
    m_context.shell.showMainMenu();
    if (unload) {
        emit unloaded();
    }
}

presentation::ConversationHistory& Form1::history()
{
    return m_context.history != nullptr ? *m_context.history : m_ownHistory;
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


}  // namespace rixam::gui
