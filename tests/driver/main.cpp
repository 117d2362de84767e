/*
 * Runs the driver as a program that reads commands from standard input and writes one answer for
 * each to standard output. The arguments are first turned into Options, then the catalogue, the
 * storage and the driver are built, and lines are answered until the input ends. Errors in the
 * arguments end the program, while errors in a command are part of its answer.
 */
#include "driver/driver.h"
#include "platform/engine/file_storage.h"
#include "platform/sdl/folders.h"

#include <iostream>
#include <span>

namespace kiv {
namespace {

constexpr const char* USAGE =
    R"(usage: kiv-drive --storage DIR [--seed N] [--device desktop|android|ios] [--display WxH]
                 [--fps 60|30] [--profile production|development|debug]

Reads one command a line, and answers each with a line of JSON:
  step N | down X Y | move X Y | up | type TEXT | key NAME down|up | background | foreground
  service network on|off | service purchase ok|cancel|fail | service video complete|close|fail
  look | events | shot FILE
)";

// The most that either side of the display may measure; the least is 1.
constexpr int LONGEST_DISPLAY = 100'000;

struct Options {
    std::filesystem::path storage;
    HeadlessOptions machine;
};

// Splits at the first x, so "1280x720" gives a width of 1280 and a height of 720.
Size display_named(std::string_view text)
{
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        throw BadInput{fmt::format("'{}' is not WxH", text)};
    const auto side = [](std::string_view digits) -> double { return number_in(digits, 1, LONGEST_DISPLAY); };
    return {side(text.substr(0, by)), side(text.substr(by + 1))};
}

void set_option(Options& options, std::string_view option, std::string_view value)
{
    // The order of the branches matters for the seed: a negative one is read as signed and then
    // wraps, so -1 becomes 18446744073709551615. It must be caught before the plain branch, which
    // accepts nothing below 0. A device that is not known matches no branch and ends in the error
    // at the bottom.
    HeadlessOptions& machine = options.machine;
    if (option == "--storage")
        options.storage = value;
    else if (option == "--seed" && value.starts_with('-'))
        machine.seed = static_cast<std::uint64_t>(number_in<std::int64_t>(value, INT64_MIN, 0));
    else if (option == "--seed")
        machine.seed = number_in<std::uint64_t>(value, 0, UINT64_MAX);
    else if (option == "--device" && device_named(value))
        machine.device = *device_named(value);
    else if (option == "--display")
        machine.display = display_named(value);
    else if (option == "--fps")
        machine.room_speed = one_of<int>(value, {{"60", 60}, {"30", 30}});
    else if (option == "--profile")
        machine.profile = one_of<BuildProfile>(value, {{"production", BuildProfile::production},
                                                       {"development", BuildProfile::development},
                                                       {"debug", BuildProfile::debug}});
    else
        throw BadInput{fmt::format("cannot understand {} {}", option, value)};
}

Options parse(std::span<char*> arguments)
{
    Options options;
    // The loop has no step of its own, because the body takes either one argument or an option
    // with its value. An option at the very end gets an empty value, so a final "--storage" is
    // reported as missing.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Pixels are drawn whenever they are asked for, so this flag has nothing to switch on.
        if (option != "--pixels")
            set_option(options, option, next == arguments.end() ? "" : *next++);
    }
    if (options.storage.empty())
        throw BadInput{"--storage is missing"};
    return options;
}

void drive(const Options& options)
{
    // The driver is given references to the catalogue and the storage, so they are built first and
    // outlive it.
    const Catalogue catalogue{asset_folder()};
    FileStorage storage{options.storage};
    Driver driver{catalogue, storage, options.machine};
    // Each answer is flushed, since the controlling program may wait for it before it sends the
    // next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver.answer(line) << std::endl;
}

} // namespace
} // namespace kiv

int main(int argc, char* argv[])
{
    // Help is recognised only as the sole argument. Beside others it is taken for an option and
    // refused.
    if (argc == 2 && std::string_view{argv[1]} == "--help") {
        std::cout << kiv::USAGE;
        return 0;
    }
    try {
        // The name of the program is skipped, and an argc of 0 gives an empty range.
        kiv::drive(kiv::parse({argv + std::min(argc, 1), argv + argc}));
    } catch (const kiv::BadInput& mistake) {
        // A wrong command line shows the usage and returns 2, and any other failure returns 1, so
        // a script can tell them apart.
        std::cerr << "kiv-drive: " << mistake.what() << '\n' << kiv::USAGE;
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "kiv-drive: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
