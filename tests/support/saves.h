#pragma once

#include <string>

namespace kiv {

/// The save file of an English batsman in that series who has seen every tutorial page. More sections and keys may be
/// appended; the last value of a key counts.
inline std::string seasoned_save(int series = 2)
{
    std::string save = "[2]\n0=Ada\n1=0\n2=2\n[3]\n36=" + std::to_string(series) + "\n[10]\n";
    for (const int flag : {28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42})
        save += std::to_string(flag) + "=1\n";
    return save;
}

} // namespace kiv
