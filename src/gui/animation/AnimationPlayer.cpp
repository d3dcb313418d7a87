/*
 * Shows an animation frame by frame, with a timer that moves to the next frame on each tick.
 * load() decodes at once on the calling thread; open() only checks the file and leaves the
 * decoding to a worker thread, whose result takeOpened() puts in place. While m_opening is set, a
 * filled m_pendingPath means that decoding has not started and an empty one that it has. play(),
 * pause() and stop() may be called during that time: they set or clear a wish that is honoured
 * once the frames are there.
 */
#include "AnimationPlayer.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace rixam::gui {

AnimationPlayer::AnimationPlayer(QWidget* parent) : QWidget(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationPlayer::advance);
    connect(&m_decoding, &QFutureWatcherBase::finished, this, &AnimationPlayer::takeOpened);
}

int AnimationPlayer::load(const QString& path)
{
    abandonOpening();
    m_timer.stop();
    m_current = 0;
    const int error = m_animation.load(path);
    m_disabled = error != 0;
    updateGeometry();
    update();
    return error;
}

int AnimationPlayer::open(const QString& path, Decode when)
{
    abandonOpening();
    if (const int error = FliAnimation::check(path); error != 0) {
        disable();
        return error;
    }
    m_opening = true;
    // A player that was running goes on with the new animation once it is decoded.
    m_playWhenOpened = m_timer.isActive();
    m_timer.stop();
    m_pendingPath = path;
    if (when == Decode::Now) {
        startDecoding();
    }
    return 0;
}

void AnimationPlayer::startDecoding()
{
    // Several paints can each queue this call. The first one empties the path below, so the later
    // ones return here.
    if (!m_opening || m_pendingPath.isEmpty()) {
        return;
    }
    // The task owns all it touches, so it may outlive the player.
    m_decoding.setFuture(QtConcurrent::run([path = std::exchange(m_pendingPath, QString())] {
        FliAnimation animation;
        const int error = animation.load(path);
        return std::pair<int, FliAnimation>(error, std::move(animation));
    }));
}

void AnimationPlayer::abandonOpening()
{
    if (m_opening) {
        // The running task is not stopped; the watcher just lets go of its future, and the result
        // is dropped.
        m_decoding.setFuture({});
        m_pendingPath.clear();
        m_opening = false;
        m_playWhenOpened = false;
    }
}

void AnimationPlayer::takeOpened()
{
    // A finish of a decoding abandoned since, or of the empty future that
    // abandoning leaves (finished and cancelled, without a result), is no
    // news; so is any finish before this opening's decoding started.
    if (!m_opening || !m_pendingPath.isEmpty() || m_decoding.isCanceled() || !m_decoding.isFinished()) {
        return;
    }
    m_opening = false;
    // The result is fetched before the watcher gets an empty future, which would leave nothing to
    // fetch.
    auto [error, animation] = m_decoding.result();
    m_decoding.setFuture({});
    if (error != 0) {
        disable();
        emit failed(error);
        return;
    }
    m_animation = std::move(animation);
    m_current = 0;
    m_disabled = false;
    updateGeometry();
    update();
    const bool play = std::exchange(m_playWhenOpened, false);
    emit opened();
    if (play) {
        // The local flag hides the method's name, hence this->.
        this->play();
    }
}

void AnimationPlayer::play()
{
    if (m_opening) {
        m_playWhenOpened = true;
        return;
    }
    if (m_disabled) {
        return;
    }
    // A run that has ended starts over: with 10 frames, play() at frame 9 goes back to 0. After a
    // pause at frame 4 it continues from there.
    if (!m_looping && m_current == frameCount() - 1) {
        showFrame(0);
    }
    m_timer.start(m_animation.frameDelay());
}

void AnimationPlayer::pause()
{
    m_playWhenOpened = false;
    m_timer.stop();
}

void AnimationPlayer::stop()
{
    m_playWhenOpened = false;
    m_timer.stop();
    if (!m_disabled) {
        showFrame(0);
    }
}

void AnimationPlayer::disable()
{
    abandonOpening();
    m_timer.stop();
    m_animation.clear();
    m_current = 0;
    m_disabled = true;
    updateGeometry();
    update();
}

void AnimationPlayer::setLooping(bool looping)
{
    m_looping = looping;
}

QSize AnimationPlayer::sizeHint() const
{
    // The hint changes with the animation, which is why load(), takeOpened() and disable() call
    // updateGeometry().
    return m_disabled ? QWidget::sizeHint() : m_animation.size();
}

void AnimationPlayer::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_pendingPath.isEmpty()) {
        // Shown at last: the frames decode once this paint is on the screen.
        QTimer::singleShot(0, this, &AnimationPlayer::startDecoding);
    }
    if (m_disabled) {
        return;
    }
    const QImage& image = m_animation.frame(m_current);
    // The picture keeps its proportions and is centred: 320x200 in a 640x480 widget is drawn at
    // 640x400, 40 pixels from the top.
    QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

void AnimationPlayer::advance()
{
    if (m_current + 1 < frameCount()) {
        showFrame(m_current + 1);
    } else if (m_looping) {
        showFrame(0);
    } else {
        // The last frame has had its full delay by now. The timer stops before the signal, so a
        // slot may call play() again without being undone here.
        m_timer.stop();
        emit finished();
    }
}

void AnimationPlayer::showFrame(int frame)
{
    m_current = frame;
    update();
    emit frameChanged(frame);
}

}  // namespace rixam::gui
