#pragma once

#include "app/splash.h"
#include "model/documentcommands.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <optional>

// The design texts of the main window and the splash that the user would see now,
// a title other than an untitled document's, and a main window without its glider:
// none once start-up has built the windows.
inline QStringList Placeholders()
{
    QStringList placeholders;
    const class EditGliderWindow* w = EditGliderWindow();
    if (!w->GroupBox1->isVisible())
        placeholders << QStringLiteral("no glider shown");
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisible() && (label->text() == QLatin1String("Untitled") || label->text() == QLatin1String("un")))
            placeholders << label->text();
    if (w->Listbox1->model()->headerData(1, Qt::Horizontal).toString() != QLatin1String("Name"))
        placeholders << QStringLiteral("list headings");
    if (w->windowTitle() != QLatin1String("Edit Glider"))
        placeholders << w->windowTitle();
    if (splash()->version->text() != QLatin1String("Version 1.0.1"))
        placeholders << splash()->version->text();
    return placeholders;
}

// What the start-up windows showed when each was first painted: the document's
// file then (empty for the untitled document) and the main window's design texts.
class FirstFrames : public QObject {
public:
    FirstFrames() { qApp->installEventFilter(this); }
    ~FirstFrames() override { qApp->removeEventFilter(this); }

    std::optional<QString> mainWindowFile;
    std::optional<QString> splashFile;
    QStringList placeholders;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (qobject_cast<class EditGliderWindow*>(watched) && !mainWindowFile) {
            mainWindowFile = File::f;
            placeholders = Placeholders();
        }
        if (qobject_cast<class splash*>(watched) && !splashFile)
            splashFile = File::f;
        return false;
    }
};
