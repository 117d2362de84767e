/*
 * Builds the panels of the mode screen and handles taps on their buttons. A panel creates its
 * button, description lines, icon and backdrop as separate instances, and slide_in gives each its
 * depth, its delay and its target. A tapped button either schedules the change to its mode's room
 * or, when the mode has no room, opens the store over the screen.
 */
#include "screens/modes/mode_panels.h"

#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "screens/store/menu_iap_store.h"

namespace kiv {
namespace {

// The delays of the three modes stagger the panels from the top down. The last starts at 1.1 s
// and, with a slide of 0.5 s, arrives at 1.6 s.
constexpr Mode CAREER{
    "continue career", {"take on 270 challenges", "and become a legend"}, "spr_mode_icon_career", -357, 0.7s,
    rm_pregame};
constexpr Mode RURA_REDA{"20 rura reda", {"20 overs to blast your", "highest score!"}, "spr_mode_icon_20OB", -320, 0.9s,
                         rm_20_OB};
constexpr Mode SHOP{"get moRe caRds", {"visit the shop and get", "more cards"}, "spr_mode_icon_shop", -358, 1.1s,
                    std::nullopt};

constexpr double WORDS_START_X = -300;
constexpr double WORDS_X = XC + 125;
constexpr Depth WORDS_DEPTH = -5000;

/// The words lie in front of the store, so they sleep while it is open.
void visit_store(World& world)
{
    // Both kinds frozen here must also be woken in the callback below, or they would stay asleep
    // after the store.
    for (Instance& button : world.all<btn_start_game>())
        button.freeze();
    for (Instance& line : world.all<obj_career_desc_text>())
        line.freeze();
    open_store(world, [](World& below) {
        below.wake<btn_start_game>();
        below.wake<obj_career_desc_text>();
    });
}

} // namespace

void par_mode_panel::on_create()
{
    scale_normal = 19.0 / 14;
    depth = -500;
    par_button::on_create();

    slide_in(mat_button_create<btn_start_game>(world(), WORDS_START_X, y - 50, mode_), WORDS_X, WORDS_DEPTH);
    // The first line stands at y + 85 and the second at y + 125.
    for (double line_y = y + 85; const std::string_view line : mode_.description) {
        slide_in(mat_button_create<obj_career_desc_text>(world(), WORDS_START_X, line_y, line), WORDS_X, WORDS_DEPTH);
        line_y += 40;
    }
    slide_in(mat_tweener_create(*this, x, y, mode_.icon), XC + mode_.icon_x, -500);
    slide_in(mat_tweener_create(*this, x, y, "spr_mode_panel"), XC, -401);
}

void par_mode_panel::slide_in(Instance& piece, double to_x, Depth at_depth) const
{
    piece.depth = at_depth;
    piece.animate_to(piece.x, to_x, 0.5s, Ease::out_back, mode_.delay);
    // A tablet's view reaches the end of a backdrop that is still waiting.
    piece.visible = false;
    piece.after(mode_.delay, [&piece] { piece.visible = true; });
}

// The base class keeps a reference, not a copy. That holds because the modes are constants that
// live as long as the program; a temporary Mode would leave it dangling.
obj_btn_select_career_mode::obj_btn_select_career_mode() : par_mode_panel{CAREER} {}

obj_btn_select_20OB_mode::obj_btn_select_20OB_mode() : par_mode_panel{RURA_REDA} {}

obj_btn_goto_shop::obj_btn_goto_shop() : par_mode_panel{SHOP} {}

btn_start_game::btn_start_game(const Mode& mode) : room_{mode.room}
{
    sprite_index = "spr_btn_start_game";
    direct_release = true;
    set_label(mode.label, 50);
}

void btn_start_game::on_click()
{
    par_button::on_click();
    // The room is optional, so it is tested before it is dereferenced. The event is set half a
    // second's worth of steps ahead.
    if (room_)
        mat_event_create<eve_room_goto>(world(), 0.5 * world().room_speed(), UNQUEUED, *room_);
    else
        visit_store(world());
}

obj_career_desc_text::obj_career_desc_text(std::string_view line)
{
    direct_release = true;
    set_label(line, 35, WHITE);
}

} // namespace kiv
