// Loaded into a program by kiv-bench's launch: when the program's first frame has been handed to the screen, it
// writes the moment, in nanoseconds of the monotonic clock, to the file named by KIV_BENCH_FIRST_FRAME and ends the
// program.

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* file = std::getenv("KIV_BENCH_FIRST_FRAME")) {
        if (std::FILE* marker = std::fopen(file, "w")) {
            std::fprintf(marker, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
            std::fclose(marker);
        }
    }
    _exit(0);
}
