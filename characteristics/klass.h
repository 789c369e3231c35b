#pragma once
// The class window: the limit deviations of a wheel's outer diameter, height, bore and
// central hole for the accuracy classes АА, А and Б, by size range, and the unbalance
// classes each accuracy class admits.
#include "toolkit/window.h"

class QLabel;
namespace tk {
class ComboBox;
}

class Klass : public tk::Window {
    Q_OBJECT
public:
    Klass();
    void load() override;

    // The four lookups, each from its own list: outer diameter, height, bore, central hole.
    void AA();

private:
    struct Panel {
        tk::ComboBox* list = nullptr;
        QLabel* aa = nullptr;
        QLabel* a = nullptr;
        QLabel* b = nullptr;
    };
    Panel panels_[4];
};
