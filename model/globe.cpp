/*
 * Holds the open document's shared state and the commands that change its glider list. Index,
 * current pointer and unit system are set together in MakeCurrent, which needs a valid index;
 * adding and duplicating both end in AppendAndSelect. Listeners are told last, after the state is
 * set.
 */
#include "model/globe.h"

#include "model/dialogs.h"
#include "model/documentnotifier.h"
#include "numbers/wholenumber.h"

#include <algorithm>
#include <cmath>

namespace Globe {

std::vector<std::shared_ptr<Glider>> GList;
std::shared_ptr<Glider> Gl;
std::int32_t SelectedGlider = -1;
std::unique_ptr<Units> U;
QString PsSettings;
QString Disclaimer;

namespace {

int LastIndex()
{
    return static_cast<int>(GList.size()) - 1;
}

void MakeCurrent(int index)
{
    SelectedGlider = index;
    Gl = GList[index];
    if (U)
        U->SetSystem(Gl->Units);
}

void AppendAndSelect(std::shared_ptr<Glider> glider)
{
    GList.push_back(std::move(glider));
    MakeCurrent(LastIndex());
    TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
}

}

std::shared_ptr<Glider> GliderAtSelection()
{
    if (SelectedGlider < 0 || SelectedGlider > LastIndex())
        return nullptr;
    return GList[SelectedGlider];
}

void SelectGlider(int index, const QObject* origin)
{
    // Gl is compared too, since the index can match while Gl still points at another glider.
    if (index < 0 || index > LastIndex() || (index == SelectedGlider && Gl == GList[index]))
        return;
    MakeCurrent(index);
    TheDocumentNotifier().Announce(DocumentChange::CurrentGlider, origin);
}

void AddGlider()
{
    auto glider = std::make_shared<Glider>();
    glider->Name = QStringLiteral("New glider");
    glider->AddMoment(QStringLiteral("Empty Glider"));
    glider->MomentIndex = 0;
    glider->M.front()->Type = 1;
    glider->TailDragger = true;
    AppendAndSelect(std::move(glider));
}

void DeleteGlider(int index)
{
    if (LastIndex() == 0)
        TheDialogs().Message(QStringLiteral("Cannot delete the only remaining glider."));
    if (GList.size() <= 1) {
        SelectedGlider = -1;
        TheDocumentNotifier().Announce(DocumentChange::CurrentGlider);
        return;
    }
    // The selection can only name a glider of the list; anything else removes nothing.
    if (index < 0 || index > LastIndex())
        return;
    GList.erase(GList.begin() + index);
    // With three gliders and the last selected, a deletion leaves last index 1, so 2 becomes 1. An
    // unchanged index may now name a different glider, so MakeCurrent must run either way to
    // refresh Gl and the units.
    SelectedGlider = std::min(SelectedGlider, LastIndex());
    if (SelectedGlider >= 0)
        MakeCurrent(SelectedGlider);
    TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
}

void DuplicateGlider(int index)
{
    if (index < 0 || index > LastIndex())
        return;
    auto copy = std::make_shared<Glider>();
    Glider::Copy(*copy, *GList[index]);
    copy->Name = QStringLiteral("copy of ") + copy->Name;
    AppendAndSelect(std::move(copy));
}

double Places(double value, int n)
{
    const double scale = std::pow(10.0, n);
    const double scaled = value * scale;
    const auto whole = WholeNumber::Truncate(scaled);
    if (!whole)
        return value;
    // Places(2.346, 2) scales to 234.6 and cuts to 234; the rest of 0.6 raises it to 235, giving
    // 2.35. For -2.346 the rest is -0.6, so the result stays -2.34.
    double rounded = *whole;
    if (scaled - rounded > 0.5)
        rounded += 1.0;
    return rounded / scale;
}

}
