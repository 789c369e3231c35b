#pragma once
// The sandpaper overview: six sandpaper standards with the sandpaper's name and purpose,
// a roll button that opens the chosen standard's window, and the six product buttons.
#include "toolkit/window.h"

class QLabel;
namespace tk {
class ComboBox;
}

class Swod_shkurka : public tk::Window {
    Q_OBJECT
public:
    Swod_shkurka();
    void load() override;

    // Writes the name and purpose of the standard in Комбо1's edit field (unchanged when nothing matches).

private:
    // Opens the window of the standard in Комбо1's edit field, if there is one.
    void openStandard();

    tk::ComboBox* combo_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* purpose_ = nullptr;
    QWidget* frames_[2] = {};
};
