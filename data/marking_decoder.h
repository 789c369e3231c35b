#pragma once
// Reading the marking of a bonded abrasive tool as a user types it: the marking split into
// its elements (type and sizes, grade, grit, hardness, structure, bond, speed, classes,
// standard), the meaning of each element taken from the program's tables, the check of the
// sizes against the type 1 series, and whether the tool may run at a given spindle speed.
//
// Reading is tolerant: Latin and Cyrillic look-alike letters, upper or lower case, "x",
// "х", "×" or "*" between sizes, any spacing, a decimal comma or point. A piece that
// cannot be read stays in place as an element of its own with the reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class MarkingPart {
    TypeSize,    // type (number, old designation, head, segment or bar type) and sizes
    Grade,       // abrasive material grade
    Grit,        // grit, with the content index of the main fraction when given
    Hardness,    // hardness grade, with the sound index when given
    SoundIndex,  // sound index written on its own
    Structure,   // structure number
    Bond,        // bond
    Purpose,     // what a cutting-off wheel cuts (metal or not)
    Speed,       // working speed, m/s
    Accuracy,    // accuracy class
    Unbalance,   // unbalance class
    Standard,    // the standard
    Base,        // cloth or paper of sandpaper
    Unknown,     // not read
};

struct MarkingElement {
    std::string text;         // the element as typed (pieces joined by one space)
    MarkingPart part;
    std::string meaning;      // what it is and what its value means
    std::string window;       // window that explains it; empty: none
    std::string entry;        // the table entry it was read as ("24А", "10", "С2", "К5"; a type 1 wheel's
                              // "D|H|T" for the lists of its window); empty: none
};

struct DecodedMarking {
    std::vector<MarkingElement> elements;
    std::string sizeCheck;             // empty without sizes
    std::optional<double> diameter;    // outer diameter D, mm
    std::optional<int> speed;          // working speed the marking states, m/s
    std::optional<int> typeNumber;     // wheel type number (old designations converted)
    std::vector<double> sizes;         // the sizes as typed, D first
    std::optional<double> wall;        // the wall W of a ring written "D x T - W" (not among the sizes)
    std::string national;              // the national marking an international one was read as; else empty
    bool sandpaper = false;            // the marking names a sandpaper standard
};

DecodedMarking decodeMarking(std::string_view text);

// The marking in the international form "1-500x50x305-WA60K5V-35" through the correspondence
// tables: type and sizes, then grade, grit, hardness, structure and bond in one group, then
// the speed. Elements without a counterpart are named after it; empty without any element
// that translates.
std::string internationalMarking(const DecodedMarking& marking);

// Text of the element's part as the window names it ("Марка абразива").
std::string_view partName(MarkingPart part);

// The highest rotational frequency, rpm, at which a wheel of diameter D (mm) stays within
// the speed V (m/s): the speed calculator's formula rounded down, since a limit must not be
// exceeded (1336 for D 500 at 35 m/s). Nothing for a diameter or speed not above zero.
std::optional<long long> maxRevolutions(double diameter, double speed);

// Whether the decoded tool may run at the spindle speed typed (rpm), said plainly; the
// empty text while nothing is typed.
std::string safetyVerdict(const DecodedMarking& marking, std::string_view revolutions);

}  // namespace data
