#pragma once

#include "app/app.h"
#include "controls/graph.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/tools.h"
#include "windows/graphs/graphwindow.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

// The graph window on the worked glider, opened from the main window as a user
// opens it, with its axes chosen in its pop-ups.
namespace GraphFixture {

// Imperial: Empty Glider 600 lb at 100 in; Pilot 180 lb at 40 in, 150 to 250 lb;
// Ballast 10 lb at 20 in without limits. Gross 1,000 lb, CG limits 70 to 90 in,
// wing area 110 sq ft. Its CG is 85.3164 in, 76 % of the range.
inline std::shared_ptr<Glider> WorkedGlider()
{
    auto glider = std::make_shared<Glider>();
    glider->Name = QStringLiteral("Worked example");
    glider->CallSign = QStringLiteral("W1");
    glider->MaxGross = 1000;
    glider->CGForwardLimit = 70;
    glider->CGAftLimit = 90;
    glider->WingArea = 110;
    const auto add = [&glider](const char* name, double mass, double arm, double min, double max) {
        glider->AddMoment(QLatin1String(name));
        Moment& moment = *glider->M.back();
        moment.Mass = mass;
        moment.Arm = arm;
        moment.MinMass = min;
        moment.MaxMass = max;
    };
    add("Empty Glider", 600, 100, 0, 0);
    glider->M.back()->Type = 1;
    add("Pilot", 180, 40, 150, 250);
    add("Ballast", 10, 20, 0, 0);
    return glider;
}

// Makes the glider the document's only one and current, as opening a document
// does: every window follows.
inline void MakeCurrent(const std::shared_ptr<Glider>& glider)
{
    Globe::GList = {glider};
    Globe::SelectedGlider = 0;
    Globe::Gl = glider;
    TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
}

// Tells the windows of a change made to the glider's moments, as a window that
// writes them does.
inline void AnnounceMoments()
{
    TheDocumentNotifier().Announce(DocumentChange::Moments);
}

// A new document whose glider is the worked one, and the graph window opened on it
// by the toolbar's Graph button, drawn at its design size.
inline class GraphWindow* Open(const std::shared_ptr<Glider>& glider = WorkedGlider())
{
    StartDocument();
    MakeCurrent(glider);
    EditGliderWindow()->Tools1->GraphTool->trigger();
    class GraphWindow* graph = OpenWindow<class GraphWindow>();
    if (graph) {
        if (!Activate(graph))
            qWarning("the graph window did not become active");
        if (!QTest::qWaitForWindowExposed(graph))
            qWarning("the graph window was not exposed");
    }
    return graph;
}

// Chooses the row with that text, as the user does in the pop-up's list.
inline void Choose(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    QVERIFY2(row != -1, qPrintable(text));
    popup->setCurrentIndex(row);
}

inline QStringList Rows(const QComboBox* popup)
{
    QStringList rows;
    for (int row = 0; row < popup->count(); ++row)
        rows << popup->itemText(row);
    return rows;
}

// The moment index the chosen row stands for, or -1.
inline int ChosenTag(const QComboBox* popup)
{
    const QVariant tag = popup->currentData();
    return tag.isValid() ? tag.toInt() : -1;
}

}
