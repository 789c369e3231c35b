#pragma once
// The windows of the six sandpaper standards and their second windows.
#include <array>

#include "coated/standard_window.h"

namespace tk {
class PictureStack;
class TableViewport;
}

class F344 : public coated::StandardWindow {
    Q_OBJECT
public:
    F344();
};

class F5009 : public coated::StandardWindow {
    Q_OBJECT
public:
    F5009();
};

class F5009a : public coated::StandardWindow {
    Q_OBJECT
public:
    F5009a();
};

class F6456 : public coated::StandardWindow {
    Q_OBJECT
public:
    F6456();
};

// The roll sizes scroll in a viewport beside the types and kinds of working layer.
class F6456a : public coated::StandardWindow {
    Q_OBJECT
public:
    F6456a();
    void load() override;

private:
    tk::TableViewport* viewport_ = nullptr;
};

class F10054 : public coated::StandardWindow {
    Q_OBJECT
public:
    F10054();
};

class F13344 : public coated::StandardWindow {
    Q_OBJECT
public:
    F13344();
};

// The kind of sandpaper chosen decides the example row, the base label, the bond
// explanation, the sizes, the materials table and where three connectors stand.
class F27181 : public coated::StandardWindow {
    Q_OBJECT
public:
    F27181();
    ~F27181() override;
    void load() override;

    // Kind display for the chosen entry of Комбо1.
    void AA();

private:
    struct Connector {
        QWidget* vertical = nullptr;
        QWidget* foot = nullptr;
    };
    void place(Connector& c, int xTw);

    tk::ComboBox* kinds_ = nullptr;
    std::unique_ptr<tk::PictureStack> examples_, materials_;
    Connector base_, grade_, grit_, bond_;
};

// Breaking loads, and the cutting ability of the chosen backing and grit.
class F27181a : public coated::StandardWindow {
    Q_OBJECT
public:
    F27181a();
    void load() override;

    void AA();  // backing chosen: the grit list and the frame caption
    void AB();  // grit chosen: the two values

private:
    tk::ComboBox* backing_ = nullptr;
    tk::ComboBox* grits_ = nullptr;
};
