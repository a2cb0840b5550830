#pragma once

#include <stdexcept>
#include <string>

namespace zov {

// A source file that cannot be opened, read, written or closed.
class SourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace zov
