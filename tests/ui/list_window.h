#pragma once
// A window test about a window driven by one drop-down list, Комбо1: the window is open and
// its list found before each test.
#include <QLabel>

#include "tests/ui/support.h"

namespace ui {

class ListWindowTest : public OneWindowTest {
protected:
    using OneWindowTest::OneWindowTest;
    void SetUp() override {
        ASSERT_NE(open(), nullptr);
        combo = get<tk::ComboBox>("Комбо1");
        ASSERT_NE(combo, nullptr);
    }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }
    tk::ComboBox* combo = nullptr;
};

}  // namespace ui
