/*
 * Keeps the printed lines in m_lines and shows them from the top down, with a reading cursor that
 * the keyboard and screen readers move. The cursor and every offset count characters of the lines
 * joined by one line feed each, so the methods that walk the lines add a line's length plus one to
 * reach the next start. lineAt and lineOrigin turn an offset into a line and a line into pixels,
 * and painting, key handling and the accessibility queries rest on them. Changes to the text or
 * cursor update the state first, then ask for a repaint and tell the accessibility layer.
 */
#include "ConversationDisplay.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace rixam::gui {

namespace {
// Room between the frame and the text, in pixels.
constexpr int kTextMargin = 3;
}  // namespace

ConversationDisplay::ConversationDisplay(QWidget* parent)
    : QFrame(parent)
{
    installAccessibleInterfaces();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // paintEvent draws only text over this fill, so the fill is what removes the previous picture
    // of the lines.
    setAutoFillBackground(true);
}

void ConversationDisplay::print(const QString& line)
{
    const bool first = m_lines.isEmpty();
    // Taken before the append, since the event needs the place where the new text begins. With
    // "ab" shown, printing "cd" reports "\ncd" inserted at 2.
    const int position = static_cast<int>(text().size());
    m_lines.append(line);
    update();
    QAccessibleTextInsertEvent inserted(this, position, first ? line : QLatin1Char('\n') + line);
    QAccessible::updateAccessibility(&inserted);
    // Comes last, so a directly connected slot already finds the line in the display.
    emit printed(line);
}

void ConversationDisplay::clear()
{
    if (m_lines.isEmpty()) {
        return;
    }
    // The removal event carries the old text, which is gone once m_lines is cleared.
    const QString removed = text();
    m_lines.clear();
    m_cursor = 0;
    update();
    QAccessibleTextRemoveEvent removedEvent(this, 0, removed);
    QAccessible::updateAccessibility(&removedEvent);
}

void ConversationDisplay::setCursorPosition(int position)
{
    // The upper bound is the text's size, not the last character, so the cursor can stand after
    // the end. Left at 0 or Right at the end is clamped back and reports nothing.
    position = std::clamp(position, 0, static_cast<int>(text().size()));
    if (position == m_cursor) {
        return;
    }
    m_cursor = position;
    update();
    QAccessibleTextCursorEvent moved(this, m_cursor);
    QAccessible::updateAccessibility(&moved);
}

std::pair<int, int> ConversationDisplay::lineAt(int offset) const
{
    int start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const int end = start + static_cast<int>(m_lines.at(i).size());
        if (offset <= end || i == m_lines.size() - 1) {
            return {i, start};
        }
        start = end + 1;
    }
    // Reached only without lines; callers therefore read the line with m_lines.value, which gives
    // an empty string for a missing index.
    return {0, 0};
}

QPoint ConversationDisplay::lineOrigin(int line) const
{
    const QRect area = contentsRect();
    return {area.left() + kTextMargin, area.top() + line * fontMetrics().lineSpacing()};
}

// The character's box in widget coordinates, or a null rectangle for an offset outside the text or
// at its very end.
QRect ConversationDisplay::characterRect(int offset) const
{
    const QFontMetrics metrics = fontMetrics();
    int start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        const int length = static_cast<int>(line.size());
        if (offset >= start && offset <= start + length) {
            const int column = offset - start;
            if (column == length && i == m_lines.size() - 1) {
                break;  // past the end of the text
            }
            const QPoint origin = lineOrigin(i);
            // Measures the whole prefix, as drawText lays the line out from its left edge.
            const int x = origin.x() + metrics.horizontalAdvance(line.left(column));
            // The line end is shown as the room of one average character.
            const int width = column < length ? metrics.horizontalAdvance(line.mid(column, 1))
                                              : metrics.averageCharWidth();
            return {x, origin.y(), width, metrics.lineSpacing()};
        }
        start += length + 1;
    }
    return {};
}

