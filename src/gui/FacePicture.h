#pragma once

#include "FaceDrawing.h"

#include <QWidget>

#include <optional>

namespace rixam::gui {

// The persona's face: the face picture with the eyes, nose and mouth of the
// last animation tick over it. Pressing it (a click, the space bar, or a
// screen reader's press) pokes the persona.
class FacePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FacePicture(QWidget* parent = nullptr);

    // Replaces what the last tick drew; the face picture stays.
    void setDrawing(const presentation::FaceDrawing& drawing);
    const std::optional<presentation::FaceDrawing>& drawing() const { return m_drawing; }

    void poke() { emit poked(); }

signals:
    void poked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<presentation::FaceDrawing> m_drawing;
};

}  // namespace rixam::gui
