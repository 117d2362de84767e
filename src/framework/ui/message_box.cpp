/*
 * Lays out and draws the open message, and closes it on a tap. step() keeps the time since opening
 * and whether a press was seen; draw() uses both, for the opening spring and the sunken button.
 * The text is wrapped and measured afresh at each draw of an open message, and the panel's height
 * follows from it.
 */
#include "framework/ui/message_box.h"

#include "framework/util/colors.h"
#include "framework/util/strings.h"

#include <sstream>

namespace kiv {
namespace {

constexpr double PANEL_WIDTH = 920;
constexpr double PADDING = 64;
constexpr double RADIUS = 48;
constexpr double BORDER = 6;
constexpr Size BUTTON{320, 108};
constexpr double BUTTON_LIP = 10;
constexpr Color BORDER_COLOR{236, 236, 251};
constexpr Color LIP_COLOR{184, 154, 8};
constexpr Size TEXT_AREA{PANEL_WIDTH - 2 * PADDING, 1300};
constexpr double TEXT_SCALE = scr_rararerov_font_size(52);
constexpr double OPENING_SECONDS = 0.15;

std::string wrapped(const Canvas& canvas, const std::string& message)
{
    std::string text;
    std::istringstream paragraphs{escape_line_breaks(message)};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::string line;
        std::istringstream words{paragraph};
        for (std::string word; words >> word;) {
            // The first word of a line is taken unmeasured, so a word wider than the area stays
            // whole on its own line and draw() shrinks the text to fit.
            if (!line.empty() && canvas.text_size(line + ' ' + word, fnt_body, TEXT_SCALE).width > TEXT_AREA.width) {
                text += line + '#';
                line.clear();
            }
            line += line.empty() ? word : ' ' + word;
        }
        // getline() reaches the end of the stream only on a last paragraph without a line break,
        // so no '#' is added after that one.
        text += paragraphs.eof() ? line : line + '#';
    }
    return text;
}

} // namespace

void MessageBox::step(World& world)
{
    seconds_shown_ += 1.0 / world.room_speed();
    // Remembers the press, so a release whose press came before the message opened does not
    // dismiss it. The position is not tested: a tap anywhere counts.
    pressed_ = pressed_ || world.pointer().pressed;
    if (pressed_ && world.pointer().released) {
        world.platform().messages.dismiss();
        *this = {};
    }
}

void MessageBox::draw(World& world) const
{
    const std::string* message = world.platform().messages.open();
    if (!message)
        return;
    Canvas& canvas = world.canvas();
    const Box screen = Box::at({}, world.view.area.size());
    const std::string text = wrapped(canvas, *message);
    const Size natural = canvas.text_size(text, fnt_body, TEXT_SCALE);
    // Only ever shrinks: text 1584 wide gets 0.5 to fit the 792 of the area.
    const double fit = std::min({1.0, TEXT_AREA.width / natural.width, TEXT_AREA.height / natural.height});
    // The three paddings lie above the text, between text and button, and below the button. Text
    // 200 high gives 200 + 108 + 192 = 500.
    const Box panel = Box::around({}, {PANEL_WIDTH, natural.height * fit + BUTTON.height + 3 * PADDING});
    const Point button{0, panel.bottom - PADDING - BUTTON.height / 2};
    const double sunk = pressed_ ? BUTTON_LIP : 0;
    const double scale = std::lerp(0.85, 1, eased(Ease::out_back, seconds_shown_ / OPENING_SECONDS));

    canvas.fill_rect(screen, BLACK, 0.65);
    canvas.transformed(Transform::place(screen.centre().x, screen.centre().y, scale, scale), [&] {
        canvas.fill_round_rect(panel, RADIUS, BORDER_COLOR);
        canvas.fill_round_rect(panel.inset(BORDER), RADIUS - BORDER, NIGHT_BLUE);
        canvas.draw_text(0, panel.top + PADDING, text,
                         {.font = fnt_body, .scale = TEXT_SCALE * fit, .valign = VAlign::top});
        canvas.fill_round_rect(Box::around({0, button.y + BUTTON_LIP}, BUTTON), 32, LIP_COLOR);
        canvas.fill_round_rect(Box::around({0, button.y + sunk}, BUTTON), 32, YELLOW);
        canvas.draw_text(0, button.y + sunk, "ok", {.scale = scr_rararerov_font_size(60), .color = BLACK});
    });
}

} // namespace kiv
