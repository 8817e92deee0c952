#pragma once

#include <QString>
#include <cstdint>

// One mass item at an arm from the datum: the empty glider, a pilot, ballast, the
// water in a tank. Quantities are in base units; display units never reach here.
class Moment final {
public:
    QString Name;
    double Mass = 0.0;      // pounds; a liquid item as the pounds of water it weighs
    double Arm = 0.0;       // inches from the datum, usually positive aft of it
    bool Liquid = false;    // a water tank: its masses are shown and entered as volumes
    double MaxMass = 0.0;   // pounds; 0, or equal to MinMass, means no limits
    double MinMass = 0.0;   // pounds
    std::int32_t Type = 0;  // 1 marks the glider's Empty Glider moment
    bool Locked = false;    // carried through copies and documents, never tested

    // Pound-inches.
    double Mmt() const;
    // The mass lies outside limits that are set; a mass equal to a limit is inside.
    bool IsOutOfBounds() const;

    // The value of its Moment element in the document text, and the reverse.
    QString WriteString() const;
    void ReadString(const QString& text);

    static void Copy(Moment& target, const Moment& source);
};
