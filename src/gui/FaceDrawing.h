#pragma once

#include "Face.h"

#include <QPainter>

namespace rixam::gui {

// Paints one tick of the face with a painter whose unit is one twip of the picture.
void paintFaceDrawing(QPainter& painter, const presentation::FaceDrawing& drawing);

}  // namespace rixam::gui
