#pragma once
// Pictures rendered when the program was built, kept among the resources as runs of premultiplied
// ARGB pixels, each pixel an index into the picture's colours: line drawings are mostly long runs
// of one colour in few colours, so the store stays small and reading a picture back costs a fill
// per run instead of decompressing an image file.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tk {

// Pictures and faces are kept apart for each screen scale they were drawn at, so that a program
// reads only what its own scale needs and no pages of the others.
//
// Where the picture of `path` rendered for a box of device pixels at `angle` degrees, at the
// screen scale `scale`, is kept among the resources; empty for a path that is not a resource.
QString bakedPicturePath(const QString& path, QSize box, double angle, double scale);

// The picture in the stored form, and back. decodeRuns gives a null image for anything that is
// not a whole picture in that form.
QByteArray encodeRuns(const QImage& image);
QImage decodeRuns(QByteArrayView stored);

// Where an image (a picture file, not a vector source) stored when the program was built is
// kept, and the image; a null image when it was not stored.
QString bakedImagePath(const QString& path);
QImage bakedImage(const QString& path);

// The stored picture, or a null image when none was stored for this path, box, angle and scale.
QImage bakedPicture(const QString& path, QSize box, double angle, double scale);

// A face of a control the style drew when the program was built, stored under the key the style
// keeps it by (its kind, size, state and colours) at a screen scale: where it is kept, its stored
// form (the key, then the pixels), and the face, or a null image when none was stored under that key.
QString bakedFacePath(QByteArrayView key, double scale);
QByteArray encodeFace(QByteArrayView key, const QImage& image);
QImage bakedFace(QByteArrayView key, double scale);

// The captions of the windows, read from the windows themselves when the program was built, so
// that a search over them need not build every window: where they are kept (a line of window
// name, tab, caption each) and the caption of one window, empty when none was stored.
QString bakedCaptionsPath();
QString bakedCaption(const QString& window);

}  // namespace tk
