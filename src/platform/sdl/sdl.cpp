/*
 * Starts SDL's subsystems with standard error pointed at /dev/null meanwhile, and then puts it
 * back.
 */
#include "platform/sdl/sdl.h"

#include <fcntl.h>
#include <unistd.h>

namespace kiv {

Subsystem::Subsystem(Uint32 which, const std::string& failure) : which_{which}
{
    const QuietStderr quiet;
    if (SDL_InitSubSystem(which) != 0)
        throw_sdl_error(failure);
}

QuietStderr::QuietStderr() : saved_{dup(STDERR_FILENO)}
{
    const int nowhere = open("/dev/null", O_WRONLY);
    // Standard error is now a copy, so `nowhere` itself can be closed.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStderr::~QuietStderr()
{
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

} // namespace kiv
