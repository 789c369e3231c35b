#include "baked_pictures.h"

#include <QHash>
#include <QResource>
#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>

namespace tk {

namespace {

constexpr quint32 kMagic = 0x50484c53;    // "SLHP" read as a little-endian word
constexpr quint32 kIndexed = 0x49484c53;  // "SLHI"
constexpr quint32 kRepeat = 0x80000000u;
constexpr quint32 kAbove = 0x40000000u;
constexpr quint32 kCount = ~(kRepeat | kAbove);
constexpr qsizetype kMaxColours = 65536;

// A picture is stored as runs: pixels as they are, one pixel repeated, or pixels equal to the
// ones a row above (a face whose rows are alike: a vertical bar, a frame's sides).
//
// Two layouts. A picture of at most 65536 colours (nearly every picture):
// magic "SLHI", width, height, the number of colours and the colours as words, then the runs as
// bytes: a count and kind in one variable-length number (seven bits a byte, low bits first; the
// kind in its two lowest bits: 0 pixels as they are, followed by that many colour indices; 1 one
// pixel repeated, followed by its index; 2 as the row above). An index is a byte when there are
// at most 256 colours (line drawings and their smoothed edges), else two, low byte first. Others:
// magic "SLHP", width, height, then words: a count with the top bit set is followed by one pixel
// repeated that many times; a count with the next bit set stands alone for that many pixels as
// the row above; a plain count is followed by that many pixels as they are.
void put(QByteArray& out, quint32 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

void putNumber(QByteArray& out, quint32 v) {
    while (v >= 0x80) {
        out.append(char(0x80 | (v & 0x7f)));
        v >>= 7;
    }
    out.append(char(v));
}

enum class Run { AsTheyAre, Repeated, AsAbove };

// Splits the n pixels of rows w wide into runs, in order.
template <class Take>
void forEachRun(const quint32* px, qsizetype w, qsizetype n, Take take) {
    const auto aboveRun = [&](qsizetype at) {
        qsizetype run = 0;
        if (at >= w)
            while (at + run < n && run < qsizetype(kCount) && px[at + run] == px[at + run - w]) ++run;
        return run;
    };
    qsizetype i = 0;
    while (i < n) {
        qsizetype run = 1;
        while (i + run < n && run < qsizetype(kCount) && px[i + run] == px[i]) ++run;
        if (const qsizetype above = aboveRun(i); above >= 2 && above >= run) {
            take(Run::AsAbove, i, above);
            i += above;
            continue;
        }
        if (run >= 3) {
            take(Run::Repeated, i, run);
            i += run;
            continue;
        }
        // Pixels as they are, up to the next run of three or of two as above.
        qsizetype j = i;
        while (j < n && !(j + 2 < n && px[j] == px[j + 1] && px[j] == px[j + 2]) &&
               !(j >= w && j + 1 < n && px[j] == px[j - w] && px[j + 1] == px[j + 1 - w]))
            ++j;
        take(Run::AsTheyAre, i, j - i);
        i = j;
    }
}

}  // namespace

QString bakedPicturePath(const QString& path, QSize box, double angle, double scale) {
    if (!path.startsWith(":/")) return {};
    QString name = QString(":/baked/%1/%2@%3x%4").arg(scale).arg(path.mid(2)).arg(box.width()).arg(box.height());
    if (angle != 0.0) name += QString("r%1").arg(angle);
    return name + ".argb";
}

QByteArray encodeRuns(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Q_ASSERT(image.bytesPerLine() == image.width() * 4);
    const auto* px = reinterpret_cast<const quint32*>(image.constBits());
    const qsizetype w = image.width();
    const qsizetype n = w * image.height();
    QHash<quint32, int> index;
    QList<quint32> colours;
    for (qsizetype i = 0; i < n && colours.size() <= kMaxColours; ++i)
        if (!index.contains(px[i])) {
            index.insert(px[i], int(colours.size()));
            colours << px[i];
        }
    QByteArray out;
    const bool indexed = colours.size() <= kMaxColours;
    const bool wide = colours.size() > 256;
    const auto putIndex = [&](quint32 colour) {
        const int i = index.value(colour);
        out.append(char(i & 0xff));
        if (wide) out.append(char(i >> 8));
    };
    put(out, indexed ? kIndexed : kMagic);
    put(out, image.width());
    put(out, image.height());
    if (indexed) {
        put(out, quint32(colours.size()));
        for (quint32 c : colours) put(out, c);
    }
    forEachRun(px, w, n, [&](Run kind, qsizetype at, qsizetype count) {
        if (indexed) {
            putNumber(out, quint32(count) << 2 | quint32(kind));
            if (kind == Run::Repeated) putIndex(px[at]);
            if (kind == Run::AsTheyAre)
                for (qsizetype k = at; k < at + count; ++k) putIndex(px[k]);
            return;
        }
        put(out, quint32(count) | (kind == Run::Repeated ? kRepeat : kind == Run::AsAbove ? kAbove : 0));
        if (kind == Run::Repeated) put(out, px[at]);
        if (kind == Run::AsTheyAre)
            for (qsizetype k = at; k < at + count; ++k) put(out, px[k]);
    });
    return out;
}

namespace {

// The indexed layout, from after the header's three words.
QImage decodeIndexed(QImage image, const uchar* data, qsizetype size) {
    qsizetype k = 0;
    const auto word = [&]() {
        const quint32 v = qFromLittleEndian<quint32>(data + k);
        k += 4;
        return v;
    };
    if (size < 4) return {};
    const quint32 count = word();
    if (count == 0 || count > kMaxColours || size - k < qsizetype(count) * 4) return {};
    QVarLengthArray<quint32, 256> colours(count);
    for (quint32 c = 0; c < count; ++c) colours[c] = word();
    const qsizetype bytes = count > 256 ? 2 : 1;  // of an index
    const auto indexAt = [&](qsizetype at) { return bytes == 1 ? quint32(data[at]) : quint32(data[at] | data[at + 1] << 8); };
    auto* px = reinterpret_cast<quint32*>(image.bits());
    const qsizetype w = image.width();
    const qsizetype n = w * image.height();
    qsizetype i = 0;
    while (i < n && k < size) {
        quint64 number = 0;
        for (int shift = 0;; shift += 7) {
            if (k >= size || shift > 28) return {};
            const uchar b = data[k++];
            number |= quint64(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        const auto kind = Run(number & 3);
        const quint64 run = number >> 2;
        if (run == 0 || run > quint64(n - i)) return {};
        const qsizetype length = qsizetype(run);
        if (kind == Run::AsAbove) {
            if (i < w) return {};
            for (qsizetype c = 0; c < length; ++c) px[i + c] = px[i + c - w];
        } else if (kind == Run::Repeated) {
            if (size - k < bytes || indexAt(k) >= count) return {};
            std::fill_n(px + i, length, colours[indexAt(k)]);
            k += bytes;
        } else if (kind == Run::AsTheyAre) {
            if (length > (size - k) / bytes) return {};
            if (bytes == 1) {
                const uchar* from = data + k;
                if (*std::max_element(from, from + length) >= count) return {};
                for (qsizetype c = 0; c < length; ++c) px[i + c] = colours[from[c]];
            } else {
                for (qsizetype c = 0; c < length; ++c) {
                    const quint32 at = indexAt(k + 2 * c);
                    if (at >= count) return {};
                    px[i + c] = colours[at];
                }
            }
            k += length * bytes;
        } else {
            return {};
        }
        i += length;
    }
    return i == n && k == size ? image : QImage();
}

}  // namespace

QImage decodeRuns(QByteArrayView stored) {
    const auto* word = reinterpret_cast<const uchar*>(stored.data());
    const qsizetype words = stored.size() / 4;
    auto at = [&](qsizetype k) { return qFromLittleEndian<quint32>(word + 4 * k); };
    if (words < 3 || (at(0) != kMagic && at(0) != kIndexed) || at(1) > 16384 || at(2) > 16384) return {};
    QImage image(int(at(1)), int(at(2)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != image.width() * 4) return {};
    if (at(0) == kIndexed) return decodeIndexed(std::move(image), word + 12, stored.size() - 12);
    auto* px = reinterpret_cast<quint32*>(image.bits());
    const qsizetype n = qsizetype(image.width()) * image.height();
    qsizetype i = 0, k = 3;
    while (i < n && k < words) {
        const quint32 token = at(k++);
        const qsizetype count = token & kCount;
        if (count == 0 || count > n - i || (token & kRepeat && token & kAbove)) return {};
        if (token & kAbove) {
            const qsizetype w = image.width();
            if (i < w) return {};
            for (qsizetype c = 0; c < count; ++c) px[i + c] = px[i + c - w];
        } else if (token & kRepeat) {
            if (k >= words) return {};
            std::fill_n(px + i, count, at(k++));
        } else {
            if (count > words - k) return {};
            for (qsizetype c = 0; c < count; ++c) px[i + c] = at(k + c);
            k += count;
        }
        i += count;
    }
    return i == n && k == words ? image : QImage();
}

namespace {

QImage stored(const QString& name) {
    if (name.isEmpty()) return {};
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    return decodeRuns(QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

}  // namespace

QImage bakedPicture(const QString& path, QSize box, double angle, double scale) {
    QImage image = stored(bakedPicturePath(path, box, angle, scale));
    return image.size() == box ? image : QImage();
}

QString bakedFacePath(QByteArrayView key, double scale) {
    return QStringLiteral(":/baked/%1/faces/%2.argb").arg(scale).arg(qHash(key, 0), 16, 16, QLatin1Char('0'));
}

QByteArray encodeFace(QByteArrayView key, const QImage& image) {
    QByteArray out;
    put(out, static_cast<quint32>(key.size()));
    out.append(key.data(), key.size());
    return out + encodeRuns(image);
}

QImage bakedFace(QByteArrayView key, double scale) {
    const QResource resource(bakedFacePath(key, scale));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    const QByteArrayView stored(reinterpret_cast<const char*>(resource.data()), resource.size());
    const qsizetype head = static_cast<qsizetype>(sizeof(quint32)) + key.size();
    if (stored.size() < head) return {};
    const quint32 length = qFromLittleEndian<quint32>(stored.data());
    // Another key of the same hash, or a store of another form, is not this face.
    if (length != static_cast<quint32>(key.size()) || stored.sliced(sizeof(quint32), key.size()) != key) return {};
    return decodeRuns(stored.sliced(head));
}

QString bakedCaptionsPath() { return QStringLiteral(":/baked/captions.txt"); }

QString bakedCaption(const QString& window) {
    static const QHash<QString, QString> captions = [] {
        QHash<QString, QString> table;
        const QResource resource(bakedCaptionsPath());
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return table;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(resource.data()), resource.size());
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            if (const qsizetype tab = line.indexOf(u'\t'); tab > 0) table.insert(line.left(tab), line.mid(tab + 1));
        return table;
    }();
    return captions.value(window);
}

QString bakedImagePath(const QString& path) { return path.startsWith(":/") ? ":/baked/" + path.mid(2) + ".argb" : QString(); }

QImage bakedImage(const QString& path) { return stored(bakedImagePath(path)); }

}  // namespace tk
