/*
 * Turns the score book's figures into those the HUD prints. The over is first limited to the overs
 * of the challenge, and the balls left and run rate are worked out from a copy with that over, so
 * the figures agree before the deal and after the last ball.
 */
#include "match/hud/figures.h"

#include "career/progression/statistics.h"

namespace kiv {
namespace {

// The innings is taken by value, so the score book keeps its own count.
Innings within_its_overs(Innings innings, const Challenge& challenge)
{
    innings.over = shown_over(innings, challenge);
    return innings;
}

} // namespace

int shown_over(const Innings& innings, const Challenge& challenge)
{
    // In a challenge of 5 overs, 0 shows as 1 and 6 as 5.
    return std::clamp(innings.over, 1, scr_get_total_overs(challenge.type));
}

int shown_balls_left(const Innings& innings, const Challenge& challenge)
{
    return std::max(0, scr_get_balls_remaining(within_its_overs(innings, challenge), challenge));
}

double shown_run_rate(const Innings& innings, const Challenge& challenge)
{
    return scr_get_run_rate(within_its_overs(innings, challenge));
}

int runs_to_win(const Challenge& challenge)
{
    // With a target of 120.5 both cases give 121. With 120, a score to beat gives 121 and a score
    // to reach gives 120.
    return static_cast<int>(is_score_to_beat(challenge.type) ? std::floor(challenge.target) + 1
                                                             : std::ceil(challenge.target));
}

std::string balls_of_over(const Innings& innings)
{
    std::string balls;
    for (const std::string& label : innings.hitsThisOver)
        balls += ' ' + label;
    return balls;
}

} // namespace kiv
