/*
 * Draws the printed lines and keeps screen readers in step with them. The list of lines is the
 * only store: text() joins it, and offsets count each joining newline as one character. print()
 * and clear() change the list, ask for a repaint and then send the matching accessibility event.
 * Painting, characterRect() and offsetAt() all take their positions from lineOrigin(), so a
 * reported place is where the text is drawn.
 */
#include "ConversationDisplay.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
    // paintEvent() draws only the frame, the text and the focus mark; the base colour behind them
    // comes from this automatic fill.
    setAutoFillBackground(true);
}

void ConversationDisplay::print(const QString& line)
{
    const bool first = m_lines.isEmpty();
    // Taken before the append, since the old length is where the new text goes in. After "AB",
    // printing "CD" reports "\nCD" inserted at 2.
    const int position = static_cast<int>(text().size());
    m_lines.append(line);
    update();
    QAccessibleTextInsertEvent inserted(this, position, first ? line : QLatin1Char('\n') + line);
    QAccessible::updateAccessibility(&inserted);
}

void ConversationDisplay::clear()
{
    if (m_lines.isEmpty()) {
        return;
    }
    // Copied before the list is emptied, because the event carries the text that went.
    const QString removed = text();
    m_lines.clear();
    update();
    QAccessibleTextRemoveEvent removedEvent(this, 0, removed);
    QAccessible::updateAccessibility(&removedEvent);
}

QPoint ConversationDisplay::lineOrigin(int line) const
{
    const QRect area = contentsRect();
    return {area.left() + kTextMargin, area.top() + line * fontMetrics().lineSpacing()};
}

QRect ConversationDisplay::characterRect(int offset) const
{
    const QFontMetrics metrics = fontMetrics();
    int start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        const int length = static_cast<int>(line.size());
        if (offset >= start && offset <= start + length) {
            const int column = offset - start;
            // With the lines "AB" and "CDE", offset 2 is the first line's end and gets a
            // rectangle, offset 3 is the C, and offset 6, the end of the last line, gets an empty
            // one.
            if (column == length && i == m_lines.size() - 1) {
                break;  // past the end of the text
            }
            const QPoint origin = lineOrigin(i);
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
        // The first character whose right edge lies beyond x is the one hit. With characters 8
        // wide, x = 10 passes column 0, which ends at 8, and finds column 1.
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
        // drawText() takes the baseline, while lineOrigin() gives the top of the line, hence the
        // ascent.
        painter.drawText(origin + QPoint(0, ascent), m_lines.at(i));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ConversationDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

}  // namespace rixam::gui
