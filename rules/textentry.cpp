/*
 * Checks typed input before it is stored. The finite test follows the conversion, because a finite
 * entry can still overflow there.
 */
#include "rules/textentry.h"

#include "model/dialogs.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "numbers/numbertext.h"

#include <cmath>

bool AcceptTypedText(const QString& text)
{
    if (!DocumentText::HoldsTagText(text))
        return true;
    TheDialogs().Message(DocumentText::TagTextRefusal());
    return false;
}

double TypedBaseValue(const QString& text, int kind)
{
    const double value = Globe::U->BaseFromConv(NumberText::Read(text), kind);
    return std::isfinite(value) ? value : 0.0;
}
