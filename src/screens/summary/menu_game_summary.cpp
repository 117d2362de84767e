/*
 * Closes an innings: settles its result, updates the save and shows the score card, level bar and
 * rewards. on_create runs its steps in a fixed order, since later ones read fields that earlier
 * ones set: is20OB feeds judge, completed feeds the dismissal line, seriesComplete feeds the
 * achievements. Timers and on_draw then play out the stored results. With rewards, popups open one
 * after another through show_rewards and continue_chain, and the buttons follow the last; without
 * them a timer brings the buttons, and after a missed challenge a free card offer may come first.
 */
#include "screens/summary/menu_game_summary.h"

#include "career/bowlers/bowlers.h"
#include "career/innings.h"
#include "career/progression/experience.h"
#include "career/series/series.h"
#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/text/cached_text.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "screens/summary/reward_popups.h"
#include "screens/summary/summary_status.h"
#include "services/achievements/achievements.h"
#include "services/achievements/leaderboards.h"
#include "services/ads/ctr_ads.h"
#include "services/analytics/career_events.h"

#include <cmath>

namespace kiv {
namespace {

constexpr double DISMISSAL_Y = 524;
constexpr double DISMISSAL_POINTS = 54;
constexpr double RUNS_Y = 690;
constexpr double RUNS_POINTS = 250;
// Matched by index with ROW_DELAYS and the rows of show_score_card, so a further row needs an
// entry in each.
constexpr std::array ROW_Y{1175.0, 1257.0, 1339.0, 1419.0};
constexpr double ROW_POINTS = 48;
constexpr double LABEL_X = 420;
constexpr double VALUE_X = 1120;
constexpr std::array<Seconds, 4> ROW_DELAYS{1s, 1.25s, 1.5s, 1.75s};

constexpr Sprite BAR_OUTLINE = "spr_summary_levelbar_outline";
constexpr Sprite BAR_FILL = "spr_summary_levelbar_fill";
constexpr Point BAR_OUTLINE_AT{421, 1514};
constexpr Point BAR_FILL_AT{434, 1528};
constexpr double LEVEL_Y = 1567;
constexpr double LEVEL_POINTS = 48;
constexpr double RUNS_NEEDED_Y = 1650;
constexpr double RUNS_NEEDED_POINTS = 36;

constexpr double BUTTON_ROW_Y = 2040;
constexpr double NEXT_X = 651;
constexpr double SHARE_X = 1029;

/// The experience bar's counts are raw frames, whatever the room's speed.
constexpr Frames BAR_WAIT = 60_frames;

/// What the level left first gives; later levels of the same innings give a random card each.
struct LevelReward {
    // The lowest stored level that the row covers, up to the row above it: the row of 18 serves
    // levels 18 to 29.
    int from_level;
    int random_cards;
    std::optional<SpecialKind> card{};
};
// Must stay in falling order of from_level, as add_level_rewards takes the first row that
// levelBefore reaches. Leaving level 5 gives no card of its own.
constexpr LevelReward LEVEL_REWARDS[] = {
    {30, 3},
    {18, 2},
    {8, 1},
    {7, 0, SPECIAL_OVERTHROWS},
    {6, 0, SPECIAL_BIG_SLOG},
    {5, 0},
    {4, 0, SPECIAL_SUPER_DRINKS},
    {3, 0, SPECIAL_POWER_PLAY},
    {2, 0, SPECIAL_DRINKS_BREAK},
    {1, 0, SPECIAL_REVEAL},
};

bool is_bash(std::optional<ChallengeType> type)
{
    return is_career_bash(type) || type == CHAL_BASH_20;
}

enum class Kind { retired, not_out, run_out, bowled, lbw, caught_and_bowled, caught, stumped };

// Every method but run out and caught falls to the default, where the wording is drawn at random
// and stumped is possible just for a spinner. Among catches, the doubled entry fills two places of
// three.
Kind draw_kind(World& world, Dismissal method)
{
    const auto pick = [&](std::initializer_list<Kind> kinds) {
        return kinds.begin()[world.random().between(0, static_cast<int>(kinds.size()) - 1)];
    };
    switch (method) {
    case DISMISSAL_RUN_OUT: return Kind::run_out;
    case DISMISSAL_CAUGHT: return pick({Kind::caught, Kind::caught, Kind::caught_and_bowled});
    default:
        // A missed challenge whose batsman was not out is shown bowled too.
        if (scr_get_current_bowler_type(world) == BowlerType::bowler_spinner)
            return pick({Kind::bowled, Kind::lbw, Kind::stumped});
        return pick({Kind::bowled, Kind::lbw});
    }
}

struct Part {
    std::string text;
    Color color;
};

// Gives one, two or four parts, and write_dismissal_line picks its gaps by that count. The fielder
// is drawn anew on each call, so the result has to be kept between measuring and placing.
std::vector<Part> dismissal_parts(World& world, Kind kind)
{
    const std::string bowler{scr_get_current_bowler_name(world)};
    switch (kind) {
    case Kind::retired: return {{"retired hurt", WHITE}};
    case Kind::not_out: return {{"not out", WHITE}};
    case Kind::run_out: return {{"run out!", WHITE}};
    case Kind::bowled: return {{"b ", YELLOW}, {bowler, WHITE}};
    case Kind::lbw: return {{"lbw ", YELLOW}, {bowler, WHITE}};
    case Kind::caught_and_bowled: return {{"c & b", YELLOW}, {bowler, WHITE}};
    case Kind::caught:
        return {{"c ", YELLOW},
                {std::string{scr_get_random_fielder(world)} + "  ", WHITE},
                {"b ", YELLOW},
                {bowler, WHITE}};
    case Kind::stumped:
        return {{"st ", YELLOW},
                {std::string{scr_get_random_fielder(world)} + "  ", WHITE},
                {"b ", YELLOW},
                {bowler, WHITE}};
    }
    return {};
}

text_static& label(World& world, double x, double y, std::string_view text, double points, HAlign halign,
                   Color color = WHITE)
{
    text_static& made = scr_text_create_ext<text_static>(world, x, y, fnt_display, points, halign, VAlign::middle);
    made.myText = casify(text);
    made.color = color;
    made.update();
    return made;
}

void add_not_out(SaveStore& save)
{
    mat_dataset_inc(save, SECTION_PROFILE, PROFILE_NOT_OUTS, 1);
}

} // namespace

void menu_game_summary::on_create()
{
    par_menu::on_create();
    SaveStore& save = save_store(world());
    // Everything that this innings changes reaches the file together, or not at all.
    const SaveBatch one_write{save};
    const Innings& played = innings(world());
    const int runs = played.runs;
    is20OB = current_innings(world()).is20OB;

    if (ctr_ads* ads = world().first<ctr_ads>())
        ads->allow_video();
    videoAlreadyShown = false;

    judge();
    send_challenge_end(world(), completed);
    // The cast keeps the fraction: 7 runs off 6 balls give 116.67, where whole numbers would give
    // 100. With no ball faced the rate is 0, which avoids a division by zero.
    strikeRate = played.ballsFaced > 0 ? static_cast<double>(runs) / played.ballsFaced * 100 : 0;
    // The line names the bowlers of the innings that was played, so it is written before a series advance deals the
    // next opponent.
    write_dismissal_line();
    advance_series();
    record_achievements(runs);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_LAST_RUNS, runs);
    show_score_card();
    gain_experience(runs);
    // With rewards no button timer is armed here; continue_chain brings the buttons once the last
    // popup has closed.
    if (!rewardList.empty() || showNewModePopup)
        rewards_timer_.arm(4s);
    levelText = levelBefore;

