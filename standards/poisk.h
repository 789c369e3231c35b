#pragma once
// Search: one input line and the list of what the reference holds that matches it, best
// first, each with where it is; choosing a result opens that window on that entry.
#include <string_view>
#include <vector>

#include "data/search.h"
#include "toolkit/window.h"

class QLabel;
class QLineEdit;
class QListWidget;

class Poisk : public tk::Window {
    Q_OBJECT
public:
    Poisk();
    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void openResult(int row);
    void readCaptions();

    QLineEdit* input_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* count_ = nullptr;
    std::vector<data::SearchHit> hits_;  // row by row of the result list
    std::vector<data::SearchText> captions_;  // every window by its caption; read at the first search
};

// Opens the window by name and selects the entry at that position of its list (a drop-down
// or list box with that objectName); an empty list name or a negative entry only opens it.
void openOnEntry(std::string_view window, std::string_view list, int entry);
