#pragma once
// The hardness window: a grade chosen from the list shows its degree of hardness and the
// operations it suits; below, the rules for choosing a wheel's hardness.
#include "toolkit/window.h"

namespace tk {
class ComboBox;
}

class Tverdost : public tk::Window {
    Q_OBJECT
public:
    Tverdost();
    void load() override;

private:
    tk::ComboBox* combo_ = nullptr;
};
