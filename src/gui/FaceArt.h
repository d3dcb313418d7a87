#pragma once

#include "Face.h"

#include <QPainter>

namespace rixam::gui {

// The persona's face as the conversation window shows it behind its moving
// eyes and mouth, and as the animations and the icon show it. Drawn in
// twips: the face fills a box of kFaceWidth x kFaceHeight, with its eyes
// centred at (625, 550) and (1335, 550), its nose at (985, 915) and its
// mouth along y = 1130 to 1200.
inline constexpr int kFaceWidth = presentation::kFacePictureWidth;
inline constexpr int kFaceHeight = presentation::kFacePictureHeight;

// Paints the face without eyes' pupils, nose line and mouth; `painter` is
// set up so that one unit is one twip of the box.
void paintFace(QPainter& painter);

// The same face with open eyes and a smile, complete, for pictures of the
// persona outside the conversation window.
void paintFaceWithFeatures(QPainter& painter);

}  // namespace rixam::gui
