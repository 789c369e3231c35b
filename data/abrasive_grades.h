#pragma once
// Abrasive material grades: the grade list of the grade window (Marka), the nine
// material groups with their names and descriptions, and the choice of the wheel
// illustration shown for a grade.
//
// A grade is a two-digit prefix number followed by a letter (Cyrillic "А" for the
// corundum materials, Cyrillic "С" for the silicon carbides). The material name is
// found by the exact grade text; the description and the illustration depend on the
// prefix number alone.
#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace data {

// The six wheel illustrations, in the order of the window's hidden pictures
// Изображение1 ... Изображение6. The pink chromium-corundum wheel also stands for
// titanium corundum, monocorundum and chrome-titanium corundum.
enum class MaterialPicture {
    NormalCorundum,        // Изображение1
    WhiteCorundum,         // Изображение2
    ZirconiumCorundum,     // Изображение3
    BlackSiliconCarbide,   // Изображение4
    GreenSiliconCarbide,   // Изображение5
    PinkChromiumCorundum,  // Изображение6
};
inline constexpr int materialPictureCount = 6;

// Number n of the hidden picture Изображение<n> that holds the illustration.
constexpr int pictureNumber(MaterialPicture p) { return static_cast<int>(p) + 1; }

// A material group: its name, its description, and the prefix numbers (inclusive)
// that select the description. The first group has no lower bound ("up to 16").
struct AbrasiveGroup {
    std::string_view material;
    std::string_view description;
    double lowestPrefix;
    double highestPrefix;
};

inline constexpr double noPrefixBound = std::numeric_limits<double>::infinity();

// Descriptions keep their irregularities: the double spaces of groups 1 and 7, the
// missing final full stop of group 4 and the trailing space of group 9.
inline constexpr std::array<AbrasiveGroup, 9> abrasiveGroups{{
    {"Электрокорунд нормальный",
     "Обработка углеродистой и легированной стали, ковкого и высокопрочного чугуна, легированной бронзы, никелевых и алюминиевых сплавов: 14А, 15А - для предварительного шлифования  с большим съемом и получистового шлифования. 13А, 14А - для обдирочных малоответственных работ (зачистка литья, поковок). Применяется главным образом в абразивном инструменте на бакелитовой связке, работающем в условиях самозатачивания.",
     -noPrefixBound, 16},
    {"Электрокорунд белый",
     "Более твердый, имеет повышенную абразивную способность по сравнению с электрокорундом нормальным. Применяется для операций окончательного и профильного шлифования, резьбошлифования инструментальной и легированной конструкционной стали, заточка сложного режущего инструмента, обработка тонкостенных деталей, а также деталей склонных к прижогам и имеющих большую поверхность контакта с абразивным кругом.",
     22, 25},
    {"Электрокорунд хромистый",
     "По прочности приближается к электрокорунду нормальному, а по режущим свойствам к электрокорунду белому. Применяется для шлифования с увеличенным слоем металла и заточки режущего инструмента.",
     32, 34},
    {"Электрокорунд титанистый",
     "Имеет повышенную прочность. Применяется на операциях предварительного шлифования с увеличенным съемом металла",
     37, 37},
    {"Электрокорунд циркониевый",
     "Имеет высокую прочность. Применяется для обдирочных работ с большими удельными давлениями резания.",
     38, 38},
    {"Монокорунд",
     "Обладает повышенной прочностью и режущей способностью. Применяется для более ответственных операций шлифования инструментальной стали, для прецензионного шлифования деталей сложных профилей, сухого шлифования и заточки режущего инструмента.",
     43, 45},
    {"Карбид кремния черный",
     "Обработка твердых, хрупких и очень вязких материалов: твердых сплавов, серого и отбеленного чугуна, бронзового и латунного литья, меди; неметаллических материалов (минералов, стекла, кожи, фарфора и др.).  Для тяжелых, обдирочных и зачистных работ применяется 53С.",
     53, 55},
    {"Карбид кремния зеленый",
     "Отличается от карбида кремния черного повышенной режущей способностью и хрупкостью. Используется там же, где карбид кремния черный, для окончательного шлифования, для чистовой заточки твердосплавного инструмента, хонингования и суперфиниширования.",
     62, 65},
    {"Электрокорунд хром-титанистый",
     "Используется в шлифшкурках и свободном виде, и в инструменте для интенсивных режимов обработки конструкционных и углеродистых сталей. ",
     95, 95},
}};

// One entry of the grade list: the grade text and its group (1 to 9).
struct AbrasiveGrade {
    std::string_view grade;
    int group;
};

// The grades in list order.
inline constexpr std::array<AbrasiveGrade, 25> abrasiveGrades{{
    {"12А", 1},
    {"13А", 1},
    {"14А", 1},
    {"15А", 1},
    {"16А", 1},
    {"22А", 2},
    {"23А", 2},
    {"24А", 2},
    {"25А", 2},
    {"32А", 3},
    {"33А", 3},
    {"34А", 3},
    {"37А", 4},
    {"38А", 5},
    {"43А", 6},
    {"44А", 6},
    {"45А", 6},
    {"53С", 7},
    {"54С", 7},
    {"55С", 7},
    {"62С", 8},
    {"63С", 8},
    {"64С", 8},
    {"65С", 8},
    {"95А", 9},
}};

// The grade the window opens on ("24А").
inline constexpr int defaultGradeIndex = 7;

// One rule of the illustration choice: prefix numbers from..to (inclusive) show the
// picture. The rules apply in order, a later rule that applies replacing the choice
// of an earlier one (so 38 ends on zirconium corundum although "37 or more" holds).
struct PictureRule {
    double from;
    double to;
    MaterialPicture picture;
};

inline constexpr std::array<PictureRule, 8> pictureRules{{
    {-noPrefixBound, 16, MaterialPicture::NormalCorundum},
    {22, 25, MaterialPicture::WhiteCorundum},
    {32, 34, MaterialPicture::PinkChromiumCorundum},
    {37, noPrefixBound, MaterialPicture::PinkChromiumCorundum},
    {38, 38, MaterialPicture::ZirconiumCorundum},
    {53, 55, MaterialPicture::BlackSiliconCarbide},
    {62, 65, MaterialPicture::GreenSiliconCarbide},
    {95, noPrefixBound, MaterialPicture::PinkChromiumCorundum},
}};

// The number formed by the first two characters of a grade ("24А" -> 24), read like
// any list entry; no value when those characters are not a number.
std::optional<double> gradePrefixNumber(std::string_view grade);

// Material name of the group whose grades contain exactly this text, or nothing.
std::optional<std::string_view> materialName(std::string_view grade);

// Description selected by a prefix number; the empty text for a number of no group.
std::string_view descriptionForPrefix(double prefix);

// Illustration chosen by the ordered picture rules; nothing when no rule covers the
// number (17 to 21, 26 to 31, 35 and 36).
std::optional<MaterialPicture> pictureForPrefix(double prefix);

// What choosing a grade in the list (Комбо1) writes into the window. Each field left
// empty means "leave that control as it is".
struct GradeDisplay {
    std::optional<std::string_view> material;     // Метка1
    std::optional<std::string_view> description;  // Метка3 (may be the empty text)
    std::optional<MaterialPicture> picture;       // Рисунок1
};

GradeDisplay gradeDisplay(std::string_view grade);

}  // namespace data
