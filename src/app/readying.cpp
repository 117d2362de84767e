#include "app/readying.h"

#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "career/teams/teams.h"
#include "framework/save/save_store.h"
#include "match/flow/ctr_game.h"

#include <fmt/format.h>

#include <set>

namespace kiv {
namespace {

// Names that begin so. A family drawn for one team at a time is not here, but picked for the teams in play.
constexpr std::string_view MENU[] = {"bg_menu", "spr_btn_back", "spr_logo", "spr_tap_to_begin"};
constexpr std::string_view START[] = {"bg_start", "spr_start_characters", "spr_logo", "spr_tap_to_begin",
                                      "spr_btn_start_"};
constexpr std::string_view SPLASH[] = {"bg_splash", "spr_splash_logo"};
constexpr std::string_view PROFILE_CREATE[] = {"spr_btn_create_char", "spr_create_char_"};
constexpr std::string_view CHARACTERS[] = {"spr_profiles_header", "spr_level_bar_outline", "spr_profile_icon_",
                                           "spr_profile_layer_white"};
constexpr std::string_view OPTIONS[] = {"spr_btn_options_", "spr_options_dot_"};
constexpr std::string_view GAME_MODE[] = {"spr_choose_game_mode", "spr_mode_icon_", "spr_mode_panel",
                                          "spr_btn_start_game"};
constexpr std::string_view PREGAME[] = {"spr_series_banner", "spr_btn_start_innings"};
constexpr std::string_view SUMMARY[] = {"spr_summary_", "spr_profile_layer_white", "spr_btn_yellow_sm"};
constexpr std::string_view STORE[] = {"bg_store", "spr_pack_", "spr_iap_", "spr_btn_iap_", "spr_btn_close"};
// The match's popups, before the rest of its pictures, which it draws from its first frame on.
constexpr std::string_view MATCH[] = {"spr_mission_reminder_",
                                      "spr_pregame_selected_",
                                      "spr_btn_help",
                                      "spr_btn_pause",
                                      "spr_hud_",
                                      "spr_howzat_head_",
                                      "spr_howzat_arm_",
                                      "SPR_RUNOUT_",
                                      "spr_runout_",
                                      "spr_summary_",
                                      "spr_fifty_layer_white",
                                      "spr_profile_layer_white",
                                      "spr_card_",
                                      "spr_ball",
                                      "spr_particle_",
                                      "SPR_DRS_",
                                      "spr_drs_",
                                      "spr_btn_close_circle",
                                      "spr_btn_yellow_sm"};
// Cards of one team or another are picked for the teams in play.
constexpr std::string_view ONE_TEAMS[] = {"spr_card_back_", "spr_card_flag_"};
// Pictures that are drawn larger than their size from their first showing on, and how much larger.
constexpr std::pair<std::string_view, double> SHOWN_LARGER[] = {{"SPR_RUNOUT_BACKGROUND", 2}};

class List {
public:
    explicit List(const Catalogue& catalogue) : catalogue_{catalogue} {}

    void add(const Sprite& sprite)
    {
        if (const Picture* picture = catalogue_.find(sprite))
            add(*picture);
    }

    template <std::size_t N>
    void add_families(const std::string_view (&prefixes)[N])
    {
        for (const std::string_view prefix : prefixes)
            add_family(prefix);
    }

    void add_family(std::string_view prefix)
    {
        std::vector<const Picture*> family;
        for (const auto& [hash, picture] : catalogue_.pictures()) {
            const std::string_view name = picture.sprite.name();
            if (name.starts_with(prefix) &&
                std::ranges::none_of(ONE_TEAMS, [&](std::string_view one) { return name.starts_with(one); }))
                family.push_back(&picture);
        }
        std::ranges::sort(family, {}, [](const Picture* each) { return each->sprite.name(); });
        for (const Picture* picture : family)
            add(*picture);
    }

    std::vector<Readied> take() { return std::move(pictures_); }

private:
    void add(const Picture& picture)
    {
        if (!added_.insert(&picture).second)
            return;
        // A figure is drawn in its pieces.
        if (picture.rig)
            for (const Picture* piece : picture.costume)
                add(*piece);
        else
            pictures_.push_back({&picture, scale_of(picture)});
    }

    static double scale_of(const Picture& picture)
    {
        const auto larger =
            std::ranges::find(SHOWN_LARGER, picture.sprite.name(), [](auto& each) { return each.first; });
        return larger == std::end(SHOWN_LARGER) ? 1 : larger->second;
    }

