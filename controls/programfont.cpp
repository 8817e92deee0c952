/*
 * Registers the font faces on the first call, whichever function makes it, and remembers the
 * result.
 */
#include "controls/programfont.h"

#include <QFontDatabase>

namespace ProgramFont {

bool Register()
{
    static const bool registered = [] {
        bool all = true;
        // The registration stands before "&& all", so the second face is still tried when the
        // first one fails.
        for (const char* face : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"})
            all = QFontDatabase::addApplicationFont(QLatin1String(face)) != -1 && all;
        return all;
    }();
    return registered;
}

QString Family()
{
    Register();
    return QStringLiteral("DejaVu Sans");
}

}
