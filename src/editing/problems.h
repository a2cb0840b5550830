#pragma once

// The findings of the error check over the whole outline, every hunk checked, as a list.

#include "editing/error_check.h"

#include <string>
#include <vector>

namespace zov {

class Hunk;

struct Finding
{
    Hunk* hunk;
    Rule rule;
};

// Every broken rule of every hunk under `top`, in the order of the check.
std::vector<Finding> CollectFindings(Hunk& top);

// KIND "TITLE": MESSAGE
std::string FindingText(const Finding& finding);

} // namespace zov
