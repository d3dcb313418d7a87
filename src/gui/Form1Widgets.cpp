#include "Form1Widgets.h"

#include "Accessibility.h"
#include "QtDialogs.h"
#include "WindowTexts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <qdrawutil.h>

namespace rixam::gui {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    installAccessibleInterfaces();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
    QLabel::mouseReleaseEvent(event);
}

StripEdit::StripEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void StripEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

RaisedPanel::RaisedPanel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setAutoFillBackground(true);
    // Two pixels of bevel, as the classic three-dimensional panels have.
    setContentsMargins(2, 2, 2, 2);
}

void RaisedPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 2);
    }
    QLabel::paintEvent(event);
}

OutlineShape::OutlineShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TitlePicture::TitlePicture(QWidget* parent)
    : QWidget(parent)
{
}

void TitlePicture::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn in twips of the picture's design size, scaled to the widget.
    constexpr double kDesignWidth = 7215;
    constexpr double kDesignHeight = 3315;
    const QColor kTop(236, 247, 246);
    const QColor kBottom(148, 201, 199);
    const QColor kTitle(0, 92, 92);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / kDesignWidth, height() / kDesignHeight);
    const QRectF area(0, 0, kDesignWidth, kDesignHeight);

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, kTop);
    sky.setColorAt(1.0, kBottom);
    painter.fillRect(area, sky);

    // Soft rings, like ripples of a voice.
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 6; ++ring) {
        QColor colour = kTitle;
        colour.setAlpha(28 - 4 * ring);
        painter.setPen(QPen(colour, 60));
        const double radius = 700 + 520 * ring;
        painter.drawEllipse(QPointF(6300, 300), radius, radius);
    }
    QRadialGradient glow(QPointF(4300, 1270), 2600);
    glow.setColorAt(0.0, QColor(255, 255, 255, 150));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(area, glow);

    // The name, ending just before the edition panel to its right.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(720);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    painter.setFont(font);
    const QRectF title(1400, 870, 5170, 800);
    const QString name = toQString(presentation::kTitleName);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(title.translated(30, 30), Qt::AlignRight | Qt::AlignVCenter, name);
    painter.setPen(kTitle);
    painter.drawText(title, Qt::AlignRight | Qt::AlignVCenter, name);
}

}  // namespace rixam::gui
