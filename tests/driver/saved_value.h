#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// The value under `key` in that section of a save file's text, exactly as it was written; empty when the file has
/// no such value. Tests and the automatic player read the file through this, never through the game.
std::string saved_value(std::string_view file, int section, std::string_view key);

} // namespace kiv