int ConversationDisplay::offsetAt(QPoint point) const
{
    const QFontMetrics metrics = fontMetrics();
    const QPoint top = lineOrigin(0);
    if (point.y() < top.y() || point.x() < top.x()) {
        return -1;
    }
    const int lineIndex = (point.y() - top.y()) / metrics.lineSpacing();
    if (lineIndex >= m_lines.size()) {
        return -1;
    }
    int start = 0;
    for (int i = 0; i < lineIndex; ++i) {
        start += static_cast<int>(m_lines.at(i).size()) + 1;
    }
    const QString& line = m_lines.at(lineIndex);
    const int x = point.x() - top.x();
    for (int column = 0; column < line.size(); ++column) {
        // The first column whose right edge lies beyond the point is the character hit; right of
        // the last character none is, giving -1.
        if (metrics.horizontalAdvance(line.left(column + 1)) > x) {
            return start + column;
        }
    }
    return -1;
}

void ConversationDisplay::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(foregroundRole()));
    const int ascent = fontMetrics().ascent();
    const int bottom = contentsRect().bottom();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QPoint origin = lineOrigin(i);
        if (origin.y() > bottom) {
            break;
        }
        // drawText places the baseline, so the ascent moves the line's top to its origin.
        painter.drawText(origin + QPoint(0, ascent), m_lines.at(i));
    }
    if (hasFocus()) {
        // The reading cursor, as a thin bar before its character.
        const auto [line, start] = lineAt(m_cursor);
        const QPoint origin = lineOrigin(line);
        const QString& shown = m_lines.value(line);
        const int x = origin.x() + fontMetrics().horizontalAdvance(shown.left(m_cursor - start));
        painter.drawLine(x, origin.y(), x, origin.y() + fontMetrics().height() - 1);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ConversationDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget, after dragging away, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

// Reading starts on a line with words: a cursor on an empty line moves down
// to the next one that has some. The screen reader reads the cursor's line
// with the focus, so this move is not reported on its own (a report before
// the focus would take the focus's place).
void ConversationDisplay::focusInEvent(QFocusEvent* event)
{
    auto [line, start] = lineAt(m_cursor);
    if (m_lines.value(line).isEmpty()) {
        // Stops at the last line even if that is empty too. Without lines the loop does not run
        // and the cursor becomes 0.
        while (line + 1 < m_lines.size() && m_lines.at(line).isEmpty()) {
            start += static_cast<int>(m_lines.at(line).size()) + 1;
            ++line;
        }
        m_cursor = start;
    }
    QFrame::focusInEvent(event);
}

// The reading cursor moves as in a text box that cannot be changed: by a
// character, to the line's start or end, a line up or down, to either end.
void ConversationDisplay::keyPressEvent(QKeyEvent* event)
{
    const auto [line, start] = lineAt(m_cursor);
    const int column = m_cursor - start;
    const auto lineStart = [this](int wanted) {
        int offset = 0;
        for (int i = 0; i < wanted; ++i) {
            offset += static_cast<int>(m_lines.at(i).size()) + 1;
        }
        return offset;
    };
    // Keeps the column where the wanted line is long enough, else goes to its end: from column 5
    // to a line of 3 characters gives column 3, and the 5 is not remembered for the next move.
    const auto onLine = [&](int wanted) {
        return lineStart(wanted) + std::min(column, static_cast<int>(m_lines.at(wanted).size()));
    };
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    switch (event->key()) {
    case Qt::Key_Left:
        setCursorPosition(m_cursor - 1);
        break;
    case Qt::Key_Right:
        setCursorPosition(m_cursor + 1);
        break;
    case Qt::Key_Up:
        if (line > 0) {
            setCursorPosition(onLine(line - 1));
        }
        break;
    case Qt::Key_Down:
        if (line + 1 < m_lines.size()) {
            setCursorPosition(onLine(line + 1));
        }
        break;
    case Qt::Key_Home:
        setCursorPosition(control ? 0 : start);
        break;
    case Qt::Key_End:
        setCursorPosition(control ? static_cast<int>(text().size())
                                  : start + static_cast<int>(m_lines.value(line).size()));
        break;
    default:
        QFrame::keyPressEvent(event);
        // Leaves before accept(), so the base class decides about keys not handled here. A cursor
        // key is accepted even when the cursor cannot move further.
        return;
    }
    event->accept();
}

}  // namespace rixam::gui
