/*
 * Turns an answer into one line of colon-joined fields and back. ToString writes the fields in a
 * fixed order, and StringToObject takes them in that same order from a FieldReader, which moves
 * one field on with each call. A field added or moved on one side has to change on the other as
 * well. Nothing escapes a colon, so the texts must not contain one.
 */
#include "training/HandLogBase.h"

#include <fmt/compile.h>

#include <stdexcept>

#include "base/Strings.h"

namespace {

constexpr char separator = ':';

// Takes the fields of a line one by one.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : line(text) {}

    std::string Text() { return std::string(Next()); }
    // Anything but "1" reads as false, without a throw.
    bool Flag() { return Next() == "1"; }
    int Number() {
        const std::optional<int> number = ParseInt(Next());
        if (!number) throw std::invalid_argument("HandLogBase: 整数でない項目があります");
        return *number;
    }

private:
    // `start` goes one past the separator, which tells an empty last field from a missing one. In
    // "a:", of size 2, the second field starts at 2 and is empty; a third would start at 3 and
    // throws.
    std::string_view Next() {
        if (start > line.size()) throw std::invalid_argument("HandLogBase: 項目が足りません");
        std::size_t end = start;
        while (end < line.size() && line[end] != separator) ++end;
        const std::string_view field = line.substr(start, end - start);
        start = end + 1;
        return field;
    }

    std::string_view line;
    std::size_t start = 0;
};

}  // namespace

std::string HandLogBase::ToString() const {
    return fmt::format(FMT_COMPILE("{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}"), playerCount, hand1Name,
                       hand2Name, isCorrect ? 1 : 0, position, extraInt1, extraString1, extraInt2,
                       extraString2, extraInt3, extraString3, extraInt4, extraString4, extraInt5,
                       extraString5);
}

HandLogBase HandLogBase::StringToObject(std::string_view data) {
    FieldReader next(data);
    // Braced initializers are evaluated from left to right, so these calls consume the line in the
    // order written.
    return {.playerCount = next.Number(),
            .hand1Name = next.Text(),
            .hand2Name = next.Text(),
            .isCorrect = next.Flag(),
            .position = next.Number(),
            .extraInt1 = next.Number(),
            .extraString1 = next.Text(),
            .extraInt2 = next.Number(),
            .extraString2 = next.Text(),
            .extraInt3 = next.Number(),
            .extraString3 = next.Text(),
            .extraInt4 = next.Number(),
            .extraString4 = next.Text(),
            .extraInt5 = next.Number(),
            .extraString5 = next.Text()};
}
