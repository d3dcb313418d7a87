#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace rixam::gui {

// A control of a window's design: its object name is the design's name,
// its geometry the design's (in pixels already). A button takes ENTER
// while it has the focus, as the space bar.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry);

}  // namespace rixam::gui
