#include "AnimationPlayer.h"

#include <QPainter>

namespace rixam::gui {

AnimationPlayer::AnimationPlayer(QWidget* parent) : QWidget(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationPlayer::advance);
}

int AnimationPlayer::load(const QString& path)
{
    m_timer.stop();
    m_current = 0;
    const int error = m_animation.load(path);
    m_disabled = error != 0;
    updateGeometry();
    update();
    return error;
}

void AnimationPlayer::play()
{
    if (m_disabled) {
        return;
    }
    if (!m_looping && m_current == frameCount() - 1) {
        showFrame(0);
    }
    m_timer.start(m_animation.frameDelay());
}

void AnimationPlayer::pause()
{
    m_timer.stop();
}

void AnimationPlayer::stop()
{
    m_timer.stop();
    if (!m_disabled) {
        showFrame(0);
    }
}

void AnimationPlayer::disable()
{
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
    return m_disabled ? QWidget::sizeHint() : m_animation.size();
}

void AnimationPlayer::paintEvent(QPaintEvent* /*event*/)
{
    if (m_disabled) {
        return;
    }
    const QImage& image = m_animation.frame(m_current);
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
