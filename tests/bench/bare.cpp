// The yardstick for scripts/bench: a bare window at the size of a phone's half, drawn by the same renderer as the
// game's, showing a backdrop and a table of 18 cards. Without arguments it draws until it is closed. With "serve" it
// waits for a count on each line of its input, draws that many frames, 60 a second as the game does, and answers with
// a line of their times in milliseconds, so that kiv-bench can time it in turns with the game; at the end of its input
// it prints its renderer and peak memory as "name value" lines.

#include "bench/measure.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace kiv::bench {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
/// The part of the room that a 9:16 window shows, and the room units to a pixel there.
constexpr SDL_Rect VIEW{228, 240, 1080, 1920};
constexpr int SCALE = 2;
/// The match table: its first card's middle, the pitch between cards, and a card's size, in room units.
constexpr int COLUMNS = 6;
constexpr int ROWS = 3;
constexpr SDL_Point FIRST_SLOT{348, 1337};
constexpr SDL_Point PITCH{168, 231};
constexpr SDL_Point CARD{140, 211};
constexpr auto FRAME = std::chrono::nanoseconds{std::chrono::seconds{1}} / 60;

template <class T>
T* checked(T* made, const char* what)
{
    if (!made)
        throw std::runtime_error{fmt::format("{}: {}", what, SDL_GetError())};
    return made;
}

/// A picture of the game's, its colours multiplied by their alpha as the game keeps them.
SDL_Texture* load(SDL_Renderer& renderer, const std::string& name)
{
    const std::unique_ptr<char, decltype(&SDL_free)> base{SDL_GetBasePath(), SDL_free};
    const std::string file = fmt::format("{}assets/pictures/{}.0.png", base ? base.get() : "", name);
    SDL_Surface* loaded = checked(IMG_Load(file.c_str()), "cannot read a picture");
    SDL_Surface* pixels = checked(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), "cannot convert");
    SDL_FreeSurface(loaded);
    SDL_PremultiplyAlpha(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                         pixels->format->format, pixels->pixels, pixels->pitch);
    SDL_Texture* texture = checked(SDL_CreateTextureFromSurface(&renderer, pixels), "cannot make a texture");
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture,
                            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// False when the window has been closed.
bool draw(SDL_Renderer& renderer, SDL_Texture& backdrop, SDL_Texture& card)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_QUIT)
            return false;
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    SDL_RenderCopy(&renderer, &backdrop, &VIEW, nullptr);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const int x = FIRST_SLOT.x + column * PITCH.x - CARD.x / 2 - VIEW.x;
            const int y = FIRST_SLOT.y + row * PITCH.y - CARD.y / 2 - VIEW.y;
            const SDL_Rect place{x / SCALE, y / SCALE, CARD.x / SCALE, CARD.y / SCALE};
            SDL_RenderCopy(&renderer, &card, nullptr, &place);
        }
    }
    SDL_RenderPresent(&renderer);
    return true;
}

/// Draws until the window is closed, or, when `serving`, in the blocks that the input asks for.
int run(bool serving)
{
    checked(SDL_Init(SDL_INIT_VIDEO) == 0 ? &serving : nullptr, "cannot start the video");
    // At the screen's left edge, beside the game's window in the middle, so that neither covers the other.
    SDL_Window* window = checked(SDL_CreateWindow("Kiv Cricket bare window", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL),
                                 "cannot open a window");
    SDL_Renderer* renderer =
        checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE), "cannot draw");
    SDL_Texture* backdrop = load(*renderer, "bg_menu");
    SDL_Texture* card = load(*renderer, "spr_card_back_aus");
    if (!serving) {
        while (draw(*renderer, *backdrop, *card)) {
        }
    }
    for (int frames = 0; serving && std::cin >> frames;) {
        std::string times;
        Clock::time_point due = Clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            const Clock::time_point start = Clock::now();
            if (!draw(*renderer, *backdrop, *card))
                throw std::runtime_error{"the window was closed"};
            times += fmt::format("{}{:.4f}", frame ? " " : "", milliseconds_since(start));
            // Between its frames the processor rests, as it does between the game's.
            due += FRAME;
            std::this_thread::sleep_until(due);
        }
        std::cout << times << std::endl;
    }
    if (serving) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        fmt::print("renderer {}\nbare_peak_mb {:.1f}\n", info.name, memory_mb("VmHWM"));
    }
    SDL_DestroyTexture(card);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace
} // namespace kiv::bench

int main(int argc, char* argv[])
{
    const bool serving = argc == 2 && std::strcmp(argv[1], "serve") == 0;
    if (argc != 1 && !serving) {
        std::fputs("usage: kiv-bench-bare [serve]\n", stderr);
        return 2;
    }
    try {
        return kiv::bench::run(serving);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kiv-bench-bare: %s\n", failure.what());
        return 1;
    }
}
