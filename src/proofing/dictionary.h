#pragma once

// A dictionary of one language, behind which any spelling library may stand. Words go in and
// come out as Latin-1, whatever the dictionary holds them in.

#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Dictionary
{
public:
    virtual ~Dictionary() = default;

    // Whether the word is spelt right.
    virtual bool Knows(std::string_view word) = 0;
    // What the word may have been meant to be, the likeliest first; words that Latin-1 cannot
    // hold are left out.
    virtual std::vector<std::string> Suggest(std::string_view word) = 0;
};

} // namespace zov
