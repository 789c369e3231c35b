#pragma once
// The windows of the products made of sandpaper: sheets, discs, endless belts, bobbins, flap
// wheels, and cones with tubes. Each is a descriptor of the product window family; bobbins and
// flap wheels add what their type list switches.
#include "families/product_window.h"

class RuntimeLabel;

class F_list : public families::ProductWindow {
    Q_OBJECT
public:
    F_list();
};

class F_disk : public families::ProductWindow {
    Q_OBJECT
public:
    F_disk();
};

class F_lenta : public families::ProductWindow {
    Q_OBJECT
public:
    F_lenta();
};

class F_bobina : public families::ProductWindow {
    Q_OBJECT
public:
    F_bobina();
    void load() override;

protected:
    void typeChosen(const QString& type) override;

private:
    // The type list beside "Размеры для типа:" was chosen: the list under the example shows it too.
    void sizesTypeChosen();
    // Refills both size lists for the type of the list beside "Размеры для типа:".
    void AC();

    tk::ComboBox* sizesType_ = nullptr;
    tk::ListBox* widths_ = nullptr;
    tk::ListBox* lengths_ = nullptr;
};

class F_krug_l : public families::ProductWindow {
    Q_OBJECT
public:
    F_krug_l();

protected:
    void typeChosen(const QString& type) override;

private:
    RuntimeLabel* notes_ = nullptr;
};

class F_konus : public families::ProductWindow {
    Q_OBJECT
public:
    F_konus();
};
