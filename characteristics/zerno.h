#pragma once
// The grit window: a grit chosen from the list shows, in a small bordered table, the grain
// size of its main fraction and the four indices of the main fraction's content, and below
// the table the operations the grit is used for.
#include "toolkit/window.h"

namespace tk {
class ComboBox;
}
class QLabel;

class Zerno : public tk::Window {
    Q_OBJECT
public:
    Zerno();
    void load() override;

    // Writes the grain size, the four indices and the application of the chosen grit.
    void AAA();

private:
    tk::ComboBox* combo_ = nullptr;
    QLabel* grainSize_ = nullptr;
    QLabel* indices_[4] = {};  // В, П, Н, Д
    QLabel* application_ = nullptr;
};
