#pragma once

#include <QWidget>

namespace rixam::gui {

// A picture of the persona, with its eyes open and smiling; a click on it
// is the picture's click.
class FacePortrait final : public QWidget {
    Q_OBJECT

public:
    explicit FacePortrait(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace rixam::gui
