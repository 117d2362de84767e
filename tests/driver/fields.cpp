#include "driver/fields.h"

#include "framework/ui/button.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/meters/obj_ui_meter.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/specials/card_panel.h"
#include "match/specials/obj_card_special.h"
#include "match/table/card.h"
#include "screens/pregame/challenge_tiles.h"
#include "screens/pregame/picker.h"
#include "screens/profile/btn_char_skin.h"
#include "screens/profile/flag_strip.h"
#include "screens/store/menu_iap_store.h"

namespace kiv {
namespace {

#define REPORT(member)                                                                                                 \
    if constexpr (requires { object->member; })                                                                        \
    entry[#member] = field(object->member)

template <class Object>
void report(Json& entry, const Instance& instance)
{
    const auto* object = dynamic_cast<const Object*>(&instance);
    if (!object)
        return;
    REPORT(faceValue);
    REPORT(special);
    REPORT(selected);
    REPORT(team);
    REPORT(skin);
    REPORT(challengeNumber);
    REPORT(pack);
    REPORT(tut);
    REPORT(bowlerType);
    REPORT(custom);
    REPORT(custom2);
}

#undef REPORT

/// Every class that has one of the fields, one to a line. A class stands for those derived from it too.
constexpr void (*REPORTERS[])(Json&, const Instance&){
    // The framework.
    report<par_button>,

    // The services.

    // The table and the innings.
    report<obj_card>,
    report<obj_ui_meter>,

    // Special cards and minigames.
    report<obj_card_minigame>,
    report<obj_tooltip_tutorial>,
    report<obj_card_special>,
    report<obj_tooltip>,
    report<obj_20OBgame_card_special_scroll>,

    // The HUD and the batsman.

    // The start, profile and characters screens.
    report<btn_char_skin>,
    report<obj_flag_scroll>,

    // The other screens.
    report<btn_challenge_card>,
    report<obj_challenge_already_complete>,
    report<obj_card_special_scroll>,
    report<btn_iap_buy_pack>,
};

} // namespace

void add_fields(Json& entry, const Instance& instance)
{
    for (const auto reporter : REPORTERS)
        reporter(entry, instance);
}

} // namespace kiv