    world().create<obj_summary_status>(0, 0, careerComplete, seriesComplete, completed, challenge.type);
    if (rewardList.empty() && !showNewModePopup) {
        // The offer comes half a second ahead of the buttons. Each has its own timer, so the
        // buttons do not wait for the offer to close.
        if (!completed && free_card_video_available(world())) {
            offer_timer_.arm(3s);
            buttons_timer_.arm(3.5s);
        } else {
            buttons_timer_.arm(3s);
        }
    }
    post_leaderboards(world());
    if (!completed)
        mat_sound_play(world(), SND_SUMMARY_LOST);
    comment();
    save.release_innings_end();
    mat_dataset_rw_all(save);
    prepare_interstitial(world());
}

void menu_game_summary::judge()
{
    SaveStore& save = save_store(world());
    const int slot = current_innings(world()).challengeCurrent;
    const int runs = innings(world()).runs;
    challenge = current_challenge(world());
    // Any score above 0 wins a career bash and is stored as its result. The challenge is read
    // again afterwards, because the field is a copy that still holds the old status.
    if (is_career_bash(challenge.type) && runs > 0) {
        scr_challenge_set_status(save, slot, CHALLENGE_WON);
        scr_challenge_set_score(save, slot, runs);
        challenge = current_challenge(world());
    }
    completed = is20OB ? runs > 0 : challenge.status == CHALLENGE_WON;
}

