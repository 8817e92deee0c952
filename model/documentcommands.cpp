#include "model/documentcommands.h"

#include "model/dialogs.h"
#include "model/documentfile.h"
#include "model/documentnotifier.h"
#include "model/documenttext.h"
#include "model/documentview.h"
#include "model/filetypes.h"
#include "model/globe.h"

#include <QFileInfo>
#include <functional>

namespace File {

QString f;
QByteArray LastSaved;

namespace {

// The file the document is bound to. The application puts a dropped file's path in
// f before DragOpen, which needs to know the document's own file to keep it.
QString boundFile;

enum class PageSetup { ClearFirst, KeepWhenAbsent };

void Bind(const QString& path)
{
    f = path;
    boundFile = path;
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString WithExtension(const QString& path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".wtr");
}

// The windows follow the announcement; a main window put away is brought back.
void AnnounceAndShow(DocumentChanges what)
{
    TheDocumentNotifier().Announce(what);
    DocumentView& view = TheDocumentView();
    if (!view.IsVisible())
        view.Show();
}

// The document read from the file replaces the open one, or is added to it on
// import; returns whether it was taken. `taken` runs once it is, before the windows
// hear of it.
bool TakeDocument(const QString& path, PageSetup pageSetup, const std::function<void()>& taken = {})
{
    QString reason;
    const auto bytes = DocumentFile::Read(path, reason);
    if (!bytes) {
        Importing = false;
        const QString message = QStringLiteral("Could not open \"%1\".  %2");
        TheDialogs().Message(message.arg(FileName(path), reason));
        return false;
    }
    const bool importing = Importing;
    const QString pageSetupInForce = Globe::PsSettings;
    if (pageSetup == PageSetup::ClearFirst)
        Globe::PsSettings.clear();
    const DocumentNotifier::Batch oneChange;
    if (!ReadDocumentFile(*bytes)) {
        Globe::PsSettings = pageSetupInForce;
        return false;
    }
    LastSaved = DocumentFile::Utf8Of(*bytes);
    if (!importing)
        Bind(path);
    if (taken)
        taken();
    Globe::SelectGlider(0);
    AnnounceAndShow(DocumentChange::Gliders | DocumentChange::CurrentGlider | DocumentChange::File);
    return true;
}

// Returns whether the bytes reached the file.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (DocumentFile::Write(path, bytes, reason))
        return true;
    const QString message = QStringLiteral("Could not save \"%1\".  %2");
    TheDialogs().Message(message.arg(FileName(path), reason));
    return false;
}

bool WriteDocumentTo(const QString& path)
{
    const QByteArray bytes = WriteDocumentUtf8();
    if (!WriteFile(path, bytes))
        return false;
    LastSaved = bytes;
    return true;
}

QString ChooseSaveFile()
{
    const QString path =
        TheDialogs().ChooseSaveFile({FileTypes::balance()}, QStringLiteral("Untitled"));
    return path.isEmpty() ? path : WithExtension(path);
}

bool SaveDocumentAs()
{
    const QString path = ChooseSaveFile();
    if (path.isEmpty() || !WriteDocumentTo(path))
        return false;
    Bind(path);
    TheDocumentNotifier().Announce(DocumentChange::File);
    return true;
}

bool SaveDocument()
{
    return f.isEmpty() ? SaveDocumentAs() : WriteDocumentTo(f);
}

bool AskToSave()
{
    if (DocumentTextEquals(LastSaved))
        return false;
    const auto answer = TheDialogs().Ask(QStringLiteral("do you want to save changes first?"),
                                         Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Caution);
    if (answer == Dialogs::Answer::Yes)
        return !SaveDocument();
    return answer == Dialogs::Answer::Cancel;
}

// The save question, asked of the document without what the open tool windows
// wrote and the user has not accepted; when the caller must stop, they write it
// again.
bool AskWithToolChangesWithdrawn()
{
    DocumentView& view = TheDocumentView();
    view.WithdrawToolChanges();
    const bool stop = AskToSave();
    if (stop)
        view.ReapplyToolChanges();
    return stop;
}

QString ChooseDocument()
{
    return TheDialogs().ChooseOpenFile(FileTypes::All());
}

// The save question, then the document at the path `choose` gives. The tool
// windows close only once that document is taken: a command cancelled in its file
// dialog, or whose file is not taken, leaves them as the user left them.
void ReplaceDocument(const std::function<QString()>& choose, PageSetup pageSetup)
{
    if (AskWithToolChangesWithdrawn())
        return;
    DocumentView& view = TheDocumentView();
    const QString path = choose();
    if (path.isEmpty() || !TakeDocument(path, pageSetup, [&view] { view.CloseToolWindows(); }))
        view.ReapplyToolChanges();
}

}

bool NeedToSave()
{
    if (AskWithToolChangesWithdrawn())
        return true;
    TheDocumentView().CloseToolWindows();
    return false;
}

void NewGliderFile()
{
    if (NeedToSave())
        return;
    const DocumentNotifier::Batch oneChange;
    Globe::GList.clear();
    Globe::AddGlider();
    Bind(QString());
    LastSaved = WriteDocumentUtf8();
    TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider | DocumentChange::File);
}

void Open()
{
    ReplaceDocument(ChooseDocument, PageSetup::ClearFirst);
}

void Import()
{
    Importing = true;
    const QString path = ChooseDocument();
    if (path.isEmpty()) {
        Importing = false;
        return;
    }
    TakeDocument(path, PageSetup::ClearFirst);
}

void DragOpen()
{
    const QString path = f;
    f = boundFile;
    if (!path.isEmpty())
        ReplaceDocument([&path] { return path; }, PageSetup::KeepWhenAbsent);
}

void Save()
{
    SaveDocument();
}

void SaveAs()
{
    SaveDocumentAs();
}

void Export()
{
    const QString path = ChooseSaveFile();
    if (path.isEmpty())
        return;
    Exporting = true;
    WriteFile(path, WriteDocumentUtf8());
}

}
