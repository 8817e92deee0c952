#pragma once

#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"

#include <QStringList>

// Document states the document tests start from.
namespace SampleDocument {

constexpr double kPoundsPerKilogram = 1.0 / 0.45359239;
constexpr double kInchesPerCentimetre = 1.0 / 2.54;

inline std::shared_ptr<Moment> MakeMoment(const QString& name, double mass, double arm)
{
    auto moment = std::make_shared<Moment>();
    moment->Name = name;
    moment->Mass = mass;
    moment->Arm = arm;
    return moment;
}

// A metric two-seater with three moments, and a glider without moments whose
// values stretch the forms: negative numbers, no selection, texts outside ASCII.
inline void Make()
{
    Globe::GList.clear();
    auto club = std::make_shared<Glider>();
    club->Name = QStringLiteral("ASK 21");
    club->CallSign = QStringLiteral("K7");
    club->Description = QStringLiteral("Club two-seater.\rWeighed 2023-04-01.");
    club->Units = 1;
    club->WingArea = 17.95 / 0.09290304;
    club->MaxGross = 600 * kPoundsPerKilogram;
    club->CGForwardLimit = 234 * kInchesPerCentimetre;
    club->CGAftLimit = 469 * kInchesPerCentimetre;
    club->TailWheelArm = 5012.5 * kInchesPerCentimetre;
    club->EmptyMainWeight = 330.5 * kPoundsPerKilogram;
    club->EmptyTailWeight = 28;
    club->MomentIndex = 1;
    club->TailDragger = true;
    club->M.push_back(MakeMoment(QStringLiteral("Empty Glider"), 358.5 * kPoundsPerKilogram, 120));
    club->M.back()->Type = 1;
    club->M.push_back(MakeMoment(QStringLiteral("Front pilot"), 80 * kPoundsPerKilogram, -50));
    club->M.back()->MaxMass = 110 * kPoundsPerKilogram;
    club->M.back()->MinMass = 70 * kPoundsPerKilogram;
    club->M.push_back(MakeMoment(QStringLiteral("Wing tanks"), 0, 10.5));
    club->M.back()->Liquid = true;
    club->M.back()->Locked = true;
    Globe::GList.push_back(club);

    auto solo = std::make_shared<Glider>();
    solo->Name = QStringLiteral("LS4 \u00abM\u00fcller\u00bb \u6ed1\u7fd4\u673a");
    solo->Units = 0;
    solo->MomentIndex = -1;
    solo->NoseWheelArm = -33.25;
    solo->EmptyNoseWeight = -0.5;
    solo->CGEnvelope = true;
    solo->Locked = true;
    Globe::GList.push_back(solo);

    Globe::SelectedGlider = 0;
    Globe::Gl = club;
    Globe::PsSettings = QStringLiteral("A4 portrait\nmargins 10 mm \u00b1 1");
}

// One new glider, untitled, saved, no page setup, flags clear: made by the New
// command, with nothing unsaved so that it asks nothing.
inline void MakeNew()
{
    File::Importing = false;
    File::Exporting = false;
    Globe::PsSettings.clear();
    File::LastSaved = File::WriteDocumentUtf8();
    File::NewGliderFile();
}

inline QStringList Names()
{
    QStringList names;
    for (const auto& glider : Globe::GList)
        names << glider->Name;
    return names;
}

}
