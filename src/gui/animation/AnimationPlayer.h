#pragma once

#include "FliAnimation.h"

#include <QFutureWatcher>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace rixam::gui {

// Shows an FLI/FLC animation frame by frame on a timer, scaled to fit the
// widget with its proportions kept. Until an animation loads, and after
// disable(), it shows nothing.
class AnimationPlayer : public QWidget {
    Q_OBJECT

public:
    explicit AnimationPlayer(QWidget* parent = nullptr);

    // Loads the animation and shows its first frame, still. Returns 0, or
    // the error number of the failure (util/ErrorNumbers.h), after which the
    // player is disabled.
    int load(const QString& path);

    // When open() decodes: at once, or once the player has been painted, so
    // that the work (and the decoder's libraries) stay out of the way of a
    // window that is coming up.
    enum class Decode { Now, WhenShown };

    // Loads the animation off the user-interface thread. The file's header
    // is checked at once: a missing or invalid file returns its error number
    // and disables the player, as load() does. Otherwise returns 0 and
    // decodes the frames in the background; until they are ready the
    // player shows what it showed before and play() waits for them. A
    // later load() or open() wins over one still decoding. Emits opened()
    // when the frames are there, or failed() with the error number (and
    // disables the player) when they do not decode.
    int open(const QString& path, Decode when = Decode::Now);
    bool isOpening() const { return m_opening; }

    // Runs the frames from the one shown; does nothing while disabled. A
    // player that does not loop and stands on its last frame starts over.
    void play();
    // Holds the frame shown.
    void pause();
    // Goes back to the first frame and holds it.
    void stop();
    // Stops and shows nothing until an animation loads again.
    void disable();

    // Looping is on at first; without it the frames run once, the last one
    // stays and finished() follows.
    void setLooping(bool looping);

    bool isDisabled() const { return m_disabled; }
    bool isPlaying() const { return m_timer.isActive(); }
    bool isLooping() const { return m_looping; }
    int currentFrame() const { return m_current; }
    int frameCount() const { return m_animation.frameCount(); }
    const FliAnimation& animation() const { return m_animation; }

    QSize sizeHint() const override;

signals:
    void frameChanged(int frame);
    void finished();
    void opened();
    void failed(int errorNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();
    void showFrame(int frame);
    void startDecoding();
    void abandonOpening();
    void takeOpened();

    FliAnimation m_animation;
    QTimer m_timer;
    QFutureWatcher<std::pair<int, FliAnimation>> m_decoding;
    QString m_pendingPath;  // to decode once shown
    bool m_opening = false;
    bool m_playWhenOpened = false;
    int m_current = 0;
    bool m_looping = true;
    bool m_disabled = true;
};

}  // namespace rixam::gui
