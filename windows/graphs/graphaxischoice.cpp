// The two axis pop-ups. A moment row carries the moment's index in the glider's
// list as its tag, and a choice survives a rebuild by that index: the lists leave out
// the other axis's moment, so a row's position says nothing about its moment.
#include "windows/graphs/graphwindow.h"

#include "controls/graph.h"
#include "model/globe.h"

#include <QComboBox>

namespace {

constexpr int kFirstYMomentRow = 3;  // after "Center of Gravity", "Wing Loading" and a separator

int TagOf(const QComboBox* popup, int row)
{
    return popup->itemData(row).toInt();
}

// The current glider's moments by name; none when the document holds no glider.
QStringList MomentNames()
{
    QStringList names;
    if (const std::shared_ptr<Glider> glider = Globe::GliderAtSelection())
        for (const auto& moment : glider->M)
            names << moment->Name;
    return names;
}

// Adds a row for every moment of the current glider but `skipped`, each tagged with
// its index, and returns the row of the moment `kept`, or 0 when it is not added.
int AddMomentRows(QComboBox* popup, int skipped, int kept)
{
    int keptRow = 0;
    const QStringList names = MomentNames();
    for (int i = 0; i < names.size(); ++i) {
        if (i == skipped)
            continue;
        if (i == kept)
            keptRow = popup->count();
        popup->addItem(names[i], i);
    }
    return keptRow;
}

// The moment that the chosen row names, or -1.
int ChosenMoment(const QComboBox* popup, int firstMomentRow, const Glider& glider)
{
    const int row = popup->currentIndex();
    if (row < firstMomentRow)
        return -1;
    const int tag = TagOf(popup, row);
    return tag < static_cast<int>(glider.M.size()) ? tag : -1;
}

}

void GraphWindow::BuildYPopup()
{
    const int r = PopupY->currentIndex();
    const int t = r >= kFirstYMomentRow ? TagOf(PopupY, r) : -1;
    const int other = PopupX->currentIndex() == -1 ? -1 : TagOf(PopupX, PopupX->currentIndex());
    PopupY->clear();
    PopupY->addItem(QStringLiteral("Center of Gravity"));
    PopupY->addItem(QStringLiteral("Wing Loading"));
    PopupY->insertSeparator(PopupY->count());
    const int n = AddMomentRows(PopupY, other, t);
    PopupY->setCurrentIndex(r < kFirstYMomentRow ? r : n);
}

void GraphWindow::BuildXPopup()
{
    const int t = PopupX->currentIndex() == -1 ? -1 : TagOf(PopupX, PopupX->currentIndex());
    const int yRow = PopupY->currentIndex();
    const int other = yRow >= kFirstYMomentRow ? TagOf(PopupY, yRow) : -1;
    PopupX->clear();
    const int n = AddMomentRows(PopupX, other, t);
    PopupX->setCurrentIndex(t == -1 ? -1 : n);
}

int GraphWindow::XMoment(const Glider& glider) const
{
    return ChosenMoment(PopupX, 0, glider);
}

int GraphWindow::YMoment(const Glider& glider) const
{
    return ChosenMoment(PopupY, kFirstYMomentRow, glider);
}

void GraphWindow::PopupX_Change()
{
    if (PopupX->currentIndex() == -1)
        return;
    Plot();
    Graph1->update();
}

void GraphWindow::PopupY_Change()
{
    if (PopupY->currentIndex() == -1)
        return;
    Plot();
    Graph1->update();
}
