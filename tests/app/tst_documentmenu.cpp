/*
 * Runs the document commands through the menu and through simulated drops, and checks the open
 * file, the window title and the gliders afterwards. Each case starts from StartDocument, since
 * the document is global and would otherwise carry over. File names and answers are queued in
 * ScriptedDialogs before the command that asks for them, because the dialog is answered while the
 * command runs.
 */
#include "model/documentcommands.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"

#include <QAction>
#include <QComboBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

void Choose(const char* item)
{
    // The menu state is brought up to date first, because trigger() does nothing on a disabled
    // action.
    App()->UpdateMenuItems();
    App()->MenuItem(QLatin1String(item))->trigger();
}

void Drop(QWidget* window, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The enter event has to come first: Qt passes a drop on only to a widget that accepted the
    // enter before it. Both events point to the same data, which outlives them because sendEvent
    // returns after delivery.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
}

}

class TestDocumentMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void saveAsNamesTheWindowAndQuitAsksNothing()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::Gl->Name = QStringLiteral("ASK 21");
        // The name is given without an extension. Saving adds it, so "club" becomes "club.wtr" in
        // File::f and in the title.
        dialogs.files << m_dir.filePath(QStringLiteral("club"));
        Choose("FileSaveAs");
        QCOMPARE(File::f, m_dir.filePath(QStringLiteral("club.wtr")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider File: club.wtr"));
        QVERIFY(!File::NeedToSave());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void newFileWithChangesAnsweredCancelChangesNothing()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = QStringLiteral("ASK 21");
        dialogs.answers << Dialogs::Answer::Cancel;
        Choose("FileNewFile");
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        // The changed name is still there, so cancelling stopped the command before it replaced
        // the document.
        QCOMPARE(Globe::Gl->Name, QStringLiteral("ASK 21"));
    }

    void aDroppedDocumentOpens()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = QStringLiteral("Duo Discus");
        Globe::AddGlider();
        dialogs.files << m_dir.filePath(QStringLiteral("pair.wtr"));
        File::SaveAs();
        // Puts a fresh document in place of the saved pair, so the two gliders found after the
        // drop must have been read from the file.
        StartDocument();
        class EditGliderWindow* w = EditGliderWindow();
        Drop(w, m_dir.filePath(QStringLiteral("pair.wtr")));
        QCOMPARE(w->GliderPopup->count(), 2);
        QCOMPARE(w->GliderPopup->itemText(0), QStringLiteral("Duo Discus"));
        QCOMPARE(Globe::SelectedGlider, 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider File: pair.wtr"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void otherDroppedFilesAreIgnored()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        // This file is never written, so an attempt to open it could not succeed. The empty
        // File::f and the lack of messages show that the extension alone turns it away.
        Drop(w, m_dir.filePath(QStringLiteral("notes.txt")));
        QCOMPARE(File::f, QString());
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QUORVEL_APP_TEST_MAIN(TestDocumentMenu)
#include "tst_documentmenu.moc"
