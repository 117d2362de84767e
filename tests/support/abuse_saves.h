#pragma once

#include "support/saves.h"

#include <vector>

namespace kiv {

/// A save from some point of a career.
struct CareerStage {
    const char* name;
    std::string save;
};

/// From a new batsman to the last coded series.
inline std::vector<CareerStage> career_stages()
{
    return {
        // Nothing of the tutorial seen yet.
        {"series 1", "[2]\n0=Ada\n1=0\n2=2\n[3]\n36=1\n"},
        // With special cards in stock, which bring the pregame's picker.
        {"series 12", seasoned_save(12) + "[2]\n3=3\n4=40\n5=30\n6=700\n14=2\n20=1\n43=5\n"},
        // Level 5 opens the 20 Rura Reda.
        {"level 5", seasoned_save(20) + "[2]\n3=5\n4=10\n5=60\n6=1500\n15=1\n16=3\n19=1\n43=9\n"},
        {"series 45", seasoned_save(45) + "[2]\n3=9\n5=200\n6=5000\n17=2\n21=1\n22=1\n43=20\n"},
    };
}

} // namespace kiv
