/*
 * Translates between the program's own dialog types and Qt's message boxes and file dialogs, each
 * run modally until the user answers.
 */
#include "app/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ButtonsOf(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::Buttons::Ok: return QMessageBox::Ok;
    case Dialogs::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Cancel is also the answer for any button not listed. Escape on a box with Ok alone still gives
// Ok, since Qt treats a lone button as the escape button.
Dialogs::Answer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Dialogs::Answer::Ok;
    case QMessageBox::Yes: return Dialogs::Answer::Yes;
    case QMessageBox::No: return Dialogs::Answer::No;
    default: return Dialogs::Answer::Cancel;
    }
}

}

Dialogs::Answer QtDialogs::Ask(const QString& text, Buttons buttons, Icon icon)
{
    QMessageBox box(icon == Icon::Caution ? QMessageBox::Warning : QMessageBox::NoIcon, QString(), text,
                    ButtonsOf(buttons), QApplication::activeWindow());
    // Keeps a file name containing < or & from being read as markup.
    box.setTextFormat(Qt::PlainText);
    // A message may name a file or an address for the user to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return AnswerOf(box.exec());
}

QString QtDialogs::ChooseOpenFile(const QStringList& nameFilters)
{
    // Qt wants the filters in one string: "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)". A
    // cancelled dialog returns an empty string.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                        nameFilters.join(QStringLiteral(";;")));
}

QString QtDialogs::ChooseSaveFile(const QStringList& nameFilters, const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), suggestedName,
                                        nameFilters.join(QStringLiteral(";;")));
}
