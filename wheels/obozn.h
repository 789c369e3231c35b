#pragma once
// Wheel types: the type list with the section drawing, the designation pattern and the name
// of the chosen type, the button to its dimension series, and the designations used before
// 01.01.90 with the type numbers that replaced them.
#include <cstddef>
#include <optional>

#include "toolkit/window.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace tk {
class ComboBox;
}
namespace art {
class SectionDrawing;
}

class Obozn : public tk::Window {
    Q_OBJECT
public:
    Obozn();
    void load() override;

    // Shows the type chosen in Комбо1: drawing, pattern, name, and the dimension button.
    void Izo();
    // The dimension button: opens the dimension window of the type on screen.
    void openDimensions();

private:
    tk::ComboBox* types_ = nullptr;
    tk::ComboBox* olds_ = nullptr;
    QLabel* newType_ = nullptr;
    QLabel* pattern_ = nullptr;
    QLabel* name_ = nullptr;
    art::SectionDrawing* drawing_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* button_ = nullptr;
    // Row of the type whose drawing and name are on screen. Backspace may shorten the
    // edit field without choosing anything, so the button goes by this row, not by the text.
    std::optional<std::size_t> shown_;
};
