/*
 * Drives the two commit controls with simulated keys and focus changes and checks what reaches the
 * store and refresh callbacks. Each test builds its own Form, so the record starts empty and the
 * refresh count at zero. A test fills a control, edits it or leaves it alone, then moves on by
 * Return or by a focus change, and compares the stored texts. The rule behind the commit tests is
 * that an edit is stored and an untouched value is not.
 */
#include "controls/commitfield.h"
#include "controls/committextarea.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Two committing fields and a comments area in a window, recording what each commit
// stores and how often the refresh runs.
struct Form {
    // Declared before the window so that both records outlive it: members are destroyed in reverse
    // order, and the callbacks write here through the captured this pointer.
    QStringList stored;
    int refreshes = 0;
    QWidget window;
    CommitField* first = new CommitField(&window);
    CommitField* second = new CommitField(&window);
    CommitTextArea* area = new CommitTextArea(&window);

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(area);
        const auto store = [this](const QString& text) { stored << text; };
        const auto refresh = [this] { ++refreshes; };
        first->Bind(store, refresh);
        second->Bind(store, refresh);
        area->Bind(store, refresh);
        window.show();
        // A widget reports hasFocus() only in the active window, so the tests have to wait for
        // activation.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

}

class TestCommitField : public QObject {
    Q_OBJECT

private slots:
    void returnCommitsOnceAndMovesOn()
    {
        Form form;
        form.first->setFocus();
        QTest::keyClicks(form.first, "254");
        QTest::keyClick(form.first, Qt::Key_Return);
        QCOMPARE(form.stored, QStringList{"254"});
        QCOMPARE(form.refreshes, 1);
        QVERIFY(form.second->hasFocus());
    }

    void leavingAnEditedFieldCommitsItAsTyped()
    {
        Form form;
        form.first->ShowNumber(45.359239);
        form.first->setFocus();
        // End drops any selection first, so Backspace removes just the last digit, 9, and
        // 45.359239 becomes 45.35923.
        QTest::keyClick(form.first, Qt::Key_End);
        QTest::keyClick(form.first, Qt::Key_Backspace);
        form.second->setFocus();
        QCOMPARE(form.stored, QStringList{"45.35923"});
    }

    void leavingAnUneditedFieldStoresNothing()
    {
        Form form;
        form.first->SetMask(QStringLiteral("-#.##"));
        form.first->ShowNumber(45.359239);
        // The shown text is rounded, so storing it on leaving would change 45.359239 to 45.36.
        QCOMPARE(form.first->text(), QStringLiteral("45.36"));
        form.first->setFocus();
        form.second->setFocus();
        QTest::keyClick(form.second, Qt::Key_Return);
        QCOMPARE(form.stored, QStringList{});
        QCOMPARE(form.refreshes, 0);
    }

    void gainingTheFocusSelectsAll()
    {
        Form form;
        form.second->ShowText(QStringLiteral("Duo Discus"));
        form.second->setFocus();
        // Retried because the selection may come only after setFocus() has returned.
        QTRY_COMPARE(form.second->selectedText(), QStringLiteral("Duo Discus"));
        QTest::keyClicks(form.second, "ASK 21");
        QCOMPARE(form.second->text(), QStringLiteral("ASK 21"));
    }

    void maskShowsTheNumberItHolds()
    {
        Form form;
        form.first->ShowNumber(100.0 / 3.0);
        QCOMPARE(form.first->text(), QStringLiteral("33.333333333333336"));
        // Set after the number, so the field must format its held value again.
        form.first->SetMask(QStringLiteral("-#.##"));
        QCOMPARE(form.first->text(), QStringLiteral("33.33"));
    }

    void commentsCommitOnReturnWithoutALineBreak()
    {
        Form form;
        form.area->ShowText(QStringLiteral("Club glider"));
        form.area->setFocus();
        QTest::keyClick(form.area, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form.area, ", blue");
        QTest::keyClick(form.area, Qt::Key_Return);
        QCOMPARE(form.stored, QStringList{"Club glider, blue"});
        QCOMPARE(form.area->toPlainText(), QStringLiteral("Club glider, blue"));
        QVERIFY(!form.area->hasFocus());
    }

    void commentsLeftUntouchedStoreNothing()
    {
        Form form;
        form.area->ShowText(QStringLiteral("Club glider"));
        form.area->setFocus();
        form.first->setFocus();
        QCOMPARE(form.stored, QStringList{});
    }
};

QTEST_MAIN(TestCommitField)
#include "tst_commitfield.moc"
