#pragma once
// Small helpers shared by every window: sizes, fonts, colours, the key filter,
// keeping a window on top, the one message box and the hand-off of URLs.
#include <QColor>
#include <QRect>
#include <QFont>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <string_view>

class QWidget;
class QLabel;
class QObject;

namespace tk {

// Texts of the data layer (UTF-8) as Qt strings and back.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string us(const QString& s) { return s.toStdString(); }

// Sizes of the window designs are given in twips: 15 twips make one device-independent pixel.
// Rounded half up, so 7.5 px becomes 8 px.
int tw(int twips);

// A rectangle of a design, given in twips, in pixels. Edges are converted, not sizes, so
// rectangles that touch in the design touch on screen too.
QRect twips(int x, int y, int width, int height);
inline QRect twips(const QRect& r) { return twips(r.x(), r.y(), r.width(), r.height()); }

// A rectangle of a design in twips, as descriptors write it: {x, y, width, height}.
struct Tw {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QRect px() const { return twips(x, y, w, h); }
};

// A label of a design: named, at a place in pixels, wrapping within its width.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// Font of a design: family as the design names it ("MS Sans Serif", "Arial", "Times New Roman"),
// size in points. A family that is not installed is asked for by the name of the metric-compatible
// face that installFontSubstitutes() maps it onto.
QFont font(const QString& family, double points, bool bold = true, bool underline = false);
QFont sansSerif(double points = 8.25, bool bold = true);
void installFontSubstitutes();

// System colours of the classic desktop scheme that the designs refer to.
enum class Sys { WindowText, WindowBackground, CaptionText, MenuText, Desktop, ActiveBorder, ButtonFace };
QColor sysColor(Sys role);

// Key filter: the character passes when it is Backspace (8) or occurs in `allowed`
// (exact, case-sensitive); otherwise the result is 0 and the character is swallowed.
char32_t Filtr(char32_t code, const QString& allowed);

// Installs Filtr on a list, drop-down or text box: typed characters outside `allowed` never reach it.
// Arrow keys, Tab and the mouse are not affected.
void installFiltr(QWidget* w, const QString& allowed = {});

// Keeps a window above all others without moving, resizing or activating it.
void Naverh(QWidget* w);

// The message box: text, title, information icon, one OK button; returns when dismissed.
void msgBox(const QString& text, const QString& title);

// Hands a URL to the desktop (mail client for "mailto:"). Failure is silent; returns whether it went.
// Tests replace the hand-off with their own hook.
bool openUrl(const QUrl& url);
void setUrlHandler(std::function<bool(const QUrl&)> handler);

// Sets a widget's background colour (its own, painted behind its children).
void setBackground(QWidget* w, const QColor& c);
void setForeground(QWidget* w, const QColor& c);
// Both at once (one change of the widget's palette instead of two); an invalid colour is left as it is.
void setColours(QWidget* w, const QColor& background, const QColor& foreground);

}  // namespace tk
