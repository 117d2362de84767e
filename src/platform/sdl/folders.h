#pragma once

#include <filesystem>

namespace kiv {

/// The assets beside the program, or where an installation puts them. Throws std::runtime_error when there are none.
std::filesystem::path asset_folder();
/// This user's folder for the game's save. Throws std::runtime_error when there can be none.
std::filesystem::path user_folder();

} // namespace kiv
