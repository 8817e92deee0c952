/*
 * Checks typed text without storing it; the caller may store it only on true.
 */
#include "windows/editor/textentry.h"

#include "model/dialogs.h"
#include "model/documenttext.h"

bool AcceptTypedText(const QString& text)
{
    if (!DocumentText::HoldsTagText(text))
        return true;
    TheDialogs().Message(DocumentText::TagTextRefusal());
    return false;
}
