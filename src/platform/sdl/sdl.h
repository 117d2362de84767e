#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kiv {

template <auto release>
struct Releaser {
    void operator()(auto* owned) const { release(owned); }
};

/// Owns something that SDL made, and knows the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

[[noreturn]] inline void throw_sdl_error(const std::string& what)
{
    throw std::runtime_error{what + ": " + SDL_GetError()};
}

template <class T>
T* checked(T* made, const std::string& failure)
{
    if (!made)
        throw_sdl_error(failure);
    return made;
}

/// Keeps one of SDL's subsystems running. Throws std::runtime_error when it cannot start.
class Subsystem {
public:
    Subsystem(Uint32 which, const std::string& failure);
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(which_); }

private:
    Uint32 which_;
};

/// Closes standard error for a while: the system's libraries complain there of every device that they try in vain.
class QuietStderr {
public:
    QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr();

private:
    int saved_;
};

} // namespace kiv
