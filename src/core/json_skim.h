#pragma once
// A quick look at a text that has not been checked: the records of one list under its top
// object, each with the raw text of one of its members, found by following quotes,
// escapes and brackets alone. It is several times cheaper than the strict check
// (core/json_checker.h), so a reader can show a few records before the whole text is
// checked; it proves nothing about the text, and what it finds holds only once the check
// has passed.
//
// Where the text does not have the expected shape, or a key at the levels looked at is
// written with escapes (it could spell either key), the look gives up, and the caller
// reads the text the strict way.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace json {

struct SkimmedList {
    struct Record {
        std::size_t position; // in the list
        std::string_view raw; // the record's own text, brackets included
    };
    std::size_t count = 0;      // the records in the list
    std::vector<Record> picked; // the records `pick` chose, in list order
};

// The list under `listKey` (its last occurrence, as a reader finds it) in the top object of
// `text`, each of its records an object; `pick` is given the raw text of each record's last
// `memberKey` member (empty when it has none) and keeps the records it says yes to.
// Nothing when the text is not of that shape or the list is missing.
std::optional<SkimmedList> skimList(std::string_view text, std::string_view listKey, std::string_view memberKey,
                                    const std::function<bool(std::string_view member)>& pick);

// A stretch of the records of that list alone, cut from the text at the opening brace of one
// of them: up to the end of the stretch, which follows the comma after its last record, or up
// to the list's closing bracket, after which only the top object's closing brace and white
// space may follow. The positions are counted from the stretch's first record.
enum class Stretch { cutAfterAComma, toTheEndOfTheText };
std::optional<SkimmedList> skimRecords(std::string_view text, std::string_view memberKey,
                                       const std::function<bool(std::string_view member)>& pick, Stretch stretch);

} // namespace json
