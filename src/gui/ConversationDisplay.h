#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include <utility>

namespace rixam::gui {

// The persona's side of the conversation: lines printed from the top down in
// the widget's font, on the palette's base colour in its text colour. It does
// not scroll; lines below the bottom edge and text past the right edge are
// cut off. Screen readers get every printed line as a read-only text; with
// the focus, the arrow keys, Home and End move a reading cursor through it.
class ConversationDisplay final : public QFrame {
    Q_OBJECT

public:
    explicit ConversationDisplay(QWidget* parent = nullptr);

    // Prints `line` below the lines printed so far.
    void print(const QString& line);
    void clear();

    const QStringList& lines() const { return m_lines; }
    // The lines printed, joined with "\n".
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

    // Where the character at `offset` of text() is shown, in widget
    // coordinates; empty for an offset outside the text.
    QRect characterRect(int offset) const;
    // The offset in text() of the character shown at `point`; -1 for none.
    int offsetAt(QPoint point) const;

    // The reading cursor: an offset in text(), from 0 to its length.
    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);

signals:
    void clicked();
    // A line was printed.
    void printed(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPoint lineOrigin(int line) const;
    // The line the offset lies on, and where that line starts in text().
    std::pair<int, int> lineAt(int offset) const;

    QStringList m_lines;
    int m_cursor = 0;
};

}  // namespace rixam::gui
