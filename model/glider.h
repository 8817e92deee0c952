#pragma once

#include "model/moment.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One glider of the document. Gliders and moments are shared by reference: the
// document's list, the current glider and a window's edited moment point at the
// same objects.
class Glider final {
public:
    std::vector<std::shared_ptr<Moment>> M;  // in list order, index 0 first
    QString Name;
    QString CallSign;            // contest number; may be empty
    QString Description;         // the user's comments
    double WingArea = 0.0;       // square feet
    double MaxGross = 0.0;       // pounds
    std::int32_t Units = 0;      // 0 imperial, 1 metric; a document may carry another number
    double MainWheelArm = 0.0;   // inches
    double TailWheelArm = 0.0;   // inches
    double CGForwardLimit = 0.0; // inches from the datum
    double CGAftLimit = 0.0;     // inches from the datum
    double EmptyMainWeight = 0.0;  // pounds on the main wheel at the empty weighing
    double EmptyTailWeight = 0.0;  // pounds on the tail wheel at the empty weighing
    std::int32_t MomentIndex = 0;  // the moment selected in the editor; -1 for none
    double NoseWheelArm = 0.0;     // inches
    double EmptyNoseWeight = 0.0;  // pounds on the nose wheel at the empty weighing
    bool TailDragger = false;      // true: no nose wheel
    bool CGEnvelope = false;       // carried through copies and documents, never tested
    bool Locked = false;           // likewise

    void AddMoment(const QString& name);
    void AddLiquidMoment(const QString& name);
    // Pounds.
    double TotalMass() const;
    // Pound-inches.
    double TotalMoment() const;
    // Inches from the datum; 0 when the total mass is exactly 0.
    double CG() const;
    // The CG as a percentage of the CG range, cut toward zero; 0 for a zero range.
    double CGPercent() const;

    // The value of its Glider element in the document text: its fields, then its
    // moments; and the reverse, which replaces every field and the moments.
    QString writeString() const;
    void ReadString(const QString& text);

    // Makes target an independent copy of source, with new moments.
    static void Copy(Glider& target, const Glider& source);
};
