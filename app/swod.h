#pragma once
// The main window: the glossary of basic terms, the seven section buttons and the menu.
#include "toolkit/window.h"

namespace tk {
class ComboBox;
}
class QLabel;

class Swod : public tk::Window {
    Q_OBJECT
public:
    Swod();
    void load() override;

    // The drop-down's Click: shows the definition of the term in its edit field.
    void AA();

private:
    tk::ComboBox* combo_ = nullptr;
    QLabel* text_ = nullptr;
    QWidget* frame_ = nullptr;
};
