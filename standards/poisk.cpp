#include "poisk.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "data/search.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"

namespace {

// A result drawn in two parts: the entry, and under it, indented and grey, where it is.
// The item's text keeps both lines ("entry\n      where") for a screen reader and for tests.
class ResultDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const auto [entry, where] = parts(o.text);
        tk::drawEntryPanel(p, o);
        const bool selected = o.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = o.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        const QRect r = o.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        const QRect first = textRect(o.font, r.width(), entry).translated(r.topLeft());
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(first, Qt::TextWordWrap, entry);
        p->setFont(whereFont(o.font));
        p->setPen(selected ? o.palette.color(group, QPalette::HighlightedText) : QColor(96, 96, 96));
        p->drawText(r.adjusted(kIndent, first.height(), 0, 0), Qt::TextWordWrap, where);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const auto [entry, where] = parts(o.text);
        const int width = qMax(1, (o.widget ? o.widget->width() - 24 : o.rect.width()) - 2 * kMargin);
        const int height = textRect(o.font, width, entry).height() +
                           textRect(whereFont(o.font), width - kIndent, where).height();
        return {width, height + 2 * kMargin};
    }

private:
    static constexpr int kMargin = 2;
    static constexpr int kIndent = 18;

    // The style option carries the line break as a line separator.
    static std::pair<QString, QString> parts(const QString& text) {
        qsizetype cut = text.indexOf(QChar::LineSeparator);
        if (cut < 0) cut = text.indexOf('\n');
        if (cut < 0) return {text, {}};
        return {text.left(cut), text.mid(cut + 1).trimmed()};
    }
    static QFont whereFont(QFont f) {
        f.setBold(false);
        f.setItalic(true);
        return f;
    }
    static QRect textRect(const QFont& font, int width, const QString& text) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
    }
};

// The results: entries of two lines, each as high as its text; typing in the list finds nothing
// (the input line above is where to type).
class ResultList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyboardSearch(const QString&) override {}
};

}  // namespace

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

    results_ = new ResultList(this);
    results_->setObjectName("Rezultaty");
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setGeometry(tk::Tw{120, 870, 7320, 3420}.px());
    results_->setFont(tk::sansSerif(8.25));
    results_->setAccessibleName("Найдено");
    results_->setItemDelegate(new ResultDelegate(results_));
    results_->setAlternatingRowColors(true);
    results_->setWordWrap(true);
    results_->setUniformItemSizes(false);  // a long title wraps onto more lines

    count_ = tk::label(this, "Метка2", "", tk::Tw{120, 4350, 7320, 270}.px());

    input_->installEventFilter(this);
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

// Up and Down in the input line move the highlight through the results, so the one Enter
// opens can be picked without leaving the typing.
bool Poisk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && results_->count() > 0) {
            const int row = results_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
            results_->setCurrentRow(std::clamp(row, 0, results_->count() - 1));
            return true;
        }
    }
    return tk::Window::eventFilter(watched, event);
}

// The captions live with their windows: the registry reads them, once.
void Poisk::readCaptions() {
    if (!captions_.empty()) return;
    tk::Registry& registry = tk::Registry::instance();
    for (const QString& name : registry.names())
        if (const QString caption = registry.caption(name).trimmed(); !caption.isEmpty())
            captions_.push_back({tk::us(caption), "Окно программы", tk::us(name)});
}

void Poisk::update() {
    if (!input_->text().trimmed().isEmpty()) readCaptions();
    hits_ = data::search(tk::us(input_->text()), captions_);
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
