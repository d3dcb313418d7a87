#include "Accessibility.h"

#include "ConversationDisplay.h"
#include "FacePicture.h"
#include "Form1Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include <type_traits>

namespace rixam::gui {

namespace {

// Read-only, multi-line text: the lines the display shows, with the reading
// cursor as its caret. A text rather than a label, so that screen readers
// read its lines and follow the cursor.
class DisplayAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(ConversationDisplay* display)
        : QAccessibleWidget(display, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            // The cast picks the text interface's part of this object. With two base classes that
            // part has its own address, and the void pointer returned here can no longer be
            // adjusted by the caller.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return display()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    // Nothing can be selected, and there is no cursor.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return display()->cursorPosition(); }
    void setCursorPosition(int position) override { display()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = display()->text();
        // A negative or too large end means the end of the text. For "Hello", (1, 3) gives "el",
        // (1, -1) gives "ello" and (5, -1) gives nothing.
        if (endOffset < 0 || endOffset > all.size()) {
            endOffset = static_cast<int>(all.size());
        }
        if (startOffset < 0 || startOffset >= endOffset) {
            return {};
        }
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(display()->text().size()); }

    QRect characterRect(int offset) const override
    {
        // The display works in its own coordinates, while accessibility clients expect screen
        // coordinates; offsetAtPoint converts the opposite way.
        const QRect local = display()->characterRect(offset);
        if (local.isNull()) {
            return {};
        }
        return {display()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return display()->offsetAt(display()->mapFromGlobal(point));
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    // Reports the whole text as one run without attributes, so a client stepping from run to run
    // is done after one call.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a ConversationDisplay.
    ConversationDisplay* display() const { return static_cast<ConversationDisplay*>(widget()); }
};

// A widget without a role of its own that can be pressed.
template <typename Widget>
class PressableAccessible final : public QAccessibleWidget {
public:
    PressableAccessible(Widget* pressable, QAccessible::Role role)
        : QAccessibleWidget(pressable, role)
    {
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if constexpr (std::is_same_v<Widget, FacePicture>) {
            if (actionName == pressAction()) {
                return {QStringLiteral("space")};
            }
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            // Later, from the event loop: the press may open a modal box,
            // and the screen reader waits for this call to return.
            QTimer::singleShot(0, widget(), [pressed = static_cast<Widget*>(widget())] { press(pressed); });
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if constexpr (std::is_same_v<Widget, ClickableLabel>) {
            // A label is named by its caption unless it was named otherwise.
            if (kind == QAccessible::Name && text.isEmpty()) {
                text = static_cast<Widget*>(widget())->text();
            }
        }
        return text;
    }

private:
    static void press(FacePicture* face) { face->poke(); }
    static void press(ClickableLabel* label) { label->click(); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(ConversationDisplay::staticMetaObject.className())) {
        return new DisplayAccessible(static_cast<ConversationDisplay*>(object));
    }
    if (className == QLatin1String(FacePicture::staticMetaObject.className())) {
        // Pressed with a click or the keyboard, like a button.
        return new PressableAccessible<FacePicture>(static_cast<FacePicture*>(object), QAccessible::Button);
    }
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        return new PressableAccessible<ClickableLabel>(static_cast<ClickableLabel*>(object),
                                                       QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    // A local static is initialised once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace rixam::gui
