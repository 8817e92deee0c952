#pragma once

#include <QString>

// The font the program's fixed layouts and printed pages are made in, built into
// the program (fonts/, with its licence), so that they look the same on every
// machine, whatever fonts it has and whichever family its desktop prefers.
namespace ProgramFont {

// Makes the built-in faces known to the font database: once, when start-up calls
// it before any window is built; later calls do nothing. False when a face could
// not be registered, and the family is then whatever the machine has of it.
bool Register();

// Its family name, registered first if start-up has not done so.
QString Family();

}
