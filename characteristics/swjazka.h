#pragma once
// The bond window: a bond marking chosen from the list shows the bond's name and the tools
// it is used for; below, a text on the kinds of bonds.
#include "toolkit/window.h"

class QLabel;
class QPlainTextEdit;
namespace tk {
class ComboBox;
}

class Swjazka : public tk::Window {
    Q_OBJECT
public:
    Swjazka();
    void load() override;

    // The name and application of the chosen marking; both kept when nothing matches.
    void AA();

private:
    tk::ComboBox* combo_ = nullptr;
    QLabel* name_ = nullptr;
    QPlainTextEdit* application_ = nullptr;
};
