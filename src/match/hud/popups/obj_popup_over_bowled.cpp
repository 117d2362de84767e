/*
 * Announces the end of an over, names the next bowler and closes on a tap. The specials are told
 * at once on creation, but the display waits in the step handler until the batsman's animation is
 * idle. The tap prompt is timed from creation, the tap catcher from the display.
 */
#include "match/hud/popups/obj_popup_over_bowled.h"

#include "career/bowlers/bowlers.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/btn_screen_user_event.h"
#include "framework/ui/presets.h"
#include "framework/util/strings.h"
#include "match/batsman/batsman.h"
#include "match/specials/special_row.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr Color TITLE_YELLOW{249, 225, 0};
constexpr double LINE_Y = 816;
constexpr double LINE_POINTS = 48;
constexpr double TYPE_MARGIN = 30;

} // namespace

void obj_popup_over_bowled::on_create()
{
    specials_see_over_bowled(world());
    after(rs_alarm(180), [this] { ask_for_tap(); });
}

void obj_popup_over_bowled::on_step()
{
    // The title's handle doubles as the sign that the popup has been shown, which keeps show from
    // running on each idle step.
    if (!tTitle && scr_player_anim_at_idle(world()))
        show();
}

void obj_popup_over_bowled::show()
{
    fade_in();
    tTitle = grow_text({XC, 711}, "over bowled", 140, 0.5s, TITLE_YELLOW);
    name_next_bowler();
    queue_sound_after(world(), world().random().pick({SND_VO_OVER_END_1, SND_VO_OVER_END_2, SND_VO_OVER_END_3}),
                      rs_alarm(40));
    after(rs_alarm(45), [this] { catch_next_tap(*this, [this] { close(); }); });
}

void obj_popup_over_bowled::name_next_bowler()
{
    const std::optional<Bowler> bowler = next_bowler(world());
    // Both handles then stay empty, which ask_for_tap tests for.
    if (!bowler)
        return;
    const auto width_of = [this](std::string_view text) {
        return world().canvas().text_size(text, fnt_display, scr_rararerov_font_size(LINE_POINTS)).width;
    };
    const std::string name = fmt::format("next bowler: {} ", bowler->name);
    const std::string_view type = scr_bowler_type_const_to_text(bowler->type);
    const double name_width = width_of(name);
    const double type_width = width_of(type) + 2 * TYPE_MARGIN;
    // Each text is shifted by half the other's width, so the pair is centred as one. A name 400
    // wide and a type of 200 with margins have their middles at XC - 100 and XC + 200, and
    // together span XC - 300 to XC + 300.
    tNextName = grow_text({XC - type_width / 2, LINE_Y}, name, LINE_POINTS, 1s);
    tType = grow_text({XC + name_width / 2, LINE_Y}, type, LINE_POINTS, 1s, scr_bowler_get_type_colour(bowler->type));
}

void obj_popup_over_bowled::ask_for_tap()
{
    for (const Handle<obj_tweener>& text : {tNextName, tType})
        if (text)
            tween_dissolve(*text, 0.1s, 0.1s);
    // The prompt takes the bowler's line, hence the fade above.
    tTap = grow_text({XC, LINE_Y}, "tap anywhere for next over", LINE_POINTS, 0.5s);
}

void obj_popup_over_bowled::close()
{
    shrink(tTitle, Ease::out_cubic);
    for (const Handle<obj_tweener>& text : {tNextName, tType, tTap})
        shrink(text, Ease::out_cubic, 0.1s);
    fade_away();
}

} // namespace kiv
