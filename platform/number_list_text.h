#pragma once
// A list of numbers in a one-line message: a damaged dictionary can leave
// thousands of entries unread, and a message that names them all is no
// longer read by anybody.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The first `shown` numbers joined by ", ", then ", ..." when there are
// more; the caller says how many there are in all.
template <class Number>
std::string FirstNumbersOf(std::vector<Number> const& numbers, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size() && i < shown; ++i) {
        if (i != 0) text += ", ";
        text += std::to_string(numbers[i]);
    }
    if (numbers.size() > shown) text += ", ...";
    return text;
}

}  // namespace platform
