#include "model/documentcommands.h"

#include "model/dialogs.h"
#include "model/documentfile.h"
#include "model/documenttext.h"
#include "model/documentview.h"
#include "model/filetypes.h"
#include "model/globe.h"

#include <QFileInfo>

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

void RebuildOrShow()
{
    DocumentView& view = TheDocumentView();
    if (view.IsVisible())
        view.InitializeWindow();
    else
        view.Show();
}

void SelectFirstGlider()
{
    if (Globe::GList.empty())
        return;
    Globe::SelectedGlider = 0;
    Globe::Gl = Globe::GList.front();
}

void TakeDocument(const QString& path, PageSetup pageSetup)
{
    QString reason;
    const auto bytes = DocumentFile::Read(path, reason);
    if (!bytes) {
        Importing = false;
        const QString message = QStringLiteral("Could not open \"%1\".  %2");
        TheDialogs().Message(message.arg(FileName(path), reason));
        return;
    }
    const bool importing = Importing;
    const QString pageSetupInForce = Globe::PsSettings;
    if (pageSetup == PageSetup::ClearFirst)
        Globe::PsSettings.clear();
    if (!ReadDocumentFile(*bytes)) {
        Globe::PsSettings = pageSetupInForce;
        return;
    }
    LastSaved = DocumentFile::Utf8Of(*bytes);
    if (!importing)
        Bind(path);
    SelectFirstGlider();
    RebuildOrShow();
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
    TheDocumentView().InitializeWindow();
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

}

bool NeedToSave()
{
    DocumentView& view = TheDocumentView();
    view.WithdrawToolChanges();
    const bool stop = AskToSave();
    if (stop)
        view.ReapplyToolChanges();
    else
        view.CloseToolWindows();
    return stop;
}

void NewGliderFile()
{
    if (NeedToSave())
        return;
    Globe::GList.clear();
    Globe::AddGlider();
    Bind(QString());
    LastSaved = WriteDocumentUtf8();
    TheDocumentView().InitializeWindow();
}

void Open()
{
    if (!Importing && NeedToSave())
        return;
    const QString path = TheDialogs().ChooseOpenFile(FileTypes::All());
    if (path.isEmpty()) {
        Importing = false;
        return;
    }
    TakeDocument(path, PageSetup::ClearFirst);
}

void Import()
{
    Importing = true;
    Open();
}

void DragOpen()
{
    const QString path = f;
    f = boundFile;
    if (path.isEmpty() || NeedToSave())
        return;
    TakeDocument(path, PageSetup::KeepWhenAbsent);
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
    if (WriteFile(path, WriteDocumentUtf8()))
        TheDocumentView().InitializeWindow();
}

}
