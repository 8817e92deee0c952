#pragma once

#include <QString>

// Printed on every printout.
inline const QString kDisclaimer = QStringLiteral(
    "This product is for entertainment purposes only, and should not be used for official weight and balance "
    "calculations or records.  Morlane makes no claims or warrantees about the accuracy of information contained "
    "within, or derived from this program.  It is the sole responsibility of the pilot in command to determine a "
    "safe and accurate center of gravity for the aircraft to be flown.");
