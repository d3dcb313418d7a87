#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace rixam::gui {

// Tells the screen reader the lines a window shows as they appear, without
// taking the focus from where the user is: the lines that come in one go
// (the answer of a turn) are said together once the window is idle and
// active, empty lines left out. Lines that come while another window of the
// program is active (a message box over it) wait until the window is active
// again; a hidden window says nothing.
class ScreenReaderAnnouncer final : public QObject {
    Q_OBJECT

public:
    explicit ScreenReaderAnnouncer(QWidget* window);

    void announce(const QString& line);

signals:
    // What was handed to the screen reader, and the control it was told through.
    void announced(const QString& text, QWidget* through);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void flush();

    QWidget* m_window;
    QStringList m_waiting;
    QTimer m_idle;
};

// Has the screen reader say `text` through `control`, which should be the
// control it is reading (the one with the focus): it keeps its place.
void announceThrough(QWidget* control, const QString& text);

}  // namespace rixam::gui