void menu_game_summary::write_dismissal_line()
{
    SaveStore& save = save_store(world());
    const Innings& played = innings(world());
    const bool out = played.dismissal_method != DISMISSAL_NOT_OUT;
    // True for a missed challenge, and for a completed bash whose batsman was out or made no runs.
    // Any other completed innings reads not out, or retired hurt, even if a wicket fell: a target
    // reached by a batsman then bowled counts as a not out in the profile.
    const bool shows_dismissal = !completed || (is_bash(challenge.type) && (out || played.runs == 0));

    Kind kind = Kind::not_out;
    if (!shows_dismissal) {
        add_not_out(save);
        kind = played.playerRetired ? Kind::retired : Kind::not_out;
    } else if (played.playerRetired) {
        kind = Kind::retired;
    } else if (!out && (challenge.type == CHAL_BALLS || challenge.type == CHAL_TARGET_TIMED)) {
        // In these two types a missed challenge with the batsman still in stays not out and counts
        // as such. The retired branch above adds nothing to that count.
        add_not_out(save);
    } else {
        kind = draw_kind(world(), played.dismissal_method);
    }

    const std::vector<Part> parts = dismissal_parts(world(), kind);
    std::vector<double> widths;
    for (const Part& part : parts)
        widths.push_back(world()
                             .canvas()
                             .text_size(casify(part.text), fnt_display, scr_rararerov_font_size(DISMISSAL_POINTS))
                             .width);
    // Two parts stand 40 apart; of four, the second follows the first after 20, the third after 40 more.
    const std::vector<double> gaps = parts.size() == 4 ? std::vector<double>{20, 40, 0} : std::vector<double>{40};
    // The full width is needed first, to centre the line. Parts of 50, 200, 50 and 180 with gaps
    // of 20, 40 and 0 make 540, so the first starts 270 left of XC.
    double width = 0;
    for (std::size_t each = 0; each < parts.size(); ++each)
        width += widths[each] + (each + 1 < parts.size() ? gaps[each] : 0);
    double left = XC - width / 2;
    for (std::size_t each = 0; each < parts.size(); ++each) {
        const bool alone = parts.size() == 1;
        text_static& text = label(world(), alone ? XC : left, DISMISSAL_Y, parts[each].text, DISMISSAL_POINTS,
                                  alone ? HAlign::centre : HAlign::left, parts[each].color);
        tween_dissolve_in(text, 0.2s, 0.25s);
        left += widths[each] + (each + 1 < parts.size() ? gaps[each] : 0);
    }
}

void menu_game_summary::advance_series()
{
    if (is20OB || !scr_series_is_complete(world()))
        return;
    seriesComplete = true;
    // The career check follows the advance, so it judges the save as the advance left it.
    scr_inc_series(world());
    careerComplete = scr_innings_check_complete(save_store(world()));
}

