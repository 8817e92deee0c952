#pragma once

#include <array>
#include <span>

// The six lists of moments that the moment-lists window adds to a glider in one
// step: the loadable items of a single-seat or a two-seat glider, without water,
// with wing tanks, or with wing and tail tanks. The water tanks are liquid moments.
struct PresetMoment {
    const char* name;
    bool liquid;
};

struct PresetMomentList {
    const char* entry;  // the text of its pop-up entry
    std::span<const PresetMoment> moments;
};

inline constexpr int PresetMomentListCount = 6;

const std::array<PresetMomentList, PresetMomentListCount>& PresetMomentLists();
