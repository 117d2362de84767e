/*
 * Holds the fixed plan of challenges, one row of the table for each series, and looks up a single
 * entry by series and row. Constants and small constexpr builders turn each entry into a
 * CodedChallenge at compile time, setting the fields its type needs and leaving the others at
 * STORED_NONE. The lookup returns a reference into that constant table, so nothing is built at run
 * time and the reference stays valid for the whole run.
 */
#include "career/series/series_table.h"

namespace kiv {
namespace {

constexpr CodedChallenge BASH_5{CHAL_BASH_5};
constexpr CodedChallenge BASH_10{CHAL_BASH_10};
constexpr CodedChallenge BASH_15{CHAL_BASH_15};
// The target repeats the score that the type already implies, so code that reads target finds 50
// or 100 here too, while limit stays STORED_NONE.
constexpr CodedChallenge FIFTY{CHAL_50, 50};
constexpr CodedChallenge HUNDRED{CHAL_100, 100};
constexpr CodedChallenge AVERAGE{CHAL_AVG};
constexpr CodedChallenge BEST{CHAL_HIGHSCORE};
constexpr CodedChallenge PREVIOUS{CHAL_PREVIOUS_INNINGS};

// The limit counts balls and is a multiple of six throughout the table, so it comes to whole
// overs: balls(25, 36) asks for 25 runs in 6 overs.
constexpr CodedChallenge balls(int runs, int limit)
{
    return {CHAL_BALLS, runs, limit};
}

// Seconds go into the same field that balls() uses for deliveries, so limit means nothing until
// type has been checked: timed(40, 180) allows three minutes.
constexpr CodedChallenge timed(int runs, int seconds)
{
    return {CHAL_TARGET_TIMED, runs, seconds};
}

constexpr CodedChallenge fours(int count)
{
    return {CHAL_FOURS, count};
}

constexpr CodedChallenge sixes(int count)
{
    return {CHAL_SIXES, count};
}

constexpr CodedChallenge boundaries(int count)
{
    return {CHAL_BOUNDRIES, count};
}

// The span of one over belongs to the type, so only the runs are stored and limit stays
// STORED_NONE.
constexpr CodedChallenge in_one_over(int runs)
{
    return {CHAL_RUNS_IN_OVER, runs};
}

constexpr CodedChallenge no_howzat(int runs)
{
    return {CHAL_RUNS_WITHOUT_HOWZAT, runs};
}

// An entry is found by its position alone, so moving a row or an entry changes what is looked up.
// A row with too few entries would still compile, its tail filled with the type numbered 0. Two
// balls or two timed entries in one series need different targets, because coded_limit tells them
// apart by target: series 5 has 55 runs in 42 balls and 49 in 36.
constexpr CodedChallenge SERIES[numberOfCodedSeries][SERIES_SLOTS] = {
    /*  1 */ {BASH_5, BASH_5, BASH_10, balls(25, 36), balls(40, 48), fours(4)},
    /*  2 */ {BASH_5, BASH_5, balls(33, 30), balls(50, 42), sixes(4), in_one_over(10)},
    /*  3 */ {BASH_10, BASH_10, balls(37, 24), PREVIOUS, FIFTY, boundaries(7)},
    /*  4 */ {BASH_5, balls(60, 48), timed(40, 180), BEST, no_howzat(20), sixes(4)},
    /*  5 */ {BASH_10, PREVIOUS, balls(55, 42), balls(49, 36), AVERAGE, sixes(5)},
    /*  6 */ {BASH_10, balls(65, 48), balls(38, 18), in_one_over(14), fours(6), boundaries(8)},
    /*  7 */ {BASH_5, BASH_10, balls(26, 12), in_one_over(16), fours(6), sixes(6)},
    /*  8 */ {BASH_10, balls(75, 54), balls(36, 18), PREVIOUS, timed(58, 240), sixes(7)},
    /*  9 */ {BASH_5, BASH_10, AVERAGE, boundaries(8), in_one_over(19), balls(28, 12)},
    /* 10 */ {BASH_5, BASH_15, balls(66, 42), fours(7), HUNDRED, no_howzat(25)},
    /* 11 */ {BASH_10, fours(8), balls(48, 24), balls(75, 54), AVERAGE, boundaries(10)},
    /* 12 */ {BASH_10, BASH_15, balls(40, 18), timed(34, 60), sixes(8), PREVIOUS},
    /* 13 */ {BASH_10, balls(70, 42), AVERAGE, no_howzat(30), in_one_over(19), FIFTY},
    /* 14 */ {BASH_5, BASH_10, balls(30, 12), in_one_over(21), fours(9), BEST},
    /* 15 */ {BASH_5, BASH_10, timed(50, 210), HUNDRED, boundaries(11), PREVIOUS},
    /* 16 */ {BASH_5, BASH_10, balls(55, 36), timed(34, 72), sixes(8), fours(8)},
    /* 17 */ {BASH_10, balls(32, 12), balls(80, 54), boundaries(12), AVERAGE, sixes(9)},
    /* 18 */ {BASH_10, balls(46, 18), PREVIOUS, timed(60, 180), HUNDRED, boundaries(12)},
    /* 19 */ {BASH_5, BASH_15, FIFTY, sixes(9), timed(44, 120), AVERAGE},
    /* 20 */ {BASH_10, balls(107, 72), balls(66, 42), no_howzat(30), fours(10), AVERAGE},
    /* 21 */ {BASH_5, BASH_5, balls(33, 12), timed(26, 30), BEST, FIFTY},
    /* 22 */ {BASH_5, BASH_15, PREVIOUS, no_howzat(35), in_one_over(22), sixes(10)},
    /* 23 */ {BASH_10, BASH_15, balls(80, 48), in_one_over(22), boundaries(13), timed(65, 240)},
    /* 24 */ {BASH_5, balls(19, 6), balls(30, 12), HUNDRED, PREVIOUS, timed(35, 60)},
    /* 25 */ {BASH_5, BASH_15, balls(105, 84), balls(23, 6), sixes(10), PREVIOUS},
    /* 26 */ {BASH_5, BASH_10, fours(13), timed(70, 270), boundaries(14), AVERAGE},
    /* 27 */ {BASH_10, BASH_10, balls(55, 24), in_one_over(26), timed(36, 60), no_howzat(38)},
    /* 28 */ {BASH_5, BASH_10, balls(41, 12), balls(85, 42), fours(12), BEST},
    /* 29 */ {BASH_5, BASH_15, balls(52, 24), balls(102, 60), boundaries(14), AVERAGE},
    /* 30 */ {BASH_10, BASH_15, balls(75, 42), timed(50, 150), sixes(11), PREVIOUS},
    /* 31 */ {BASH_10, FIFTY, no_howzat(40), timed(75, 300), timed(30, 30), boundaries(15)},
    /* 32 */ {BASH_15, balls(39, 12), timed(46, 90), in_one_over(24), AVERAGE, HUNDRED},
    /* 33 */ {BASH_10, balls(120, 84), balls(66, 30), PREVIOUS, sixes(12), timed(55, 120)},
    /* 34 */ {BASH_5, BEST, AVERAGE, timed(65, 150), sixes(12), no_howzat(40)},
    /* 35 */ {timed(50, 90), PREVIOUS, balls(22, 6), HUNDRED, boundaries(15), balls(50, 18)},
    /* 36 */ {BASH_10, balls(132, 90), AVERAGE, fours(14), in_one_over(24), timed(42, 60)},
    /* 37 */ {BASH_15, balls(75, 30), balls(58, 24), PREVIOUS, sixes(11), no_howzat(40)},
    /* 38 */ {BASH_5, balls(111, 66), balls(36, 12), timed(45, 45), AVERAGE, BEST},
    /* 39 */ {balls(44, 18), AVERAGE, sixes(12), timed(100, 420), in_one_over(26), no_howzat(40)},
    /* 40 */ {BASH_5, BASH_10, balls(150, 102), boundaries(17), PREVIOUS, timed(50, 90)},
    /* 41 */ {BASH_10, balls(80, 36), timed(40, 35), balls(150, 120), in_one_over(28), timed(60, 90)},
    /* 42 */ {BASH_5, balls(68, 24), fours(16), BEST, balls(40, 12), timed(30, 30)},
    /* 43 */ {BASH_10, balls(50, 18), AVERAGE, timed(101, 360), boundaries(20), no_howzat(45)},
    /* 44 */ {AVERAGE, balls(73, 30), balls(104, 54), PREVIOUS, in_one_over(30), fours(16)},
    /* 45 */ {balls(64, 24), AVERAGE, sixes(15), timed(50, 60), no_howzat(50), balls(200, 120)},
};

} // namespace

const CodedChallenge& coded_challenge(int series, int row)
{
    // Neither number is checked, so series must be 1 to 45 and row must not exceed SERIES_SLOTS.
    // For example, series 2 and row 3 read SERIES[1][2], which is balls(33, 30).
    return SERIES[series - 1][row - 1];
}

} // namespace kiv
