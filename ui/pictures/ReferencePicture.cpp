#include "ReferencePicture.h"

// Placeholder pictures of the right sizes until the tables are drawn.
namespace {
QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    return pixmap;
}
} // namespace

namespace ReferencePicture {
QPixmap materials() { return blank(480, 305); }
QPixmap wormThreads() { return blank(450, 50); }
QPixmap applicationFactor() { return blank(450, 157); }
QPixmap application() { return blank(450, 157); }
QPixmap contactSizing() { return blank(460, 680); }
QPixmap frictionAngle() { return blank(450, 261); }
QPixmap toothFormFactor() { return blank(450, 300); }
} // namespace ReferencePicture
