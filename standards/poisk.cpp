#include "poisk.h"

#include <QLabel>
#include <QLineEdit>

#include "data/search.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"

void openOnEntry(std::string_view window, std::string_view list, int entry) {
    tk::Window* w = tk::show(tk::qs(window));
    if (!w || list.empty() || entry < 0) return;
    const QString name = tk::qs(list);
    if (auto* combo = tk::control<tk::ComboBox>(w, name)) combo->setListIndex(entry);
    else if (auto* box = tk::control<tk::ListBox>(w, name)) box->setListIndex(entry);
}

Poisk::Poisk() : tk::Window({"Poisk", "Поиск", 7560, 4680, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));

    auto* prompt = tk::label(this, "Метка1", "Что найти (термин, марку, зернистость, твердость, связку, ГОСТ):",
                             tk::Tw{120, 90, 7320, 270}.px());
    input_ = new QLineEdit(this);
    input_->setObjectName("Vvod");
    input_->setGeometry(tk::Tw{120, 390, 7320, 360}.px());
    input_->setClearButtonEnabled(true);
    prompt->setBuddy(input_);

    results_ = new tk::ListBox(this, "Rezultaty");
    results_->setGeometry(tk::Tw{120, 870, 7320, 3420}.px());
    results_->setFont(tk::sansSerif(8.25, false));
    results_->setAlternatingRowColors(true);
    results_->setWordWrap(true);
    results_->setUniformItemSizes(false);  // a long title wraps onto more lines

    count_ = tk::label(this, "Метка2", "", tk::Tw{120, 4350, 7320, 270}.px());

    connect(input_, &QLineEdit::textChanged, this, &Poisk::update);
    // Enter in the input line opens the highlighted result (the best one until another is picked).
    connect(input_, &QLineEdit::returnPressed, this, [this] { openResult(results_->currentRow()); });
    // A click or Enter on a result opens it; moving through the list with the arrows only highlights.
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openResult(results_->row(item)); });
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openResult(results_->row(item)); });
}

void Poisk::load() {
    tk::setBackground(this, QColor(235, 245, 250));
    update();
}

void Poisk::update() {
    hits_ = data::search(tk::us(input_->text()));
    results_->clear();
    for (const auto& h : hits_) results_->addItem(tk::qs(h.text) + "\n      " + tk::qs(h.where));
    if (!hits_.empty()) results_->setCurrentRow(0);
    if (input_->text().trimmed().isEmpty()) count_->clear();
    else if (hits_.empty()) count_->setText("Ничего не найдено");
    else count_->setText(QString("Найдено: %1").arg(hits_.size()));
}

void Poisk::openResult(int row) {
    if (row < 0 || row >= static_cast<int>(hits_.size())) return;
    const data::SearchHit& h = hits_[static_cast<std::size_t>(row)];
    openOnEntry(h.window, h.list, h.entry);
}
