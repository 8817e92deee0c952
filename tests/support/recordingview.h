#pragma once

#include "model/documentnotifier.h"
#include "model/documentview.h"

#include <QObject>

// Stands for the windows: counts the changes announced, which the windows follow,
// the shows of the main window the document commands ask for, and what they ask of
// the tool windows. Installs itself for its life.
class RecordingView final : public DocumentView {
public:
    RecordingView()
    {
        InstallDocumentView(this);
        m_listening = QObject::connect(&TheDocumentNotifier(), &DocumentNotifier::Changed,
                                       [this](DocumentChanges what, const QObject*) {
                                           ++announced;
                                           changes |= what;
                                       });
    }
    ~RecordingView() override
    {
        QObject::disconnect(m_listening);
        InstallDocumentView(nullptr);
    }

    bool visible = true;
    int announced = 0;
    DocumentChanges changes;
    int shown = 0;

    int withdrawn = 0;
    int reapplied = 0;
    int closed = 0;

    bool IsVisible() override { return visible; }
    void Show() override
    {
        ++shown;
        visible = true;
    }
    void WithdrawToolChanges() override { ++withdrawn; }
    void ReapplyToolChanges() override { ++reapplied; }
    void CloseToolWindows() override { ++closed; }

private:
    QMetaObject::Connection m_listening;
};