void menu_game_summary::record_achievements(int runs)
{
    World& game = world();
    const SaveStore& save = save_store(game);
    for (const Achievement each : {ach_1000_career_runs, ach_5000_career_runs, ach_10000_career_runs,
                                   ach_15000_career_runs, ach_20000_career_runs})
        mat_achievement_increment(game, each, runs);
    // The limits stack: 120 runs count once here and once toward each of the three hundreds
    // achievements.
    if (runs >= 50)
        mat_achievement_increment(game, ach_50_50s, 1);
    if (runs >= 100)
        for (const Achievement each : {ach_5_100s, ach_10_100s, ach_25_100s})
            mat_achievement_increment(game, each, 1);
    if (mat_dataset_get_int(save, SECTION_PROFILE, PROFILE_MATCHES) == 1) {
        if (runs >= 50)
            mat_achievement_unlock(game, ach_50_first_game);
        if (runs >= 100)
            mat_achievement_unlock(game, ach_100_first_game);
    }
    if (runs == 0)
        mat_achievement_unlock(game, ach_out_zero_runs);
    // Goes by the recorded dismissal, not by the line shown: 95 not out unlocks nothing, even
    // where the card words it as bowled.
    if (innings(game).dismissal_method != DISMISSAL_NOT_OUT && runs >= 90 && runs <= 99)
        mat_achievement_unlock(game, ach_nervous_nineties);
    if (!seriesComplete)
        return;
    mat_achievement_unlock(game, ach_complete_first_series);
    // Read after advance_series has moved the series on. One number can pass several limits: 20
    // unlocks the achievements for both 10 and 20.
    const int series = series_number(save);
    for (const auto& [reached, achievement] :
         {std::pair{10, ach_reach_series_10}, {20, ach_reach_series_20}, {30, ach_reach_series_30}})
        if (series >= reached)
            mat_achievement_unlock(game, achievement);
    if (series > maxSeries)
        mat_achievement_unlock(game, ach_complete_a_career);
}

void menu_game_summary::show_score_card()
{
    const Innings& played = innings(world());
    text_static& runs = label(world(), XC, RUNS_Y, std::to_string(played.runs), RUNS_POINTS, HAlign::centre, YELLOW);
    tween_dissolve_in(runs, 0.2s, 0.5s);

    // The strike rate is rounded to two decimals: 116.6667 is scaled to 11667 and back to 116.67.
    const std::array<std::pair<std::string_view, std::string>, 4> rows{{
        {"balls faced", std::to_string(played.ballsFaced)},
        {"strike rate", number_text(std::round(strikeRate * 100) / 100)},
        {"sixes hit", std::to_string(played.sixesThisGame)},
        {"fours hit", std::to_string(played.foursThisGame)},
    }};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& [x, text, halign] :
             {std::tuple{LABEL_X, casify(rows[row].first), HAlign::left}, {VALUE_X, rows[row].second, HAlign::right}}) {
            obj_tweener& element = create_text_element(*this, x, ROW_Y[row], text, ROW_POINTS);
            element.txt_halign = halign;
            tween_pop_in_to_scale(element, scr_rararerov_font_size(ROW_POINTS), 0.2s, ROW_DELAYS[row]);
        }
    }
}

void menu_game_summary::gain_experience(int runs)
{
    SaveStore& save = save_store(world());
    // The old values are taken before scr_inc_xp changes the save, because the bar replays the
    // gain from them. The need of the old level is also kept, as the bar fills up to it first.
    levelBefore = scr_get_player_level(save);
    xpBefore = scr_get_player_xp(save);
    const int needed_before = scr_get_xp_needed(levelBefore);
    scr_inc_xp(save, runs);
    const bool levelled_up = scr_check_level_up(save);
    levelAfter = scr_get_player_level(save);
    xpAfter = scr_get_player_xp(save);
    custom = xpBefore;
    if (!levelled_up) {
        animate(custom, xpBefore, xpAfter, 120_frames, Ease::in_out_cubic, BAR_WAIT);
        return;
    }
    // The bar waits 60 frames and fills for 60, so it is full at frame 120. Then it restarts from
    // 0 and climbs to xpAfter, while the level text changes. It fills once, however many levels
    // were gained.
    animate(custom, xpBefore, needed_before, 60_frames, Ease::in_cubic, BAR_WAIT);
    send_level_up(world());
    after(120_frames, [this] { animate(custom, 0, xpAfter, 60_frames, Ease::out_cubic); });
    level_text_timer_.arm(120_frames);
    add_level_rewards();
    // The cards are granted now, within the save batch; the popups merely show them later, so the
    // grant does not depend on their being opened.
    for (const SpecialKind card : rewardList)
        scr_inc_special_card(world(), card);
}

