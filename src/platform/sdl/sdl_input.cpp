/*
 * Turns SDL's mouse, key and text events into calls on the game's input, and keeps SDL's text
 * input in step with whether the game takes text. handle() deals with one event at a time, while
 * update_keyboard() compares the on-screen keyboard with what its last call saw, and so needs
 * calling regularly.
 */
#include "platform/sdl/sdl_input.h"

#include <optional>

namespace kiv {
namespace {

std::optional<Key> key_for(SDL_Keycode code)
{
    // SDL numbers these keys by their lower-case letters: for C, 99 - 97 + 65 gives 67, the
    // capital.
    if (code >= SDLK_a && code <= SDLK_z)
        return Key(code - SDLK_a + 'A');
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_LCTRL: return Key::control;
    default: return std::nullopt;
    }
}

} // namespace

void SdlInput::handle(const SDL_Event& event, const std::function<Point(Point)>& to_room)
{
    // Aims at the pixel's middle: pixel 0 spans 0 to 1, so it counts as 0.5.
    const auto at = [&](const auto& mouse) { return to_room({mouse.x + 0.5, mouse.y + 0.5}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input_.pointer_down(at(event.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input_.pointer_up();
        break;
    case SDL_MOUSEMOTION:
        // A finger cannot hover.
        if (device_ == Device::desktop || (event.motion.state & SDL_BUTTON_LMASK))
            input_.pointer_move(at(event.motion));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_TEXTINPUT:
        if (takes_text())
            input_.type(event.text.text);
        break;
    }
}

void SdlInput::handle_key(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = key_for(event.keysym.sym);
    if (!key)
        return;
    // A held key's repeats come through too: they are no new press, but backspace goes on erasing.
    if (event.type == SDL_KEYUP)
        input_.key_up(*key);
    else if (key != Key::backspace || takes_text())
        input_.key_down(*key);
}

void SdlInput::update_keyboard(SDL_Window& window)
{
    const bool on_screen = SDL_IsScreenKeyboardShown(&window);
    // Only going from shown to hidden counts as the system's doing; a keyboard that was asked for
    // but is not up yet must not be called off.
    if (keyboard_was_on_screen_ && !on_screen)
        input_.keyboard.visible = false;
    // Once the game itself has put the keyboard away, its later vanishing is not taken for the
    // system's.
    keyboard_was_on_screen_ = on_screen && input_.keyboard.visible;

    if (takes_text() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!takes_text() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace kiv
