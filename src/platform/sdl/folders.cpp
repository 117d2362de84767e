/*
 * Finds the folders for assets and for saves, starting from paths that SDL allocates and that are
 * freed once copied.
 */
#include "platform/sdl/folders.h"

#include "platform/sdl/sdl.h"

namespace kiv {
namespace {

/// From the program's folder: in a build, and in an installation.
constexpr std::array ASSET_FOLDERS{"assets", "../share/kiv-cricket"};

std::filesystem::path adopt_path(char* text, const std::string& failure)
{
    // The returned path is built from the text before this owner leaves scope and frees it.
    const Owned<char, SDL_free> owner{checked(text, failure)};
    return text;
}

} // namespace

std::filesystem::path asset_folder()
{
    const std::filesystem::path program = adopt_path(SDL_GetBasePath(), "cannot find the program's folder");
    // The first that exists wins. With an error code, a folder that cannot be examined counts as
    // absent instead of throwing.
    for (const char* folder : ASSET_FOLDERS)
        if (std::error_code unreadable; std::filesystem::is_directory(program / folder, unreadable))
            return (program / folder).lexically_normal();
    throw std::runtime_error{"the asset folder is missing: " + (program / ASSET_FOLDERS.front()).string()};
}

std::filesystem::path user_folder()
{
    return adopt_path(SDL_GetPrefPath("", "Kiv Cricket"), "there is nowhere to save (name a folder with --storage)");
}

} // namespace kiv
