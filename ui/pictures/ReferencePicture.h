#pragma once

#include <QImage>
#include <QPixmap>

// The reference tables the windows show beside their entries, drawn from their
// tables once and kept for the run.
namespace ReferencePicture {
QPixmap materials(); // step 1: wheel strengths and worm materials, 480 × 305
// Starts drawing the step 1 picture on a thread of its own, while the window
// it belongs to is built; materials() takes it when it is done.
void drawMaterialsAhead();
// Whether materials() returns at once: no thread is still drawing the picture.
bool materialsAtHand();
// The step 1 picture drawn anew, in the calling thread.
QImage drawnMaterials();
QPixmap wormThreads();       // step 2: recommended z1 for the ratio, 450 × 50
QPixmap applicationFactor(); // step 2: the KA table, 450 × 157
QPixmap application();       // step 2: the application table, 450 × 157
QPixmap contactSizing();     // step 3: ZE and the basic worm parameters, 460 × 680
QPixmap frictionAngle();     // step 4: ρ′ against vs, 450 × 261
QPixmap toothFormFactor();   // step 5: YF against Zv, 404 × 118
} // namespace ReferencePicture
