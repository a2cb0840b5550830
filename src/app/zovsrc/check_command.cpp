#include "commands.h"

namespace zov::cli {

int RunCheck(const Args&, std::ostream&, std::ostream& err)
{
    return Fail(err, "check is not available yet");
}

} // namespace zov::cli
