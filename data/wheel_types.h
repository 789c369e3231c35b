#pragma once
// Grinding-wheel shape types: the type list of the types window with the designation
// pattern, the name and the dimension window of each type, and the type designations
// used before 01.01.90 with the type numbers that replaced them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace data {

struct WheelType {
    std::string_view entry;            // entry of the type list; one-digit numbers carry two leading spaces
    int number;                        // type number; the drawing of the type is named after it
    std::string_view pattern;          // pattern of the type-size designation
    std::string_view name;             // name of the type
    std::string_view dimensionWindow;  // window with the dimension series of the type; empty: none
};

// The 27 types in list order.
inline constexpr std::array wheelTypes{
    WheelType{"  1", 1, "1 - D x T x H", "Круг прямого профиля", "Tip1"},
    WheelType{"  2", 2, "2 - D x T - W", "Круг кольцевой (W <= 0,17D)", "Tip2"},
    WheelType{"  3", 3, "3 - D/J ... x T/U ... x H", "Круг с коническим профилем", "Tip3"},
    WheelType{"  4", 4, "4 - D x T x H - U ...", "Круг с двусторонним коническим профилем", "Tip4"},
    WheelType{"  5", 5, "5 - D x T x H - P ... , F ...", "Круг с односторонней выточкой", "Tip5"},
    WheelType{"  6", 6, "6 - D x T x H - W ... , E ...", "Круг чашечный цилиндрический", "Tip6"},
    WheelType{"  7", 7, "7 - D x T x H - P ... , F ... , G ...", "Круг с двумя выточками", "Tip7"},
    WheelType{"  9", 9, "9 - D x T x H - W ... , E ...", "Круг с двусторонней выточкой", ""},
    WheelType{"10", 10, "10 - D/K x T x H - G ... , F ... , W ...", "Круг с двусторонней выточкой и ступицей", "Tip10"},
    WheelType{"11", 11, "11 - D/J ... x T x H - W ... , E ... , K ...", "Круг чашечный конический", "Tip11"},
    WheelType{"12", 12, "12 - D/J ... x T/U ... x H - W ... , E ... , K ...", "Круг тарельчатый", "Tip12"},
    WheelType{"13", 13, "13 - D/J ... x T/U ... x H - K ...", "Круг тарельчатый", ""},
    WheelType{"14", 14, "14 - D/J ... x T ... x H - E ... , U ... , K ...", "Круг тарельчатый", "Tip14"},
    WheelType{"20", 20, "20 - D/K ... x T/N ... x H", "Круг с односторонней конической выточкой", ""},
    WheelType{"21", 21, "21 - D/K ... x T/N ... /O ... x H", "Круг с двусторонней конической выточкой", ""},
    WheelType{"22", 22, "22 - D/K ... x T/N ... x H - P ... , F ...", "Круг с конической выточкой с одной стороны и цилиндрической с другой", ""},
    WheelType{"23", 23, "23 - D x T/N ... x H - P ... , F ...", "Круг с конической  и цилиндрической выточками с одной стороны", "Tip23"},
    WheelType{"24", 24, "24 - D x T/N ... x H - P ... , F ... /G ...", "Круг с конической  и цилиндрической выточками с одной стороны и цилиндрической выточкой с другой", ""},
    WheelType{"25", 25, "25 - D/K ... x T/N ... /O ... x H - P ... , F ...", "Круг с конической  и цилиндрической выточками с одной стороны и конической с другой", ""},
    WheelType{"26", 26, "26 - D x T/N ... /O ... x H - P ... , F ... /G ...", "Круг с конической  и цилиндрической выточками с обеих сторон", "Tip26"},
    WheelType{"27", 27, "27 - D x U ... x H", "Круг с утопленным центром и упрочняющими элементами", ""},
    WheelType{"28", 28, "28 - D x U x H", "Круг с утопленным центром", ""},
    WheelType{"35", 35, "35 - D x T x H", "Круг прямого профиля, работающий торцом", ""},
    WheelType{"36", 36, "36 - D x T x H", "Круг с запрессоваными крепежными элементами", "Tip36"},
    WheelType{"37", 37, "37 - D x T - W", "Круг кольцевой с запрессоваными крепежными элементами", ""},
    WheelType{"38", 38, "38 - D/J ...  x T/U ... X H", "Круг с односторонней ступицей", ""},
    WheelType{"39", 39, "39 - D/J ...  x T/U ... X H", "Круг с двусторонней ступицей", ""},
};

struct OldDesignation {
    std::string_view old;      // designation used before 01.01.90 (Cyrillic letters)
    std::string_view newType;  // type number that replaced it
};

// The 14 old designations in list order.
inline constexpr std::array oldDesignations{
    OldDesignation{"1Т", "14"},
    OldDesignation{"2П", "4"},
    OldDesignation{"3П", "3"},
    OldDesignation{"К", "2"},
    OldDesignation{"ПВ", "5"},
    OldDesignation{"ПВД", "7"},
    OldDesignation{"ПВДК", "26"},
    OldDesignation{"ПВДС", "10"},
    OldDesignation{"ПВК", "23"},
    OldDesignation{"ПН", "36"},
    OldDesignation{"ПП", "1"},
    OldDesignation{"Т", "12"},
    OldDesignation{"ЧК", "11"},
    OldDesignation{"ЧЦ", "6"},
};

static_assert(wheelTypes.size() == 27);
static_assert(oldDesignations.size() == 14);

// Row of the type whose list entry is exactly `entry` (leading spaces included).
std::optional<WheelType> findWheelType(std::string_view entry);

// Caption of the dimension button for the text of the type list: "Размеры кругов 1 типа".
// Written for every type, also one without a dimension window; no value for a text that
// is not a number.
std::optional<std::string> dimensionButtonCaption(std::string_view typeText);

// Type number that replaced an old designation ("ПП" -> "1"); no value for any other text.
std::optional<std::string_view> newTypeNumber(std::string_view oldDesignation);

// Dimension window of the type with this number ("Tip1"); no value for a type without
// one or a number that is no type.
std::optional<std::string_view> dimensionWindow(double number);

// The same for the text of the type list converted to a number; no value for a text
// that is not a number (e.g. an entry shortened to spaces by Backspace).
std::optional<std::string_view> dimensionWindowOf(std::string_view typeText);

}  // namespace data
