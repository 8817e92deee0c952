#pragma once

#include <QString>
#include <QStringList>

// Every message box, question and file dialog of the program goes through this
// interface. The model never touches a widget: the program installs one made of Qt
// dialogs, and tests install one that answers from a script.
class Dialogs {
public:
    enum class Answer { Ok, Cancel, Yes, No };
    enum class Buttons { Ok, OkCancel, YesNoCancel };
    enum class Icon { None, Caution };

    virtual ~Dialogs() = default;

    // A message box without a title; returns the button chosen.
    virtual Answer Ask(const QString& text, Buttons buttons, Icon icon) = 0;
    // The chosen file's path, or an empty text when the dialog was cancelled.
    virtual QString ChooseOpenFile(const QStringList& nameFilters) = 0;
    virtual QString ChooseSaveFile(const QStringList& nameFilters, const QString& suggestedName) = 0;

    void Message(const QString& text) { Ask(text, Buttons::Ok, Icon::None); }
};

// The installed dialogs; until one is installed, every question is answered
// Cancel and every file dialog is cancelled.
Dialogs& TheDialogs();
// Not owned; pass nullptr to uninstall.
void InstallDialogs(Dialogs* dialogs);
