#pragma once

#include "model/glider.h"
#include "model/units.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QObject;

// The open document's data that every window shares.
namespace Globe {

extern std::vector<std::shared_ptr<Glider>> GList;  // in document order
extern std::shared_ptr<Glider> Gl;                  // the current glider
extern std::int32_t SelectedGlider;                 // index of Gl in GList; -1 for none
extern std::unique_ptr<Units> U;                    // made at start-up, never replaced
extern QString PsSettings;                          // page setup as text; empty for none
extern QString Disclaimer;                          // printed on every printout

// The glider the selection names, or null when it names none: the list may be
// empty, and the selection is -1 for a moment after the last glider was deleted.
std::shared_ptr<Glider> GliderAtSelection();

// Each of these changes the document and announces the change (documentnotifier.h).
// Making a glider current puts its unit system in force.

// Makes the glider at that index current; choosing the current one again changes
// nothing. `origin` is the window that chose it, null for a command.
void SelectGlider(int index, const QObject* origin = nullptr);
// Appends "New glider" with its Empty Glider moment and makes it current.
void AddGlider();
// Removes that glider unless it is the only one, which is refused with a message;
// the glider the selection then names is current.
void DeleteGlider(int index);
// Appends "copy of" that glider and makes the copy current.
void DuplicateGlider(int index);

// The value rounded to n decimals: cut toward zero at the n-th decimal and raised
// by one unit only when the part cut off is more than one half, so an exact half
// and every negative value are cut. When value x 10^n cannot be cut to a 32-bit
// whole number (NaN, infinite, or beyond about 2.1e9) the value comes back as it
// is: no real glider comes near, and a wrong number must not be made up.
double Places(double value, int n);

}
