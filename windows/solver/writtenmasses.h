#pragma once

#include "model/glider.h"

#include <memory>
#include <vector>

// The masses a window wrote into moments of the document, each with the value the
// moment held before the window wrote it, so that withdrawing them puts back exactly
// what the window changed and nothing that another window changed: an undo stack
// of one entry a moment. A moment is known by its identity, never by its index.
class WrittenMasses final {
public:
    // Sets the moment's mass, remembering what it held unless this window's own
    // last write is still there.
    void Write(const std::shared_ptr<Glider>& glider, const std::shared_ptr<Moment>& moment, double mass);

    // Puts back the value before the writes into each moment that is still in its
    // glider, whose glider is still in the document, and that still holds the mass
    // written last; a moment changed or deleted elsewhere since keeps what it has.
    // Afterwards nothing counts as written. Returns whether a mass was put back.
    bool Withdraw();
    // Writes again what the last Withdraw put back, into the moments that still hold
    // the value it put back. Returns whether a mass was written.
    bool Reapply();

private:
    struct Entry {
        std::shared_ptr<Glider> glider;
        std::shared_ptr<Moment> moment;
        double before;
        double written;
    };

    std::vector<Entry> m_writes;
    std::vector<Entry> m_withdrawn;
};
