#pragma once
// The grade window: a grade chosen from the list shows the name of its abrasive material,
// a description of the material's properties and uses, and a wheel made of it.
#include "toolkit/picture_stack.h"
#include "toolkit/window.h"

namespace tk {
class ComboBox;
class Picture;
}  // namespace tk
class QLabel;

class Marka : public tk::Window {
    Q_OBJECT
public:
    Marka();
    void load() override;

    // Material name and illustration of the grade in the list's edit field.
    void WWW();
    // Description of that grade.
    void PPP();

private:
    tk::ComboBox* combo_ = nullptr;
    QLabel* material_ = nullptr;
    QLabel* description_ = nullptr;
    tk::Picture* picture_ = nullptr;
    tk::PictureStack illustrations_;  // Изображение1 … Изображение6, hidden; Рисунок1 shows a copy
};
