#pragma once

#include "model/documenttags.h"
#include "model/textout.h"

#include <QByteArrayView>
#include <cstdint>

// One element of each value form: written at the end of the document text, and its
// value read back. Every reader of the text reads values through here.
namespace ElementText {

// The text unchanged, line breaks and all.
void WriteText(TextOut& out, Tag tag, QStringView value);
void WriteNumber(TextOut& out, Tag tag, double value);
void WriteWhole(TextOut& out, Tag tag, std::int32_t value);
void WriteBoolean(TextOut& out, Tag tag, bool value);

// A value's text is read as Latin-1 whatever the encoding: numbers and "true" are
// ASCII, and a byte outside ASCII is no part of either in any encoding.
double ReadNumber(QByteArrayView value);
// Read as a number and cut toward zero; 0 when it does not fit in 32 bits.
std::int32_t ReadWhole(QByteArrayView value);
// True exactly when the value is "true", the case of letters ignored.
bool ReadBoolean(QByteArrayView value);

}
