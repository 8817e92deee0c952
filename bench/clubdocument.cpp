/*
 * Replaces the global glider list with generated gliders, makes the first one current and sets a
 * page setup text. The figures come from the loop indexes alone, so the same two counts give the
 * same document and runs can be compared. Globe is changed directly and nothing is announced here,
 * so a caller with windows open has to announce the change itself.
 */
#include "clubdocument.h"

#include "model/globe.h"

namespace {

constexpr double kKilogramsPerPound = 0.45359239;

}

namespace ClubDocument {

void Make(int gliders, int moments)
{
    Globe::GList.clear();
    for (int g = 0; g < gliders; ++g) {
        auto glider = std::make_shared<Glider>();
        glider->Name = QStringLiteral("ASK 21 #%1").arg(g);
        glider->CallSign = QStringLiteral("K%1").arg(g % 100);
        glider->Description = QStringLiteral("Club two-seater.\nWeighed at the spring check, hangar %1.").arg(g);
        glider->Units = g % 2;
        glider->WingArea = 17.95 / 0.09290304;
        glider->MaxGross = (600 + g % 50) / kKilogramsPerPound;
        glider->CGForwardLimit = (234.0 + g % 7) / 2.54;
        glider->CGAftLimit = (469.0 - g % 5) / 2.54;
        glider->MainWheelArm = 0.0;
        glider->TailWheelArm = 5012.5 / 2.54;
        glider->EmptyMainWeight = (330.5 + g % 9) / kKilogramsPerPound;
        glider->EmptyTailWeight = 28.0;
        glider->MomentIndex = 0;
        glider->TailDragger = true;
        for (int m = 0; m < moments; ++m) {
            glider->AddMoment(m == 0 ? QStringLiteral("Empty Glider") : QStringLiteral("Item %1").arg(m));
            Moment& moment = *glider->M.back();
            moment.Type = m == 0 ? 1 : 0;
            moment.Liquid = m % 5 == 4;
            // Kilograms divided by kilograms per pound give pounds: item 1 of glider 0 is 61.7 kg,
            // stored as about 136.03.
            moment.Mass = (60.0 + m * 1.7 + g % 11) / kKilogramsPerPound;
            moment.Arm = (-120.0 + m * 37.5) / 2.54;
            moment.MaxMass = m % 3 == 0 ? 0.0 : 110.0 / kKilogramsPerPound;
            moment.MinMass = m % 3 == 2 ? 55.0 / kKilogramsPerPound : 0.0;
        }
        Globe::GList.push_back(std::move(glider));
    }
    Globe::SelectedGlider = 0;
    // front() needs a list that is not empty, so gliders must be at least 1.
    Globe::Gl = Globe::GList.front();
    Globe::PsSettings = QStringLiteral("A4 portrait, margins 10 mm");
}

}
