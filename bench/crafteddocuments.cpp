/*
 * Builds each text by repeating an opening tag behind the version header and, for two of the
 * kinds, adding one long number and the closing text.
 */
#include "crafteddocuments.h"

namespace CraftedDocuments {

namespace {

const QByteArray kHeader = "<documentversion>1.0.1</documentversion>\r";

QByteArray Number(const QByteArray& tag, int digits)
{
    return '<' + tag + '>' + QByteArray(digits, '7') + "</" + tag + '>';
}

}

QByteArray UnclosedGliders(int openings, int digits)
{
    return kHeader + QByteArray("<Glider>").repeated(openings) + Number("WingArea", digits)
        + "</Glider>";
}

QByteArray UnclosedMoments(int openings, int digits)
{
    return kHeader + "<Glider>" + QByteArray("<Moment>").repeated(openings)
        + Number("Mass", digits) + "</Moment></Glider>";
}

QByteArray BareGliders(int openings)
{
    return kHeader + QByteArray("<Glider>").repeated(openings);
}

std::vector<Document> All()
{
    // An opening takes 8 bytes, so the first kind has 480,000 bytes of openings and 500,000 of
    // digits, the last 1,000,000 of openings alone.
    return {
        {QStringLiteral("60,000 unclosed Glider, 500,000 digits"), UnclosedGliders(60'000, 500'000)},
        {QStringLiteral("20,000 unclosed Moment, 500,000 digits"), UnclosedMoments(20'000, 500'000)},
        {QStringLiteral("125,000 bare Glider openings"), BareGliders(125'000)},
    };
}

}
