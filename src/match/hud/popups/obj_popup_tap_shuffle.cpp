/*
 * Fades in the band and the growing prompt once no goal reminder exists, and on closing fades both
 * out before destroying itself.
 */
#include "match/hud/popups/obj_popup_tap_shuffle.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/specials/obj_game_intro_popup.h"

namespace kiv {

void obj_popup_tap_shuffle::show_when_clear()
{
    if (world().exists<obj_goal_reminder>())
        return retry_.arm(rs_alarm(5));
    fade_in();
    tTap = grow_text({XC, 768}, "tap anywhere to shuffle cards", 54, 0.5s);
}

void obj_popup_tap_shuffle::close()
{
    constexpr Seconds FADE = 0.15s;
    // A retry still pending would otherwise bring the band back in during the fade.
    retry_.cancel();
    if (tTap) {
        tween_from(*tTap, tTap->image_xscale, tTap->image_xscale, tTap->image_xscale / 4, FADE, Ease::in_back);
        tween_dissolve(*tTap, FADE);
    }
    tween_from(*this, image_alpha, image_alpha, 0, FADE);
    world().destroy<obj_game_intro_popup>();
    after(rs_alarm(18), [this] { destroy(); });
}

} // namespace kiv
