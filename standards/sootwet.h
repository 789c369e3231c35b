#pragma once
// Correspondence of standards: the Russian designations of grit, grade, hardness and bond
// beside the international ones (the two long tables scroll in clipped viewports), the list
// of Russian standards with the title of the chosen one, and the international standards
// bodies with their full names.
#include "toolkit/window.h"

class QLabel;
namespace tk {
class ComboBox;
class Grid;
}  // namespace tk

class sootwet : public tk::Window {
    Q_OBJECT
public:
    sootwet();
    void load() override;

private:
    QWidget* frames_[6] = {};  // Рамка1 … Рамка6
    tk::Grid* grit_ = nullptr;
    tk::Grid* hardness_ = nullptr;
    tk::ComboBox* standards_ = nullptr;
    tk::ComboBox* bodies_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* fullName_ = nullptr;
};
