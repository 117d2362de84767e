/*
 * Creates the two right-hand tabs for the current challenge and keeps their values up to date. A
 * table pairs each listed challenge type with two tab kinds, and a kind supplies the title and a
 * function that writes the value. At each end step a tab compares a small tally of the innings
 * with the last one, and only a difference makes it write the value again and, if that has changed
 * too, rebuild its line.
 */
#include "match/hud/challenge_tabs.h"

#include "framework/util/log.h"
#include "framework/util/strings.h"
#include "match/hud/figures.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr Color TITLE_YELLOW{248, 223, 0};
constexpr double NO_BALL_POINTS = 32;

std::string the_target(const Innings&, const Challenge& challenge)
{
    return number_text(challenge.target);
}

// Shows the score that wins, which can differ from the target itself: a score of 120 that has to
// be beaten shows as 121.
std::string winning_score(const Innings&, const Challenge& challenge)
{
    return number_text(runs_to_win(challenge));
}

std::string runs_to_go(const Innings& innings, const Challenge& challenge)
{
    // The winning hit can overshoot, so the result stops at 0. With 121 needed, 118 runs leave 3
    // and 124 leave 0.
    return number_text(std::max(0, runs_to_win(challenge) - innings.runs));
}

/// The sum of those counters, out of the target.
template <int Innings::*... Counters>
std::string progress(const Innings& innings, const Challenge& challenge)
{
    // The fold adds up the counters named in the template. For boundaries, 7 fours and 2 sixes
    // against a target of 12 read "9 / 12".
    return number_text(((innings.*Counters) + ...)) + " / " + number_text(challenge.target);
}

std::string time_left(const Innings& innings, const Challenge&)
{
    return scr_seconds_to_time_string(innings.challengeSeconds);
}

std::string this_over(const Innings& innings, const Challenge&)
{
    return balls_of_over(innings);
}

std::string run_rate(const Innings& innings, const Challenge& challenge)
{
    return number_text(shown_run_rate(innings, challenge));
}

std::string nothing(const Innings&, const Challenge&)
{
    return {};
}

constexpr TabKind TARGET{"obj_slideout_target", "target ", winning_score};
constexpr TabKind RUNS_TO_GO{"obj_slideout_runs_to_go", "runs to go ", runs_to_go};
constexpr TabKind AVERAGE{"obj_slideout_average", "batting avg ", the_target};
constexpr TabKind BEST_SCORE{"obj_slideout_best_score", "best score ", the_target};
constexpr TabKind OVER_TARGET{"obj_slideout_over_target", "over target ", the_target};
constexpr TabKind SIXES{"obj_slideout_sixes", "sixes ", progress<&Innings::sixesThisGame>};
constexpr TabKind FOURS{"obj_slideout_fours", "fours ", progress<&Innings::foursThisGame>};
constexpr TabKind BOUNDARIES{"obj_slideout_boundaries", "boundaries ",
                             progress<&Innings::foursThisGame, &Innings::sixesThisGame>};
constexpr TabKind NO_HOWZATS{"obj_slideout_no_howzats", "no howzats", nothing};
constexpr TabKind TIME_LEFT{"obj_slideout_time_left", "time left ", time_left};
// The last argument makes the tab build its words from the over's labels. The string from
// this_over then serves only to detect a change.
constexpr TabKind THIS_OVER{"obj_slideout_this_over", "over ", this_over, true};
constexpr TabKind RPO{"obj_slideout_rpo", "rpo ", run_rate};
// Sixes in one over, which only random series deal, has no tabs of its own: it words the general tab twice, to
// follow the over's balls and its sixes against the target.
constexpr TabKind OVER_OF_SIXES{"obj_slideout_template", "over ", this_over, true};
constexpr TabKind SIXES_IN_OVER{"obj_slideout_template", "sixes ", progress<&Innings::sixesThisOver>};

// The kinds are held by reference, so a tab's kind can be recognised by its address, as on_create
// does.
struct TabPair {
    ChallengeType type;
    const TabKind& first;
    const TabKind& second;
};

