#pragma once
// Base of every window: fixed size given in twips, caption, icon, start position,
// objectName equal to the class name, and a Load step run by the registry before showing.
#include <QWidget>

namespace tk {

enum class Place { ScreenCentre, OwnerCentre, Default };

struct WindowDesign {
    const char* name;        // class name, also the objectName
    QString caption;
    int widthTw;             // client area
    int heightTw;
    Place place = Place::Default;
    bool minimise = true;    // minimise button present
    QString owner = {};      // for Place::OwnerCentre: the window whose centre is used
    bool escapeCloses = true;  // Escape closes the window (not the main one)
};

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const WindowDesign& design);

    // Load: colours and default selections. Runs once, after construction, before the first show.
    virtual void load() {}

    // Moves the window to its start position (called by the registry before the first show).
    void place();

    const WindowDesign& design() const { return design_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

    // Client height in pixels above which the design's controls start (a menu bar, if any).
    int clientTop() const { return clientTop_; }
    void setClientTop(int px);

private:
    WindowDesign design_;
    int clientTop_ = 0;
};

// The control of a window by its objectName, for windows and tests alike.
template <class T>
T* control(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// Name of element i of a control array: "Изображение1(3)".
QString arrayName(const QString& name, int i);

}  // namespace tk
