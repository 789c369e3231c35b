#pragma once
// The marking decoder: the user types the marking of a wheel, head, segment or bar and sees
// it split into its elements with the meaning of each, the check of its sizes against the
// series, and whether the tool may run at the spindle speed of the user's machine.
#include "data/marking_decoder.h"
#include "toolkit/window.h"

class QLabel;
class QLineEdit;
class QScrollArea;

class Rasshifrovka : public tk::Window {
    Q_OBJECT
public:
    Rasshifrovka();

    const data::DecodedMarking& decoded() const { return decoded_; }

private:
    void decode();
    void judge();

    QLineEdit* input_ = nullptr;
    QLineEdit* revolutions_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* rows_ = nullptr;
    QLabel* sizeCheck_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* translation_ = nullptr;
    data::DecodedMarking decoded_;
};
