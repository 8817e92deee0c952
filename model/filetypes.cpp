/*
 * Builds both dialog filters together on first need.
 */
#include "model/filetypes.h"

namespace FileTypes {

namespace {
QString pbalance;
QString pText;
}

void Initialize()
{
    pbalance = QStringLiteral("Glider Quorvel File (*.wtr)");
    pText = QStringLiteral("text/plain (*.text *.txt)");
}

QString balance()
{
    if (pbalance.isEmpty())
        Initialize();
    return pbalance;
}

QStringList All()
{
    // Braces evaluate left to right, so balance() fills pText before it is read.
    return {balance(), pText};
}

}
