#pragma once

#include <QByteArray>
#include <QString>

// The document commands of the File menu and the question whether unsaved changes
// are to be saved first. They show their dialogs through TheDialogs(), announce
// what they change through TheDocumentNotifier(), and have the main window show
// itself through TheDocumentView(). A command that is cancelled, or whose file
// cannot be read, written or taken, leaves the document, its file, its saved
// snapshot, its page setup and the open tool windows as they were.
namespace File {

extern QString f;          // path of the document's file; empty while it is untitled
// The document text last written or read, or of a new document, in UTF-8: half the
// memory of the wider text, and what the file holds.
extern QByteArray LastSaved;

// Asks whether to save first when the document text differs from LastSaved; a
// change of capitals alone is a change. Returns true when the caller must stop: the
// user chose Cancel, or chose Yes and the document did not get saved. The question
// and the save see the document without what the open tool windows wrote and the
// user has not accepted; unless the caller must stop, those windows then close as
// their close box would, since the document they work on is to go.
bool NeedToSave();

// A document of one new glider, untitled; the page setup stays.
void NewGliderFile();
// Asks the save question, then opens the document the user chooses; the tool
// windows close only once it is taken.
void Open();
// Adds the gliders of the document the user chooses after the document's own; the
// document keeps its file. No save question.
void Import();
// Opens the document at the path the application has just put in f (a file dropped
// on it or opened with it). The save question is asked first: the document that
// was open must not be lost unasked. When the file is not taken, f names the
// document's own file again. A file without a page setup keeps the one in force.
void DragOpen();
void Save();
// Saving under a name typed without an extension adds ".wtr".
void SaveAs();
// Writes the current glider alone to a file the user chooses; the document's own
// file and snapshot stay.
void Export();

}
