#pragma once

#include "framework/save/save_keys.h"

#include <string>
#include <variant>
#include <vector>

namespace kiv {

using SaveValue = std::variant<double, std::string>;

/// A key of the save file. Its value has the type of its default.
struct PersistedKey {
    Section section;
    std::string key;
    SaveValue fallback;
    /// For a number: whether the game could have written it.
    bool (*possible)(double);
};

/// Every key of the file but the achievements'.
std::vector<PersistedKey> persisted_keys(bool can_vibrate);

PersistedKey achievement_key(std::string name);

} // namespace kiv
