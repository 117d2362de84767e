/*
 * Works out figures from two sources: the score book of the innings in play, for run rate and
 * balls left, and the saved profile, for averages and bests. A finished innings passes from the
 * first to the second through add_innings_to_statistics. That function does not check whether the
 * innings was added before, so it must be called once for each.
 */
#include "career/progression/statistics.h"

namespace kiv {
namespace {

int balls_bowled(const Innings& innings)
{
    // The over in play counts by its balls alone: over 3 with 2 balls bowled is 14. Before the
    // first over this gives -6, which scr_get_run_rate has to catch.
    return (innings.over - 1) * BALLS_PER_OVER + innings.bowls;
}

} // namespace

double scr_get_run_rate(const Innings& innings)
{
    const int balls = balls_bowled(innings);
    return balls > 0 ? static_cast<double>(innings.runs) * BALLS_PER_OVER / balls : 0;
}

int scr_get_total_overs(std::optional<ChallengeType> type)
{
    switch (type.value_or(CHAL_BASH_20)) {
    case CHAL_BASH_5: return 5;
    case CHAL_BASH_10: return 10;
    case CHAL_BASH_15: return 15;
    default: return LONGEST_INNINGS;
    }
}

int scr_get_balls_remaining(const Innings& innings, const Challenge& challenge)
{
    // A limit of CHAL_BALLS is in balls already, so it is not multiplied: of 48, 34 remain after
    // 14.
    const int total =
        challenge.type == CHAL_BALLS ? challenge.limit : scr_get_total_overs(challenge.type) * BALLS_PER_OVER;
    return total - balls_bowled(innings);
}

double scr_get_player_average(const SaveStore& save, Section section)
{
    // 64 bits leave room for the multiplication by 100 below.
    const std::int64_t runs = mat_dataset_get_int(save, section, PROFILE_RUNS);
    const int matches = mat_dataset_get_int(save, section, PROFILE_MATCHES);
    if (matches == 0)
        return 0;
    // A character who was never out is counted as out once, so his average is his total of runs
    // instead of a division by zero.
    const int dismissals = std::max(1, matches - mat_dataset_get_int(save, section, PROFILE_NOT_OUTS));
    // In whole numbers: 29 / 25 * 100 is a hair under 116 in floating point.
    const std::int64_t hundredths = runs * 100 / dismissals;
    return static_cast<double>(hundredths) / 100;
}

int scr_get_player_highscore(const SaveStore& save, Section section)
{
    return mat_dataset_get_int(save, section, PROFILE_HIGH_SCORE);
}

int scr_get_player_highscore_20OB(const SaveStore& save, Section section)
{
    return mat_dataset_get_int(save, section, PROFILE_HIGH_SCORE_20OB);
}

bool scr_a_profile_exists(const SaveStore& save)
{
    return !mat_dataset_get_text(save, SECTION_PROFILE, PROFILE_NAME).empty();
}

void add_innings_to_statistics(SaveStore& save, const Innings& innings, bool is20OB)
{
    const auto add = [&](int key, int amount) { mat_dataset_inc(save, SECTION_PROFILE, key, amount); };
    add(PROFILE_MATCHES, 1);
    // A duck adds to the matches and the ducks and ends here.
    if (innings.runs == 0)
        return add(PROFILE_DUCKS, 1);
    add(PROFILE_RUNS, innings.runs);
    add(PROFILE_SIXES, innings.sixesThisGame);
    add(PROFILE_FOURS, innings.foursThisGame);
    // The best score and its not-out mark change together. An equal score leaves both as the
    // earlier innings set them.
    if (innings.runs > scr_get_player_highscore(save, SECTION_PROFILE)) {
        mat_dataset_set(save, SECTION_PROFILE, PROFILE_HIGH_SCORE, innings.runs);
        mat_dataset_set(save, SECTION_PROFILE, PROFILE_HIGH_SCORE_NOT_OUT,
                        innings.dismissal_method == DISMISSAL_NOT_OUT);
    }
    if (is20OB && innings.runs > scr_get_player_highscore_20OB(save, SECTION_PROFILE))
        mat_dataset_set(save, SECTION_PROFILE, PROFILE_HIGH_SCORE_20OB, innings.runs);
    // A hundred does not count as a fifty too: 120 runs add one to the hundreds alone.
    if (innings.runs >= 50)
        add(innings.runs >= 100 ? PROFILE_HUNDREDS : PROFILE_FIFTIES, 1);
}

} // namespace kiv
