#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace rixam::gui {

// A label that reacts to a click of the left button (and to a screen
// reader's press).
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text box that reports double clicks.
class StripEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit StripEdit(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A raised three-dimensional panel with an optional caption in the middle.
class RaisedPanel final : public QLabel {
    Q_OBJECT

public:
    explicit RaisedPanel(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A rectangle outline for decoration; clicks go through it to what lies below.
class OutlineShape final : public QWidget {
    Q_OBJECT

public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The conversation window's background picture: a calm gradient with the
// program's name.
class TitlePicture final : public QWidget {
    Q_OBJECT

public:
    explicit TitlePicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rixam::gui
