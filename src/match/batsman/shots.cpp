/*
 * Holds the table of strokes and picks the list that suits a number of runs. Each stroke joins a
 * picture name to a ball path in room coordinates and to the image of contact, so a change to the
 * picture needs its points and frame checked too. The spans handed out view constants that live as
 * long as the program.
 */
#include "match/batsman/shots.h"

#include "platform/engine/room.h"

namespace kiv {
namespace {

// Just outside the room.
constexpr double LEFT = -30;
constexpr double RIGHT = ROOM.right + 30;

// In order: name, entry, bounce, hit, leave, contact image. This ball enters on the left at height
// 1123, bounces at (197, 1228) and is hit at (394, 797) on image 6.
constexpr Shot BACK_FOOT_DRIVE{"back_foot_drive", {LEFT, 1123}, Point{197, 1228}, {394, 797}, {LEFT, 748}, 6};
constexpr Shot BACK_AWAY_CUT{"back_away_cut", {LEFT, 1098}, Point{221, 1257}, {610, 631}, {LEFT, 501}, 7};
constexpr Shot FRONT_FOOT_GUIDE{"front_foot_guide", {LEFT, 1093}, Point{250, 1191}, {483, 995}, {LEFT, 995}, 8};
// With no bounce the ball flies straight to the bat.
constexpr Shot FULL_COVER_DRIVE{"full_cover_drive", {LEFT, 1181}, std::nullopt, {400, 1000}, {LEFT, 755}, 4};
constexpr Shot HOOK{"hook", {LEFT, 858}, Point{411, 1233}, {827, 484}, {RIGHT, 128}, 7};
constexpr Shot LATE_CUT{"late_cut", {LEFT, 961}, Point{456, 1159}, {595, 969}, {LEFT, 998}, 6};
constexpr Shot OFF_DRIVE{"off_drive", {LEFT, 1205}, std::nullopt, {429, 1022}, {LEFT, 763}, 6};
constexpr Shot OFF_SIDE_SLASH{"off_side_slash", {LEFT, 1154}, Point{143, 1227}, {363, 773}, {LEFT, 577}, 7};
constexpr Shot ON_SIDE_CHIP{"on_side_chip", {LEFT, 853}, std::nullopt, {615, 1112}, {RIGHT, 737}, 6};
constexpr Shot ON_SIDE_SLOG{"on_side_slog", {LEFT, 936}, Point{567, 1174}, {678, 979}, {RIGHT, 376}, 5};
constexpr Shot PULL{"pull", {LEFT, 1031}, Point{468, 1215}, {878, 720}, {RIGHT, 720}, 6};
constexpr Shot SWEEP{"sweep", {LEFT, 971}, Point{417, 1206}, {661, 958}, {RIGHT, 988}, 6};
constexpr Shot SLOG_SWEEP{"slog_sweep", {LEFT, 937}, Point{417, 1206}, {666, 958}, {RIGHT, 990}, 6};

constexpr Shot SINGLES[] = {LATE_CUT, FRONT_FOOT_GUIDE, OFF_DRIVE};
constexpr Shot TWOS_AND_THREES[] = {LATE_CUT, ON_SIDE_CHIP, SWEEP};
constexpr Shot FOURS[] = {OFF_SIDE_SLASH, HOOK,          FULL_COVER_DRIVE, PULL,      BACK_FOOT_DRIVE,
                          SWEEP,          BACK_AWAY_CUT, ON_SIDE_SLOG,     SLOG_SWEEP};
// Each of these is among the fours too.
constexpr Shot SIXES[] = {OFF_SIDE_SLASH, HOOK, FULL_COVER_DRIVE, ON_SIDE_SLOG, SLOG_SWEEP};

} // namespace

std::span<const Shot> shots_for(int runs)
{
    // The highest limit is tested first, so 7 gives SIXES, 5 gives FOURS and 3 gives
    // TWOS_AND_THREES. No list is empty, so there is a shot to pick.
    if (runs >= 6)
        return SIXES;
    if (runs >= 4)
        return FOURS;
    if (runs >= 2)
        return TWOS_AND_THREES;
    return SINGLES;
}

} // namespace kiv
