/*
 * Titles the screen with the series number and the opponent, read afresh on every update because
 * choosing a challenge changes the team.
 */
#include "screens/pregame/text_pregame_series_number.h"

#include "career/innings.h"
#include "career/series/series.h"
#include "career/teams/teams.h"
#include "framework/util/strings.h"

#include <fmt/format.h>

namespace kiv {

void text_pregame_series_number::update()
{
    const SaveStore& save = save_store(world());
    // A tri-series shows its own label in place of a single team's name.
    const std::string_view opponent =
        seriesType(save) == SERIESTYPE_TRI_SERIES ? "tRi-seRies" : scr_team_get_name(current_innings(world()).team);
    newText = casify(fmt::format("series {}/{}: {}", series_number(save), maxSeries, opponent));
    par_text_local::update();
    refresh_timer_.arm(rs_alarm(60));
}

} // namespace kiv
