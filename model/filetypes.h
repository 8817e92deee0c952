#pragma once

#include <QString>
#include <QStringList>

// The two file types that the file dialogs offer, as their name filters. Files here
// carry no type or creator codes, and a name's extension is never hidden.
namespace FileTypes {

// Made once at start-up; the accessors make them too when nothing has yet.
void Initialize();
// Glider documents, "Glider Quorvel File (*.wtr)": the save dialog offers this alone.
QString balance();
// What the open dialog offers: glider documents, then plain text files.
QStringList All();

}
