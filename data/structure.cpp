#include "structure.h"

namespace data {

namespace {

// `joined` is `first`, a space, and `second` (or its opening up to the end of `second`'s
// part that `joined` holds).
constexpr bool joins(std::string_view joined, std::string_view first, std::string_view second) {
    return joined.size() == first.size() + 1 + second.size() && joined.starts_with(first) &&
           joined[first.size()] == ' ' && joined.ends_with(second);
}

constexpr auto& S = structureApplications;
// S2 = S1 + " " + the opening of S3, where S3 = that opening + " " + S4.
constexpr std::string_view s3Opening = S[2].substr(0, S[2].size() - S[3].size() - 1);
static_assert(joins(S[2], s3Opening, S[3]));
static_assert(joins(S[1], S[0], s3Opening));
// S6 = S5 + " " + S7, and S7 ends with S8.
static_assert(joins(S[5], S[4], S[6]));
static_assert(S[6].ends_with(S[7]));

constexpr bool applicationsCoverAll() {
    int previous = 0;
    for (int a : structureApplicationOf) {
        if (a != previous && a != previous + 1) return false;  // in order, none skipped
        previous = a;
    }
    return previous == static_cast<int>(S.size()) - 1;
}
static_assert(applicationsCoverAll());

}  // namespace

std::string_view structureApplication(int n) {
    if (n < 0 || n >= static_cast<int>(structureApplicationOf.size())) return {};
    return structureApplications[static_cast<std::size_t>(structureApplicationOf[static_cast<std::size_t>(n)])];
}

std::string structureGrainShare(int n) { return std::to_string(60 - 2 * n); }

}  // namespace data