    const Catalogue& catalogue_;
    std::set<const Picture*> added_;
    std::vector<Readied> pictures_;
};

/// The character as the profile shows him.
void add_profile(World& world, List& list)
{
    const std::optional<Team> player = scr_get_player_team(save_store(world));
    list.add(Sprite::named(fmt::format("spr_profile_layer_{}", scr_player_anim_get_team_prefix(player))));
    if (!player)
        return;
    const int skin = scr_get_player_skin(save_store(world));
    for (const Sprite& part : {profile_pose(*player, skin).top, profile_pose(*player, skin).full_legs,
                               profile_pose(*player, skin).transparent_legs})
        list.add(part);
}

/// The card backs of the series' opponents, on the screen before a match.
void add_series(World& world, List& list)
{
    for (int slot = 1; slot <= SERIES_SLOTS; ++slot)
        list.add(scr_team_get_card_back(scr_challenge_get(save_store(world), slot).team));
}

void add_match(World& world, List& list)
{
    const std::optional<Team> opponent = current_innings(world).team;
    const std::optional<Team> player = scr_get_player_team(save_store(world));
    // The ground, drawn once and kept, is drawn again when the table's surface is lost.
    if (const par_match_controller* game = world.first<par_match_controller>())
        for (const Sprite& ground : game->ground())
            list.add(ground);
    // An appeal's bowler, drawn for the opponent, and the fifty's figure's layer in the player's colours are as soon
    // needed as the popups and slow to read: named behind them, they wait for room in a full cache and are read on the
    // frame that shows them.
    list.add(scr_team_get_pose_howzat(opponent));
    list.add(Sprite::named(fmt::format("spr_fifty_layer_{}", scr_player_anim_get_team_prefix(player))));
    list.add_families(MATCH);
    // The batsman's every pose, in the player's colours.
    list.add_family(fmt::format("spr_batsman_{}_", scr_player_anim_get_team_prefix(player)));
    for (const std::optional<Team> side : {player, opponent}) {
        list.add(scr_team_get_card_back(side));
        list.add(scr_team_get_card_back_flag(side));
    }
    list.add(scr_team_get_pose_50(save_store(world)));
    list.add(scr_team_get_pose_runout(save_store(world)));
    add_profile(world, list);
}

/// The summary, and the first frames of the screens after it, which it shows for some seconds before the player can
/// leave it.
void add_after_innings(World& world, List& list)
{
    list.add_families(SUMMARY);
    add_profile(world, list);
    list.add_families(MENU);
    list.add_families(PREGAME);
    list.add_families(GAME_MODE);
}

void add_ready(World& world, Room room, List& list)
{
    switch (room) {
    case rm_init: list.add_families(SPLASH); break;
    case rm_splash:
        list.add_families(SPLASH);
        list.add_families(START);
        list.add_families(MENU);
        list.add_families(PROFILE_CREATE);
        break;
    case rm_startscreen:
        list.add_families(START);
        list.add_families(MENU);
        list.add_families(PREGAME);
        add_series(world, list);
        list.add_families(GAME_MODE);
        list.add_families(OPTIONS);
        list.add_families(CHARACTERS);
        add_profile(world, list);
        list.add_families(PROFILE_CREATE);
        break;
    case rm_profile_create:
        list.add_families(PROFILE_CREATE);
        list.add_families(MENU);
        list.add_families(PREGAME);
        list.add_families(START);
        break;
    case rm_characters:
        list.add_families(CHARACTERS);
        add_profile(world, list);
        list.add_families(MENU);
        list.add_families(START);
        break;
    case rm_options:
        list.add_families(OPTIONS);
        list.add_families(MENU);
        list.add_families(START);
        break;
    case rm_game_mode:
        list.add_families(GAME_MODE);
        list.add_families(STORE);
        list.add_families(MENU);
        list.add_families(PREGAME);
        list.add_families(START);
        break;
    case rm_pregame:
    case rm_ad_transition:
        list.add_families(PREGAME);
        list.add_families(STORE);
        add_series(world, list);
        list.add_families(MENU);
        list.add_families(GAME_MODE);
        list.add_families(START);
        break;
    case rm_main:
    case rm_20_OB:
        // The 20 Rura Reda's introduction opens with the room.
        if (room == rm_20_OB)
            list.add(Sprite{"spr_onboarding_20OB"});
        add_match(world, list);
        break;
    }
}

/// What the room's first frame shows of what its list lacks.
void add_first(World& world, Room room, List& list)
{
    switch (room) {
    case rm_main:
    case rm_20_OB:
        for (const Sprite& sky : skies())
            list.add(sky);
        if (room == rm_main) {
            list.add(pitch_for(current_innings(world).team));
            list.add(teamBackground(current_innings(world).team));
        } else {
            // The opponent is drawn as the room starts.
            const std::optional<Team> player = scr_get_player_team(save_store(world));
            for (int team = 0; team < TEAM_COUNT; ++team)
                if (static_cast<Team>(team) != player) {
                    list.add(pitch_for(static_cast<Team>(team)));
                    list.add(teamBackground(static_cast<Team>(team)));
                }
        }
        list.add(Sprite{"bg_stumps"});
        list.add(Sprite{"bg_special_card_holders"});
        break;
    case rm_startscreen: list.add_families(START); break;
    case rm_splash: list.add_families(SPLASH); break;
    default: list.add_families(MENU);
    }
}

} // namespace

std::vector<Readied> pictures_to_ready(World& world, Room room)
{
    List list{world.platform().catalogue};
    add_ready(world, room, list);
    return list.take();
}

std::vector<Readied> pictures_after_innings(World& world)
{
    List list{world.platform().catalogue};
    add_after_innings(world, list);
    return list.take();
}

std::vector<Readied> pictures_first_shown(World& world, Room room)
{
    List list{world.platform().catalogue};
    add_first(world, room, list);
    return list.take();
}

} // namespace kiv
