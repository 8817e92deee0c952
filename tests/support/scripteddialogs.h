#pragma once

#include "model/dialogs.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers the program's message boxes and file dialogs from a script, and records
// every text shown, so tests never wait on a person. Installs itself for its life.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() { InstallDialogs(this); }
    ~ScriptedDialogs() override { InstallDialogs(nullptr); }

    QStringList shown;            // texts of the message boxes, in order
    QList<Answer> answers;        // answers to questions, taken from the front
    QStringList files;            // paths chosen in file dialogs, taken from the front; "" cancels
    QList<QStringList> filters;   // name filters of the file dialogs shown
    QStringList suggested;        // names offered by save dialogs
    int unexpected = 0;           // questions or dialogs with no scripted answer
    std::function<void()> onShow; // runs as each message box comes up, to see what lies behind it

    Answer Ask(const QString& text, Buttons buttons, Icon) override
    {
        shown << text;
        if (onShow)
            onShow();
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.isEmpty()) {
            ++unexpected;
            return Answer::Cancel;
        }
        return answers.takeFirst();
    }
    QString ChooseOpenFile(const QStringList& nameFilters) override
    {
        filters << nameFilters;
        return nextFile();
    }
    QString ChooseSaveFile(const QStringList& nameFilters, const QString& name) override
    {
        filters << nameFilters;
        suggested << name;
        return nextFile();
    }

private:
    QString nextFile()
    {
        if (files.isEmpty()) {
            ++unexpected;
            return {};
        }
        return files.takeFirst();
    }
};
