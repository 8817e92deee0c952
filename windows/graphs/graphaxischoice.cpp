// The two axis pop-ups. A moment row carries the moment's index in the glider's
// list as its tag, and the lists leave out the other axis's moment, so a row's
// position says nothing about its moment. A choice survives a rebuild by the
// moment's identity: another moment deleted before it, or the list reordered, does
// not move the choice to whatever moment now has its index.
#include "windows/graphs/graphwindow.h"

#include "controls/graph.h"
#include "model/globe.h"

#include <QComboBox>
#include <algorithm>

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

int GraphWindow::KeptMoment(const QComboBox* popup, int firstMomentRow) const
{
    const int row = popup->currentIndex();
    if (row < firstMomentRow)
        return -1;
    const int tag = TagOf(popup, row);
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    if (!glider || tag < 0 || tag >= static_cast<int>(m_listed.size()))
        return kGone;
    const auto at = std::find(glider->M.begin(), glider->M.end(), m_listed[static_cast<std::size_t>(tag)]);
    return at == glider->M.end() ? kGone : static_cast<int>(at - glider->M.begin());
}

// A moment no longer there gives way to the CG.
void GraphWindow::BuildYPopup()
{
    const int r = PopupY->currentIndex();
    const int kept = KeptMoment(PopupY, kFirstYMomentRow);
    const int other = PopupX->currentIndex() == -1 ? -1 : TagOf(PopupX, PopupX->currentIndex());
    PopupY->clear();
    PopupY->addItem(QStringLiteral("Center of Gravity"));
    PopupY->addItem(QStringLiteral("Wing Loading"));
    PopupY->insertSeparator(PopupY->count());
    const int n = AddMomentRows(PopupY, other, kept);
    PopupY->setCurrentIndex(r < kFirstYMomentRow ? r : n);
}

// A moment no longer there gives way to the first one listed. The vertical list is
// not rebuilt yet: its choice is found by identity too.
void GraphWindow::BuildXPopup()
{
    const int kept = KeptMoment(PopupX, 0);
    const int other = KeptMoment(PopupY, kFirstYMomentRow);
    PopupX->clear();
    const int n = AddMomentRows(PopupX, other, kept);
    PopupX->setCurrentIndex(kept == -1 ? -1 : n);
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
