/*
 * Holds the constant data for five designation example windows (grinding wheel, cutting-off wheel,
 * head, segment and bar) and defines their constructors, each of which passes its Example to
 * DesignationWindow. An Example gathers the caption elements of a sample designation and the
 * explainers that lead from an element to a button or label. The head, segment and bar examples
 * also carry notes and a material table. Explainers name their element by its label string, so
 * several explainers can share one element. The segment and bar windows also give their table
 * picture an accessible name.
 */
#include "designation_examples.h"

#include "data/designation_tables.h"
#include "toolkit/accessibility.h"

namespace designation {

namespace {

// Widths of the element boxes hold their captions in "Arial" 12 pt bold with a little air on
// both sides; the columns stand clear of the leaders of the elements they do not explain.

// Grinding wheel.
constexpr Element kPrimerElements[] = {
    {"Метка2", "1 500x50x305", palette::kWhite, 1635},
    {"Метка3", "24A", palette::kGreen, 540},
    {"Метка4", "10-П", palette::kPeach, 630},
    {"Метка5", "С2", palette::kPink, 405},
    {"Метка6", "7", palette::kYellow, 240},
    {"Метка7", "К5", palette::kBlue, 390},
    {"Метка10", "35 м/с", palette::kRose, 810},
    {"Метка9", "А", palette::kCyan, 285},
    {"Метка8", "1 кл.", palette::kGrey, 645},
    {"Метка11", "ГОСТ 2424-83", palette::kStandard, 1680},
};
// Explainers find their element by label (first field), not by position, so element arrays can
// list labels out of numeric order, as with Метка10, Метка9 and Метка8. In all five examples,
// every Button entry names a window in its eighth field and every Label entry leaves it empty.
// Values such as Tip_AW, Tochn_gol, Tip41, Tip_seg, Tip_brus and Klass_brus are window names built
// in this program.
constexpr Explainer kPrimerExplainers[] = {
    {"Метка2", "Комманда1", Kind::Button, "Тип и размеры", Column::Left, 1, 375, "Obozn", 0, true},
    {"Метка3", "Комманда2", Kind::Button, "Марка абразивного материала", Column::Left, 2, 555, "Marka"},
    {"Метка4", "Комманда3", Kind::Button, "Зернистость", Column::Left, 3, 375, "Zerno"},
    {"Метка5", "Комманда4", Kind::Button, "Степень твердости", Column::Left, 4, 375, "Tverdost"},
    {"Метка6", "Комманда5", Kind::Button, "Номер структуры", Column::Left, 5, 375, "Struktura"},
    {"Метка7", "Комманда7", Kind::Button, "Связка", Column::Right, 4, 375, "Swjazka"},
    {"Метка10", "Комманда10", Kind::Button, "Рабочая скорость", Column::Right, 3, 375, "Skorost"},
    {"Метка9", "Комманда9", Kind::Button, "Класс точности", Column::Right, 2, 375, "Klass"},
    {"Метка8", "Комманда6", Kind::Button, "Класс неуравновешенности", Column::Right, 1, 555, "Klass"},
};
// Across all five examples, each label name keeps one palette colour (Метка3 green, Метка4 peach,
// Метка11 kStandard, and so on). No two explainers share both a column and a row, and the
// kStandard element never has an explainer. Only this example uses ScreenCentre placement; its ten
// caption widths add up to 7260 twips.
constexpr Example kPrimer{
    "Primer", "Круги шлифовальные", 7560, 3990, tk::Place::ScreenCentre, {245, 245, 240},
    "Пример условного обозначения шлифовального круга",
    kPrimerElements, kPrimerExplainers, Frame::Lines, true,
    600, 1725, 1950, 120,
};

// Cutting-off wheel.
constexpr Element kPrimerOtrElements[] = {
    {"Метка2", "41 400x4,0x32", palette::kWhite, 1695},
    {"Метка3", "14A", palette::kGreen, 525},
    {"Метка4", "80-Н", palette::kPeach, 615},
    {"Метка5", "41-43", palette::kPink, 705},
    {"Метка6", "BF", palette::kYellow, 405},
    {"Метка9", "M", palette::kCyan, 285},
    {"Метка10", "80 м/с", palette::kRose, 795},
    {"Метка8", "2 кл.", palette::kGrey, 630},
    {"Метка11", "ГОСТ 21963-2002", palette::kStandard, 2070},
};
// Метка6 has two Label explainers, one in each column. Label entries carry no window name.
constexpr Explainer kPrimerOtrExplainers[] = {
    {"Метка2", "Комманда1", Kind::Button, "Тип и размеры", Column::Left, 1, 375, "Tip41", 0, true},
    {"Метка3", "Комманда2", Kind::Button, "Марка абразивного материала", Column::Left, 2, 555, "Marka"},
    {"Метка4", "Комманда3", Kind::Button, "Зернистость", Column::Left, 3, 375, "Zerno"},
    {"Метка5", "Комманда4", Kind::Button, "Звуковой индекс", Column::Left, 4, 375, "Zwuk"},
    {"Метка6", "Метка14", Kind::Label, " B - бакелитовая связка  (R - вулканитовая связка)", Column::Left, 5, 450, "", 2220},
    {"Метка6", "Метка7", Kind::Label, "С упрочняющими элементами (F)", Column::Right, 4, 375, "", 3000},
    {"Метка9", "Метка13", Kind::Label, "Для резки металла (NM - для резки неметаллических материалов)", Column::Right, 3, 810, ""},
    {"Метка10", "Комманда10", Kind::Button, "Рабочая скорость", Column::Right, 2, 375, "Skorost"},
    {"Метка8", "Комманда9", Kind::Button, "Класс неуравновешенности", Column::Right, 1, 555, "Klass"},
};
// The nine caption widths add up to 7725 twips; widening a caption means raising its width in the
// element list.
constexpr Example kPrimerOtr{
    "Primer_otr", "Круги отрезные", 7845, 4170, tk::Place::Default, {215, 240, 240},
    "Пример условного обозначения отрезного круга",
    kPrimerOtrElements, kPrimerOtrExplainers, Frame::Lines, false,
    600, 1800, 2250, 90,
};

// Grinding head.
constexpr Element kPrimerGolElements[] = {
    {"Метка2", "AW 8x10 ", palette::kWhite, 1245},
    {"Метка3", "24A", palette::kGreen, 630},
    {"Метка4", "25-Н", palette::kPeach, 720},
    {"Метка5", "СТ1", palette::kPink, 645},
    {"Метка6", "6", palette::kYellow, 330},
    {"Метка9", "К", palette::kCyan, 345},
    {"Метка8", "А", palette::kGrey, 375},
    {"Метка10", "35 м/с", palette::kRose, 900},
    {"Метка11", "ГОСТ 2447-82", palette::kStandard, 1770},
};
// This is the only example that uses the Middle column, for the structure number at row 5.
constexpr Explainer kPrimerGolExplainers[] = {
    {"Метка2", "Комманда1", Kind::Button, "Тип и размеры", Column::Left, 1, 375, "Tip_AW", 0, true},
    {"Метка3", "Метка15", Kind::Label, " Марка абразива (см. таблицу)", Column::Left, 2, 450, ""},
    {"Метка4", "Метка16", Kind::Label, "   Зернистость    (см. таблицу)", Column::Left, 3, 450, ""},
    {"Метка5", "Метка17", Kind::Label, "  Степень твердости   (см. таблицу)", Column::Left, 4, 450, "", 1950},
    {"Метка6", "Комманда2", Kind::Button, "Номер структуры", Column::Middle, 5, 375, "Struktura"},
    {"Метка9", "Комманда3", Kind::Button, "Связка", Column::Right, 3, 375, "Swjazka"},
    {"Метка8", "Комманда9", Kind::Button, "Класс точности (А, Б)", Column::Right, 2, 375, "Tochn_gol"},
    {"Метка10", "Комманда4", Kind::Button, "Рабочая скорость", Column::Right, 1, 375, "Skorost"},
};
// Метка18 is the only note given a colour; the others pass {}.
constexpr Note kPrimerGolNotes[] = {
    {"Метка7", "Таблица", 5700, 3540, 1665, 240, {}, Align::Right},
    {"Метка13", "Шлифовальный материал, зернистость и степень твердости, применяемые при изготовлении шлифовальных головок.", 270, 3780, 7095, 420, {}, Align::Centre},
    {"Метка18", "По заказу потребителя допускается изготовление головок из других марок, зернистостей, шлифматериалов или их смесей.", 270, 5370, 7095, 450, {128, 0, 0}, Align::Centre},
};
constexpr Table kPrimerGolTable{&data::kHeadMaterialTable, 270, 4230};
// Unlike the first two examples, this one also passes its notes and material table.
constexpr Example kPrimerGol{
    "Primer_gol", "Головки шлифовальные", 7635, 5895, tk::Place::Default, {235, 255, 235},
    "Пример условного обозначения головки шлифовальной",
    kPrimerGolElements, kPrimerGolExplainers, Frame::Lines, false,
    600, 1665, 2100, 90, kPrimerGolNotes, &kPrimerGolTable,
};

// Grinding segment.
constexpr Element kPrimerSegElements[] = {
    {"Метка2", "5С 100х40х200", palette::kWhite, 1920},
    {"Метка3", "14A", palette::kGreen, 645},
    {"Метка4", "40-Н", palette::kPeach, 735},
    {"Метка5", "С1 - 33", palette::kPink, 990},
    {"Метка6", "6", palette::kYellow, 345},
    {"Метка9", "Б", palette::kCyan, 390},
    {"Метка8", "А", palette::kGrey, 390},
    {"Метка11", "ГОСТ 2464-82", palette::kStandard, 1785},
};
// Метка5 is explained twice, hardness on the left and the sound index on the right, both at row 4.
constexpr Explainer kPrimerSegExplainers[] = {
    {"Метка2", "Комманда1", Kind::Button, "Тип и размеры", Column::Left, 1, 375, "Tip_seg", 0, true},
    {"Метка3", "Метка15", Kind::Label, " Марка абразива (см. таблицу)", Column::Left, 2, 450, "", 1665},
    {"Метка4", "Метка16", Kind::Label, "   Зернистость    (см. таблицу)", Column::Left, 3, 450, "", 1665},
    {"Метка5", "Комманда4", Kind::Button, "Степень твердости", Column::Left, 4, 375, "Tverdost"},
    {"Метка5", "Комманда5", Kind::Button, "Звуковой индекс", Column::Right, 4, 375, "Zwuk"},
    {"Метка6", "Комманда2", Kind::Button, "Номер структуры", Column::Right, 3, 375, "Struktura"},
    {"Метка9", "Комманда3", Kind::Button, "Связка", Column::Right, 2, 375, "Swjazka"},
    {"Метка8", "Комманда9", Kind::Button, "Класс точности (А, Б)", Column::Right, 1, 375, "Tip_seg"},
};
constexpr Note kPrimerSegNotes[] = {
    {"Метка7", "По заказу потребителей допускается изготовление сегментов из других марок шлифматериалов или зернистостей, а также их смесей.", 105, 5160, 7620, 450, {}, Align::Centre},
};
constexpr Table kPrimerSegTable{&data::kSegmentMaterialTable, 105, 3480};
// The segment and bar examples use Frame::Rectangle; the other three use Frame::Lines.
constexpr Example kPrimerSeg{
    "Primer_seg", "Сегменты шлифовальные", 7830, 5835, tk::Place::Default, {235, 235, 235},
    "Пример условного обозначения сегмента шлифовального",
    kPrimerSegElements, kPrimerSegExplainers, Frame::Rectangle, false,
    600, 2025, 2025, 120, kPrimerSegNotes, &kPrimerSegTable,
};

// Grinding bar.
constexpr Element kPrimerBrusElements[] = {
    {"Метка2", "БП 20х16х150", palette::kWhite, 1815},
    {"Метка3", "63С", palette::kGreen, 645},
    {"Метка4", "6-Н", palette::kPeach, 600},
    {"Метка5", "С2-33", palette::kPink, 870},
    {"Метка6", "7", palette::kYellow, 345},
    {"Метка7", "Б", palette::kBlue, 390},
    {"Метка9", "А", palette::kCyan, 390},
    {"Метка11", "ГОСТ 2456-82", palette::kStandard, 1785},
};
// Same layout as the segment explainers, except that the bond is on Метка7 and the last button
// opens Klass_brus.
constexpr Explainer kPrimerBrusExplainers[] = {
    {"Метка2", "Комманда1", Kind::Button, "Тип и размеры", Column::Left, 1, 375, "Tip_brus", 0, true},
    {"Метка3", "Метка15", Kind::Label, " Марка абразива (см. таблицу)", Column::Left, 2, 450, "", 1665},
    {"Метка4", "Метка16", Kind::Label, "   Зернистость    (см. таблицу)", Column::Left, 3, 450, "", 1665},
    {"Метка5", "Комманда4", Kind::Button, "Степень твердости", Column::Left, 4, 375, "Tverdost"},
    {"Метка5", "Комманда2", Kind::Button, "Звуковой индекс  ", Column::Right, 4, 375, "Zwuk"},
    {"Метка6", "Комманда5", Kind::Button, "Номер структуры", Column::Right, 3, 375, "Struktura"},
    {"Метка7", "Комманда7", Kind::Button, "Связка", Column::Right, 2, 375, "Swjazka"},
    {"Метка9", "Комманда9", Kind::Button, "Класс точности", Column::Right, 1, 375, "Klass_brus"},
};
constexpr Note kPrimerBrusNotes[] = {
    {"Метка8", "По заказу потребителя допускается изготовление брусков из других марок шлифматериалов или зернистостей, а также их смесей.", 4200, 3240, 3285, 1260, {}, Align::Centre},
};
constexpr Table kPrimerBrusTable{&data::kBarMaterialTable, 120, 3240};
constexpr Example kPrimerBrus{
    "Primer_brus", "Бруски шлифовальные", 7605, 4695, tk::Place::Default, {245, 245, 230},
    "Пример условного обозначения шлифовального бруска",
    kPrimerBrusElements, kPrimerBrusExplainers, Frame::Rectangle, false,
    600, 2025, 2025, 90, kPrimerBrusNotes, &kPrimerBrusTable,
};

}  // namespace

}  // namespace designation

// These windows are fully described by their Examples, so the constructors add nothing.
Primer::Primer() : DesignationWindow(designation::kPrimer) {}
Primer_otr::Primer_otr() : DesignationWindow(designation::kPrimerOtr) {}
Primer_gol::Primer_gol() : DesignationWindow(designation::kPrimerGol) {}
// The tables the grade and grit buttons point to ("см. таблицу").
Primer_seg::Primer_seg() : DesignationWindow(designation::kPrimerSeg) {
    // Gives the picture Изображение1 an accessible name, with the middle field left null.
    tk::speak(this, {{"Изображение1", nullptr, "Таблица марок и зернистостей"}});
}
Primer_brus::Primer_brus() : DesignationWindow(designation::kPrimerBrus) {
    // Here the table is named for grit alone, while the segment window's name covers both the
    // grades and the grit.
    tk::speak(this, {{"Изображение1", nullptr, "Таблица зернистостей"}});
}
