#pragma once
// Correspondence of standards: the Russian designations of grit, grade, hardness and bond
// beside the international ones (the two long tables scroll in clipped viewports), the list
// of Russian standards with the title of the chosen one, and the international standards
// bodies with their full names.
#include "toolkit/window.h"

class QLabel;
class QScrollBar;
namespace tk {
class ComboBox;
class Grid;
}  // namespace tk

class sootwet : public tk::Window {
    Q_OBJECT
public:
    sootwet();
    void load() override;

    // Writes the title of the standard in Комбо1's edit field (unchanged when nothing matches).
    void AA();
    // Writes the full name of the body in Комбо2's edit field (unchanged when nothing matches).
    void AB();

private:
    // Moves each table picture to the place its scroll bar's value asks for.
    void scrollGrit(int value);
    void scrollHardness(int value);

    QWidget* frames_[6] = {};  // Рамка1 … Рамка6
    tk::Grid* grit_ = nullptr;
    tk::Grid* hardness_ = nullptr;
    tk::ComboBox* standards_ = nullptr;
    tk::ComboBox* bodies_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* fullName_ = nullptr;
};
