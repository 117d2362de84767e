/*
 * Reads the command line, builds the storage and the SDL platform, and runs the game until the
 * platform reports no more events to take. Bad arguments give exit code 2, an exception during
 * play gives 1, and help or a normal end gives 0.
 */
#include "app/game.h"
#include "platform/engine/file_storage.h"
#include "platform/engine/write_behind_storage.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/sdl_platform.h"

#include <span>

namespace kiv {
namespace {

constexpr const char* USAGE = R"(usage: kiv [--device desktop|android|ios] [--storage DIR]

  --device   play as on that device; for a phone, the mouse is the finger
  --storage  keep the save in DIR, not in your own data folder
  --help     show this
)";

struct Options {
    Device device = native_device();
    std::filesystem::path storage;
    bool help = false;
};

std::optional<Options> parse(std::span<char*> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (option == "--help") {
            // Reading goes on after this, so a bad option that follows --help still makes the
            // whole line fail.
            options.help = true;
            continue;
        }
        const std::string_view value = next == arguments.end() ? "" : *next++;
        if (option == "--device" && device_named(value))
            options.device = *device_named(value);
        else if (option == "--storage" && !value.empty())
            options.storage = value;
        else
            return std::nullopt;
    }
    return options;
}

void play(const Options& options)
{
    const Catalogue catalogue{asset_folder()};
    // Each object below is built on an earlier one, and they are destroyed in reverse: the game
    // first, the disk storage after the write-behind layer that uses it.
    FileStorage disk{options.storage.empty() ? user_folder() : options.storage};
    // A save point's frame would otherwise wait for the disk, which can take longer than several frames.
    WriteBehindStorage storage{disk};
    SdlPlatform machine{catalogue, storage, options.device};
    Game game{machine.platform()};
    // The world is asked for anew on each pass because a restart inside frame() replaces it.
    while (machine.take_events(game.world().view.area)) {
        game.frame();
        machine.present();
        machine.sleep();
    }
}

} // namespace
} // namespace kiv

int main(int argc, char* argv[])
{
    // Skips the program's name; with an argc of 0 the range is simply empty.
    const auto options = kiv::parse({argv + std::min(argc, 1), argv + argc});
    if (!options || options->help) {
        std::fputs(kiv::USAGE, options ? stdout : stderr);
        return options ? 0 : 2;
    }
    try {
        kiv::play(*options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kiv: %s\n", failure.what());
        return 1;
    }
    return 0;
}
