#pragma once
// The program's widget style: Fusion, with the pieces that cost the most on a window's first
// paint made cheaper: the overflow arrow icon of a menu bar is made only when first drawn, and
// the images the base style decodes on first use (the group box frame) come from the images
// stored when the program was built.
#include <QStringList>

class QStyle;

namespace tk {

QStyle* createStyle();

// The base style's own images that the build stores beside the pictures.
QStringList styleImages();

}  // namespace tk
