/*
 * Whether a hunk has an icon depends on its kind's face; the path uses its class name.
 */
#include "ui/kind_icon.h"

#include "editing/kind_faces.h"
#include "model/hunk.h"
#include "ui/latin1.h"

namespace zov::ui {

QString IconResource(const Hunk& hunk)
{
    if (!FaceOf(hunk.kind()).icon)
        return {};
    return QStringLiteral(":/icons/%1.png").arg(ToQt(hunk.ClassName()));
}

} // namespace zov::ui
