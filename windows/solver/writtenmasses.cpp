/*
 * Moves entries between two lists: Write records into m_writes, Withdraw shifts what it could put
 * back into m_withdrawn, and Reapply shifts that back again. Withdraw and Reapply change a mass
 * only where it exactly equals the value the entry expects.
 */
#include "windows/solver/writtenmasses.h"

#include "model/globe.h"

#include <algorithm>

namespace {

template <typename Item>
bool Holds(const std::vector<std::shared_ptr<Item>>& list, const std::shared_ptr<Item>& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The moment is where the window wrote it, and the document still holds its glider.
bool StillInDocument(const std::shared_ptr<Glider>& glider, const std::shared_ptr<Moment>& moment)
{
    return Holds(Globe::GList, glider) && Holds(glider->M, moment);
}

}

void WrittenMasses::Write(const std::shared_ptr<Glider>& glider, const std::shared_ptr<Moment>& moment,
                          double mass)
{
    // A new write ends the chance to reapply, so an older withdrawn mass cannot later replace this
    // one.
    m_withdrawn.clear();
    const auto entry = std::find_if(m_writes.begin(), m_writes.end(),
                                    [&moment](const Entry& known) { return known.moment == moment; });
    // With 5 held, writing 7 and then 9 keeps 5 as the value to restore; if 8 was set elsewhere in
    // between, 8 is restored.
    if (entry == m_writes.end()) {
        m_writes.push_back({glider, moment, moment->Mass, mass});
    } else {
        // A mass changed elsewhere since the last write is the one to go back to.
        if (moment->Mass != entry->written)
            entry->before = moment->Mass;
        entry->written = mass;
    }
    moment->Mass = mass;
}

bool WrittenMasses::Withdraw()
{
    m_withdrawn.clear();
    for (const Entry& write : m_writes) {
        if (!StillInDocument(write.glider, write.moment) || write.moment->Mass != write.written)
            continue;
        write.moment->Mass = write.before;
        m_withdrawn.push_back(write);
    }
    // Entries passed over above are dropped too, not tried again.
    m_writes.clear();
    return !m_withdrawn.empty();
}

bool WrittenMasses::Reapply()
{
    const std::size_t before = m_writes.size();
    for (const Entry& write : m_withdrawn) {
        if (!StillInDocument(write.glider, write.moment) || write.moment->Mass != write.before)
            continue;
        write.moment->Mass = write.written;
        // The entry keeps its old `before`, so another Withdraw returns to the same mass.
        m_writes.push_back(write);
    }
    m_withdrawn.clear();
    return m_writes.size() > before;
}