// The first kind goes in the upper row and the second in the lower. A challenge type without an
// entry gets no tabs.
constexpr TabPair TAB_PAIRS[] = {
    {CHAL_TARGET, TARGET, RUNS_TO_GO},
    {CHAL_SIXES, THIS_OVER, SIXES},
    {CHAL_FOURS, THIS_OVER, FOURS},
    {CHAL_50, RUNS_TO_GO, TARGET},
    {CHAL_100, RUNS_TO_GO, TARGET},
    {CHAL_AVG, AVERAGE, RUNS_TO_GO},
    {CHAL_HIGHSCORE, BEST_SCORE, RUNS_TO_GO},
    {CHAL_BOUNDRIES, THIS_OVER, BOUNDARIES},
    {CHAL_BALLS, TARGET, RUNS_TO_GO},
    {CHAL_RUNS_IN_OVER, THIS_OVER, OVER_TARGET},
    {CHAL_RUNS_WITHOUT_HOWZAT, TARGET, NO_HOWZATS},
    {CHAL_SIXES_IN_SAME_OVER, OVER_OF_SIXES, SIXES_IN_OVER},
    {CHAL_PREVIOUS_INNINGS, RUNS_TO_GO, TARGET},
    {CHAL_TARGET_TIMED, TARGET, TIME_LEFT},
    {CHAL_BASH_5, THIS_OVER, RPO},
    {CHAL_BASH_10, THIS_OVER, RPO},
    {CHAL_BASH_15, THIS_OVER, RPO},
    {CHAL_BASH_20, THIS_OVER, RPO},
};

} // namespace

// The kind is kept by reference and must outlive the tab, which the constants above do. The
// challenge is a copy, so the tab keeps the one it was created with.
par_slideout::par_slideout(const TabKind& kind, const Challenge& challenge)
    : par_tab{Edge::right}, kind_{kind}, challenge_{challenge}
{
}

void par_slideout::on_create()
{
    // Kinds are compared by address because a name need not be unique: two of them share the
    // template's name.
    if (&kind_ == &TIME_LEFT) {
        back_opacity = 0.3;
        text_y = 30;
    }
    // The target tab opens with its title alone. While this timer runs, on_end_step leaves the
    // value blank.
    if (&kind_ == &TARGET)
        blank_.arm(rs_alarm(20));
    show(blank_.armed() ? "" : kind_.value(innings(world()), challenge_));
}

void par_slideout::on_end_step()
{
    const Innings& book = innings(world());
    // A value may depend only on what is listed here. A new kind that reads another field needs
    // that field added, or its tab would not follow it. The over's labels count by their number
    // alone, and the over itself tells apart two overs with equally many balls.
    const Tally tally{book.runs,
                      book.over,
                      book.bowls,
                      book.foursThisGame,
                      book.sixesThisGame,
                      book.challengeSeconds,
                      static_cast<int>(book.hitsThisOver.size())};
    // The tally is not stored during the blank, so it is still unset when the timer ends and the
    // first comparison then brings in the value.
    if (tally == tally_ || blank_.armed())
        return;
    tally_ = tally;
    show(kind_.value(book, challenge_));
}

void par_slideout::show(std::string value)
{
    // An unset valueNow differs even from an empty string, so the first call always builds the
    // line and the title appears without a value.
    if (value == valueNow)
        return;
    // This copy has to be made before the value is moved into the line below.
    valueNow = value;
    std::vector<Words> line = kind_.balls_of_over ? words_of_over() : std::vector<Words>{{std::move(value)}};
    line.insert(line.begin(), {casify(kind_.title), TITLE_YELLOW});
    set_line(std::move(line));
}

std::vector<par_tab::Words> par_slideout::words_of_over() const
{
    std::vector<Words> line;
    for (const std::string& label : innings(world()).hitsThisOver) {
        // A label "4NB" splits after one letter into "4" and a smaller "NB". Without "NB", find
        // returns npos, the minimum becomes the whole length and the second part is empty.
        const std::size_t letters = std::min(label.find("NB"), label.size());
        line.push_back({label.substr(0, letters)});
        line.push_back({.text = label.substr(letters), .points = NO_BALL_POINTS});
        line.push_back({" "});
    }
    return line;
}

void create_challenge_tabs(World& world)
{
    const Challenge challenge = current_challenge(world);
    const Anchors& view = anchors(world);
    for (const TabPair& pair : TAB_PAIRS) {
        if (pair.type == challenge.type) {
            world.create<par_slideout>(view.VX2, view.VY1 + FIRST_ROW, pair.first, challenge);
            world.create<par_slideout>(view.VX2, view.VY1 + SECOND_ROW + lower_rows_drop(world), pair.second,
                                       challenge);
            return;
        }
    }
    // Reached only when no pair matches. The match then goes on without these tabs.
    log(world, "ERROR Unknown challenge type!");
}

} // namespace kiv
