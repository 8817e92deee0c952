#include "print/pagesetuptext.h"
#include "print/printwindow.h"
#include "sheetgliders.h"
#include "support/activation.h"
#include "support/apptestmain.h"
#include "support/pdfpage.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/scriptedprintdialogs.h"
#include "support/startdocument.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

// The print preview as a desktop shows it, with a window manager that activates one
// window at a time: the program's menus and their shortcuts reach the document from
// it, and what the user did in it stays off the page.
namespace {

QString LetterWithoutMargins()
{
    QPrinter printer;
    printer.setPageLayout(QPageLayout(QPageSize(QSize(612, 792), QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    return PageSetupText::Write(printer);
}

void PressInFront(QKeyCombination keys)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages << message;
}

}

class TestPreviewInFront : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Prints with the printer dialog answered OK, by `print`, and gives the file.
    QString Print(const QString& name, const std::function<void()>& print)
    {
        ScriptedPrintDialogs dialogs;
        Globe::PsSettings = LetterWithoutMargins();
        dialogs.answers = {true};
        dialogs.pdf = m_dir.filePath(name);
        print();
        if (dialogs.shown != QStringList{QStringLiteral("printer")})
            qWarning("the printer dialog did not come up once");
        return dialogs.pdf;
    }

private slots:
    // Ctrl+P in front of the preview prints the page File > Print gives from the main
    // window, word for word and letter for letter, though the user has picked a
    // moment's row and clicked into the disclaimer; and it writes nothing to the
    // terminal.
    void ctrlPInFrontOfThePreviewPrintsTheSheet()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* editor = StartDocument();
        SheetGliders::WithMoments(14);
        const QString usual = Print(QStringLiteral("usual.pdf"), [] {
            App()->UpdateMenuItems();
            App()->MenuItem(QStringLiteral("FilePrint"))->trigger();
        });
        QVERIFY(Activate(editor));

        App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
        class PrintWindow* sheet = PrintWindow();
        QVERIFY(Activate(sheet));
        const auto* bar = sheet->findChild<QMenuBar*>();
        QVERIFY(bar && bar->isVisible());
        QVERIFY(App()->MenuItem(QStringLiteral("FilePrint"))->isEnabled());
        QTableWidget& moments = *sheet->Listbox1;
        QTest::mouseClick(moments.viewport(), Qt::LeftButton, {}, moments.visualItemRect(moments.item(1, 1)).center());
        QVERIFY(moments.item(1, 1)->isSelected());
        QTest::mouseClick(sheet->TextArea1->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
        QVERIFY(sheet->TextArea1->hasFocus());

        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        const QString fromPreview = Print(QStringLiteral("preview.pdf"), [] { PressInFront(Qt::CTRL | Qt::Key_P); });
        qInstallMessageHandler(previous);
        QCOMPARE(messages, QStringList{});

        const QList<PdfText::Word> expected = PdfText::Words(usual);
        const QList<PdfText::Word> printed = PdfText::Words(fromPreview);
        QCOMPARE(printed.size(), expected.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            QCOMPARE(printed[i].text, expected[i].text);
            QCOMPARE(printed[i].box, expected[i].box);
        }
        const QImage page = PdfPage::Rendered(fromPreview);
        const QImage usualPage = PdfPage::Rendered(usual);
        QVERIFY2(!page.isNull() && !usualPage.isNull(), "pdftoppm failed (is poppler-utils installed?)");
        QCOMPARE(page, usualPage);
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QUORVEL_APP_TEST_MAIN(TestPreviewInFront)
#include "tst_previewinfront.moc"
