#pragma once
// The sound index window: four small tables relate hardness grades to sound indices by
// tool family; each list shows its row beside it.
#include "toolkit/window.h"

namespace tk {
class ComboBox;
}

class Zwuk : public tk::Window {
    Q_OBJECT
public:
    Zwuk();
    void load() override;

private:
    tk::ComboBox* lists_[4] = {};  // Комбо1 ... Комбо4
};
