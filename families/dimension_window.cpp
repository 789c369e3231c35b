/*
 * Builds a dimension window from its design and runs its chains of dependent lists. The
 * constructor sets the background, then builds the frames, each chain's lists with their headings,
 * the section drawings and the notes. Frames come first because lists, drawings and notes find
 * their parent frame by name. `chains_` keeps, for each chain, its design, its data and its list
 * widgets, indexed in the same order as the data's lists. Load fills and selects the first list of
 * each chain. From then on each click calls `listClicked`, which refills the lists fed by the
 * clicked one and writes the chain's labels.
 */
#include "families/dimension_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "art/section_drawing.h"

namespace families {

namespace {

QRect pixels(const Twips& t) { return t.px(); }

}  // namespace

DimensionWindow::DimensionWindow(const DimensionWindowDesign& design)
    : tk::Window(design.window), design_(design) {
    setFont(tk::sansSerif(design.fontPoints));
    // Colours before controls: set on a window full of controls, a colour spreads to each of them.
    tk::setBackground(this, design.background);
    for (const FrameDesign& f : design.frames) frame(this, f);

    // Sized before any list is built, so the indices that the click lambdas capture stay valid.
    chains_.resize(design.chains.size());
    for (std::size_t c = 0; c < design.chains.size(); ++c) {
        Chain& chain = chains_[c];
        chain.design = &design.chains[c];
        chain.data = &chain.design->lists();
        // Places and data lists are read with the same index, so their counts must match.
        Q_ASSERT(chain.design->places.size() == chain.data->lists.size());
        chain.lists.resize(chain.data->lists.size());
        for (std::size_t i = 0; i < chain.lists.size(); ++i) buildList(c, i, chain.design->places[i]);
    }

    for (const DrawingDesign& d : design.drawings) {
        // The drawing goes into the frame that its design names, or into the window.
        art::SectionDrawing* drawing = art::sectionBox(parentFor(d.frame), tk::qs(d.name), pixels(d.place));
        tk::setBackground(drawing, tk::sysColor(tk::Sys::CaptionText));
        drawing->setType(d.type);
        // `dimensions` is an optional function pointer; when it is null the drawing keeps its own.
        if (d.dimensions) drawing->setDimensions(d.dimensions());
        for (const Caption& caption : d.captions)
            if (QLabel* label = drawing->label(tk::qs(caption.name))) label->setText(tk::qs(caption.text));
    }

    for (const NoteDesign& n : design.notes) note(parentFor(n.frame), n);
}

// Falls back to the window when the name is empty or matches no child.
QWidget* DimensionWindow::parentFor(std::string_view frame) { return holder(this, frame); }

void DimensionWindow::buildList(std::size_t c, std::size_t i, const ListDesign& place) {
    QWidget* parent = parentFor(place.frame);
    const QString name = tk::qs(chains_[c].data->lists[i].name);
    QWidget* list = nullptr;
    if (place.kind == ListKind::ListBox) {
        auto* box = new tk::ListBox(parent, name);
        if (!place.design.empty()) box->addItem(tk::qs(place.design));
        // The lambda captures chain and list indices, not widgets, so the click reads `chains_` as
        // it stands when the click happens.
        connect(box, &tk::ListBox::clicked, this, [this, c, i] { listClicked(c, i); });
        list = box;
    } else {
        auto* combo = new tk::ComboBox(parent, name);
        combo->setText(tk::qs(place.design));
        connect(combo, &tk::ComboBox::clicked, this, [this, c, i] { listClicked(c, i); });
        list = combo;
    }
    list->setGeometry(pixels(place.place));
    if (place.keyFilter) tk::installFiltr(list);
    chains_[c].lists[i] = list;

    auto* heading = new QLabel(tk::qs(place.headingText), parent);
    heading->setObjectName(tk::qs(place.heading));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    const int h = design_.headingHeight;
    // The heading has the list's width and ends where the list begins. With y=600 and a height of
    // 240 it spans 360 to 600 twips.
    heading->setGeometry(pixels({place.place.x, place.place.y - h, place.place.w, h}));
}

void DimensionWindow::load() {
    for (std::size_t c = 0; c < chains_.size(); ++c) {
        const Chain& chain = chains_[c];
        // A chain with no lists has nothing to select.
        if (chain.lists.empty()) continue;
        // The first list holds fixed entries: they replace what the design put there.
        QWidget* first = chain.lists[0];
        // The first list gets its entries with no selections before it.
        const data::Entries entries = chain.data->lists[0].entries({});
        if (auto* box = qobject_cast<tk::ListBox*>(first)) {
            box->clear();
            box->addItems(entries);
            if (chain.design->loadEntry.empty())
                box->setListIndex(0);
            else
                box->setText(tk::qs(chain.design->loadEntry));
        } else if (auto* combo = qobject_cast<tk::ComboBox*>(first)) {
            combo->clear();
            combo->addItems(entries);
            if (chain.design->loadEntry.empty()) {
                combo->setListIndex(0);
            } else {
                const int at = combo->findText(tk::qs(chain.design->loadEntry));
                combo->setListIndex(at);
            }
        }
        // Refills run in chain order, so each list sees the fresh selections of the lists before
        // it. The first empty list stops the refills.
        if (chain.design->loadRepeats) {
            for (std::size_t i = 1; i < chain.lists.size(); ++i)
                if (!refill(c, i)) break;
            writeLabels(c);
        }
    }
}

std::size_t DimensionWindow::feeder(std::size_t c, std::size_t list) const {
    // With the default -1, list 3 is fed by list 2; with `refilledBy` 0 it is fed by list 0. It is
    // only called with list 1 or higher.
    const int by = chains_[c].design->places[list].refilledBy;
    return by < 0 ? list - 1 : static_cast<std::size_t>(by);
}

QString DimensionWindow::listText(std::size_t c, std::size_t list) const {
    QWidget* w = chains_.at(c).lists.at(list);
    if (auto* box = qobject_cast<tk::ListBox*>(w)) return box->text();
    if (auto* combo = qobject_cast<tk::ComboBox*>(w)) {
        const int i = combo->listIndex();
        // Gives an empty text when nothing is selected.
        return i < 0 ? QString() : combo->itemText(i);
    }
    return {};
}

std::vector<std::string> DimensionWindow::texts(std::size_t c, std::size_t upTo) const {
    std::vector<std::string> out;
    // Collects the texts of lists 0 to upTo-1, the selections that the next list's entries depend
    // on.
    for (std::size_t i = 0; i < upTo; ++i) out.push_back(tk::us(listText(c, i)));
    return out;
}

namespace {

// Widgets of any other kind are left as they are.
void fill(QWidget* w, const data::Entries& entries) {
    if (auto* box = qobject_cast<tk::ListBox*>(w)) {
        box->clear();
        box->addItems(entries);
    } else if (auto* combo = qobject_cast<tk::ComboBox*>(w)) {
        combo->clear();
        combo->addItems(entries);
    }
}

bool selectFirst(QWidget* w) {
    if (auto* box = qobject_cast<tk::ListBox*>(w)) return box->setListIndex(0);
    if (auto* combo = qobject_cast<tk::ComboBox*>(w)) return combo->setListIndex(0);
    return false;
}

// The views point into `texts`, so that vector must outlive them. Callers keep it in a named local
// for this reason.
std::vector<std::string_view> views(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

bool DimensionWindow::refill(std::size_t c, std::size_t list) {
    Chain& chain = chains_.at(c);
    const std::vector<std::string> before = texts(c, list);
    const std::vector<std::string_view> selections = views(before);
    fill(chain.lists.at(list), chain.data->lists[list].entries(selections));
    // Returns whatever `setListIndex(0)` reports for this list.
    return selectFirst(chain.lists[list]);
}

void DimensionWindow::listClicked(std::size_t c, std::size_t list) {
    Chain& chain = chains_.at(c);
    std::vector<std::size_t> fed;
    // Only later lists are examined. With the default feeders, a click on list 0 feeds list 1, and
    // the click raised by selecting in list 1 then feeds list 2.
    for (std::size_t k = list + 1; k < chain.lists.size(); ++k)
        if (feeder(c, k) == list) fed.push_back(k);
    // All of them are cleared and filled before the first is selected: the clicks that the
    // selections raise find every fed list already holding its new entries.
    for (std::size_t k : fed) {
        const std::vector<std::string> before = texts(c, k);
        fill(chain.lists[k], chain.data->lists[k].entries(views(before)));
    }
    for (std::size_t k : fed)
        if (!selectFirst(chain.lists[k])) break;  // an empty list ends the refills silently
    writeLabels(c);
}

void DimensionWindow::writeLabels(std::size_t c) {
    const Chain& chain = chains_.at(c);
    // A chain whose data has no label function writes nothing.
    if (!chain.data->labels) return;
    const std::vector<std::string> chosen = texts(c, chain.lists.size());
    const std::vector<std::string_view> selections = views(chosen);
    for (const data::LabelText& l : chain.data->labels(selections))
        if (auto* label = findChild<QLabel*>(tk::qs(l.label))) label->setText(QString::fromStdString(l.text));
}

}  // namespace families
