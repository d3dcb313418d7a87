/*
 * Small widgets that turn mouse input into signals or paint themselves. The two mouse handlers
 * filter for the left button, emit their signal and also pass the event to the Qt base class. The
 * painting widgets take their colours from the palette, except the title picture, which is drawn
 * from shared art constants in design units and scaled to the widget.
 */
#include "Form1Widgets.h"

#include "Accessibility.h"
#include "QtDialogs.h"
#include "TitlePicture.h"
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
    // The widget that got the press also gets the release, so a press dragged off the label ends
    // outside rect() and does not count as a click.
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
    // The base class runs first and selects the word under the pointer, so slots of
    // doubleClicked() already see that selection.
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
        // The inner block ends this painter before QLabel opens its own; a widget can have only
        // one active painter at a time.
        QPainter painter(this);
        // False means raised, not sunken. The width of 2 must match the contents margins set in
        // the constructor, or the caption could run over the bevel.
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
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size. For
    // a 100 by 50 widget the rectangle becomes 99 by 49, and its lines land on the last visible
    // column and row.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TitlePicture::TitlePicture(QWidget* parent)
    : QWidget(parent)
{
}

void TitlePicture::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn in twips of the picture's design size, scaled to the widget.
    namespace art = presentation::title;
    const auto colour = [](const presentation::Colour& c) { return QColor(c.red, c.green, c.blue); };
    const QColor kTitle = colour(art::kInk);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are design units. The axes scale separately, so a widget of other
    // proportions stretches the rings into ellipses.
    painter.scale(width() / art::kWidth, height() / art::kHeight);
    const QRectF area(0, 0, art::kWidth, art::kHeight);

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, colour(art::kSkyTop));
    sky.setColorAt(1.0, colour(art::kSkyBottom));
    painter.fillRect(area, sky);

    painter.setBrush(Qt::NoBrush);
    for (const auto& ring : art::kRings) {
        QColor ink = kTitle;
        ink.setAlpha(ring.alpha);
        painter.setPen(QPen(ink, art::kRingWidth));
        painter.drawEllipse(QPointF(art::kRingCentre.x, art::kRingCentre.y), ring.radius, ring.radius);
    }
    QRadialGradient glow(QPointF(art::kGlowCentre.x, art::kGlowCentre.y), art::kGlowRadius);
    glow.setColorAt(0.0, QColor(255, 255, 255, art::kGlowAlpha));
    // Both stops are white and only the alpha falls, so the glow fades without greying. Beyond the
    // radius the last stop continues, which leaves the rest of the sky unchanged.
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(area, glow);

    // The name, ending just before the edition panel to its right.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    // The pixel size counts in design units too, so the name grows and shrinks with the picture.
    font.setPixelSize(720);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    painter.setFont(font);
    // The right edge is 1400 + 5170 = 6570; right alignment ends the name there whatever its
    // length.
    const QRectF title(1400, 870, 5170, 800);
    const QString name = toQString(presentation::kTitleName);
    painter.setPen(QColor(255, 255, 255, 200));
    // The translucent white copy, 30 units down and right, must come first so that the inked name
    // covers it.
    painter.drawText(title.translated(30, 30), Qt::AlignRight | Qt::AlignVCenter, name);
    painter.setPen(kTitle);
    painter.drawText(title, Qt::AlignRight | Qt::AlignVCenter, name);
}

}  // namespace rixam::gui
