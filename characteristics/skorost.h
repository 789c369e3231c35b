#pragma once
// The speed window: permitted working speeds of grinding wheels, grinding heads and
// cutting-off wheels, and the calculator between a wheel's peripheral speed and its
// rotational frequency.
#include "toolkit/window.h"

class QLabel;
class QLineEdit;
class QRadioButton;
namespace tk {
class ComboBox;
}

class Skorost : public tk::Window {
    Q_OBJECT
public:
    Skorost();
    void load() override;

    // Wheel speeds of the chosen wheel type; the diameter ranges of the chosen head type,
    // refilled and reset to the first.
    void AA();
    // Speed of the chosen head type and diameter range.
    void AA1();
    // Maximum speed of the chosen stripe.
    void AE();
    // Mode switch: empties the input and names the input and the result.
    void AB();
    // The calculator.
    void AD();

private:
    tk::ComboBox* wheelTypes_ = nullptr;  // Комбо1
    tk::ComboBox* headTypes_ = nullptr;   // Комбо2
    tk::ComboBox* headRanges_ = nullptr;  // Комбо3
    tk::ComboBox* stripes_ = nullptr;     // Комбо4
    QLabel* wheelSpeeds_ = nullptr;       // Метка2
    QLabel* headSpeed_ = nullptr;         // Метка10
    QLabel* stripeSpeed_ = nullptr;       // Метка12
    QLabel* inputName_ = nullptr;         // Метка4
    QLabel* resultName_ = nullptr;        // Метка5
    QRadioButton* revolutions_ = nullptr; // Опция1
    QRadioButton* speed_ = nullptr;       // Опция2
    QLineEdit* input_ = nullptr;          // Текст1
    QLineEdit* result_ = nullptr;         // Текст2
    QLineEdit* diameter_ = nullptr;       // Текст3
};
