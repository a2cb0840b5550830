/*
 * Loads one outline file and prints the figures gathered from its root hunk as key and value
 * lines, in the order StatisticsFigures gives them.
 */
#include "commands.h"
#include "load.h"

#include "editing/statistics.h"

namespace zov::cli {

// zovsrc stats FILE
int RunStats(const Args& args, std::ostream& out, std::ostream& err)
{
    // A lone "-" counts as a file name, while "-x" is refused.
    if (args.size() != 1 || (args[0].size() > 1 && args[0].front() == '-'))
        return Fail(err, "stats: give exactly one FILE");
    CommandDocument owned;
    Document& document = *owned;
    if (!LoadDocument(document, args[0], err))
        return 2;
    for (const auto& [key, value] : StatisticsFigures(CollectStatistics(*document.root)))
        out << key << ": " << value << '\n';
    return 0;
}

} // namespace zov::cli