void menu_game_summary::add_level_rewards()
{
    Random& random = world().random();
    // The first level gained draws on the table and each further one adds a random card. From 20
    // to 22 that is one, plus two from the row of 18: three in all. From 3 to 5 it is a power play
    // and one random card, and the row of 4 goes unused.
    int random_cards = levelAfter - levelBefore - 1;
    for (const LevelReward& reward : LEVEL_REWARDS) {
        if (levelBefore < reward.from_level)
            continue;
        if (reward.card)
            rewardList.push_back(*reward.card);
        random_cards += reward.random_cards;
        showNewModePopup = reward.from_level == MODE_CHOICE_LEVEL;
        break;
    }
    for (int each = 0; each < random_cards; ++each)
        rewardList.push_back(scr_special_get_random_const(random));
}

void menu_game_summary::comment()
{
    const int runs = innings(world()).runs;
    std::optional<Sound> line;
    // A score under 15 gets this line even when the challenge was won. A missed challenge with 15
    // to 25 runs stays silent, and a win with exactly 100 still takes the plain line.
    if (runs < 15)
        line = SND_VO_SUMMARY_LOW_SCORE;
    else if (completed)
        line = runs > 100 ? SND_VO_SUMMARY_WON_BIG : SND_VO_SUMMARY_WON;
    else if (runs > 25)
        line = SND_VO_SUMMARY_LOST_WELL;
    if (line)
        queue_sound_after(world(), *line, 30_frames);
}

void menu_game_summary::show_rewards()
{
    // The mode popup goes first, and its on_end calls continue_chain, which opens the first card.
    // The flag keeps it from opening twice.
    if (showNewModePopup && !didShowNewModePopup) {
        didShowNewModePopup = true;
        world().create<obj_new_mode_popup>(0, 0);
        return;
    }
    if (!rewardList.empty())
        world().create<obj_card_reward_popup>(0, 0);
}

void menu_game_summary::continue_chain()
{
    // Each card popup takes one card off the front of the list as it is created, so the list
    // shrinks with every round and the chain ends at the buttons.
    if (!rewardList.empty())
        world().create<obj_card_reward_popup>(0, 0);
    else
        buttons_after(rs_alarm(15));
}

void menu_game_summary::create_buttons()
{
    // A finished career leads on to its rating alone, so next and share are not made.
    if (careerComplete) {
        mat_menu_button_create<btn_summary_show_rating>(XC, BUTTON_ROW_Y);
        return;
    }
    mat_menu_button_create<btn_summary_next>(NEXT_X, BUTTON_ROW_Y);
    mat_menu_button_create<btn_summary_share>(SHARE_X, BUTTON_ROW_Y);
}

void menu_game_summary::create_offer()
{
    world().create<obj_card_video_reward_popup>(0, 0);
}

void menu_game_summary::on_destroy()
{
    rewardList.clear();
}

void menu_game_summary::on_draw(Canvas& canvas)
{
    // Follows levelText, so the bar is measured against the old level until the text changes.
    const double needed = scr_get_xp_needed(levelText);
    canvas.draw_sprite(BAR_OUTLINE, BAR_OUTLINE_AT.x, BAR_OUTLINE_AT.y, {.color = YELLOW});
    const Size fill = canvas.sprite_size(BAR_FILL);
    const double filled = std::clamp(custom / needed, 0.0, 1.0);
    if (filled > 0)
        canvas.draw_sprite_part(BAR_FILL, {0, 0, fill.width * filled, fill.height}, BAR_FILL_AT.x, BAR_FILL_AT.y,
                                {.color = YELLOW});
    // The shown level is one below the stored one: a stored 1 reads as level 0.
    canvas.draw_text(XC, LEVEL_Y, casify("level " + std::to_string(levelText - 1)),
                     {.scale = scr_rararerov_font_size(LEVEL_POINTS), .color = BLACK});
    // While the bar moves, custom holds fractions: with 100 needed and 40.5 reached, the text says
    // 59.
    const int still_needed = static_cast<int>(std::floor(needed - custom));
    canvas.draw_text(XC, RUNS_NEEDED_Y, casify(std::to_string(still_needed) + " more runs for free gift!"),
                     {.scale = scr_rararerov_font_size(RUNS_NEEDED_POINTS), .color = YELLOW});
}

void open_game_summary(World& world)
{
    // A second summary would run the bookkeeping of on_create again and count the same runs twice.
    if (!world.exists<menu_game_summary>())
        world.create<menu_game_summary>(0, 0);
}

menu_game_summary* game_summary(World& world)
{
    return world.first<menu_game_summary>();
}

} // namespace kiv
