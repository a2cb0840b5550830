#pragma once

#include <QString>

namespace zov {
class Hunk;
}

namespace zov::ui {

// The resource of the icon that shows the hunk's kind, named by its class name
// (":/icons/SUBJ_ICON.png"; a hint's is HINT_ICON or NEST_ICON); empty for a kind without one.
QString IconResource(const Hunk& hunk);

} // namespace zov::ui
