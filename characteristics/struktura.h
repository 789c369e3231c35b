#pragma once
// The structure window: a structure number chosen from the list shows the share of abrasive
// grain in the wheel and the operations the structure suits; below, what structure means.
#include "toolkit/window.h"

namespace tk {
class ComboBox;
}

class Struktura : public tk::Window {
    Q_OBJECT
public:
    Struktura();
    void load() override;

private:
    tk::ComboBox* combo_ = nullptr;
};
