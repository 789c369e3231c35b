#pragma once
// The program's widget style: Fusion, with the pieces that cost the most on a window's first
// paint made cheaper, every one the same pixels: the overflow arrow icon of a menu bar is made
// only when first drawn; the images the base style decodes on first use (the group box frame)
// come from the images stored when the program was built; faces of drop-downs, buttons and
// scroll bars are kept (and stored at build time); a list entry of one line is laid out once;
// plain box frames are filled instead of stroked.
#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <functional>

class QStyle;

namespace tk {

QStyle* createStyle();

// The base style's own images that the build stores beside the pictures.
QStringList styleImages();

// The faces of controls (drop-downs, buttons, scroll bars) the style draws are kept by a key of their kind,
// size, state and colours. When the program is built, every face drawn is recorded and stored;
// the program then takes a stored face before drawing one.
void recordFaces(bool on);
void forEachRecordedFace(const std::function<void(const QByteArray& key, const QImage& face)>& f);
// Whether stored faces are taken (on by default); switching forgets the faces kept so far.
void useStoredFaces(bool on);

}  // namespace tk
