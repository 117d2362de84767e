/*
 * Defines the sounds as compile-time constants, each holding its own identifier as text, and sorts
 * them into effects and commentary by that text alone. The sound queue relies on this to choose
 * the player option that a sound obeys, so the spelling of a string affects behaviour as well as
 * lookup.
 */
#pragma once

#include "platform/engine/audio.h"

namespace kiv {

// Effects.
inline constexpr Sound SND_BAT_HIT{"SND_BAT_HIT"};
inline constexpr Sound SND_BAT_HIT_SIX{"SND_BAT_HIT_SIX"};
// An effect, although SND_VO_SUMMARY_LOST_WELL is commentary: the prefix decides, not the subject.
inline constexpr Sound SND_SUMMARY_LOST{"SND_SUMMARY_LOST"};
inline constexpr Sound SND_CARDS_GATHER{"SND_CARDS_GATHER"};
inline constexpr Sound SND_REWARD_POPUP{"SND_REWARD_POPUP"};
// Numbered sounds are separate constants, and the caller chooses between them.
inline constexpr Sound SND_NO_MATCH_1{"SND_NO_MATCH_1"};
inline constexpr Sound SND_NO_MATCH_2{"SND_NO_MATCH_2"};
inline constexpr Sound SND_HOWZAT_APPEAL{"SND_HOWZAT_APPEAL"};
inline constexpr Sound SND_BAT_TAP{"SND_BAT_TAP"};
// The default release sound of par_button, which plays it directly as an effect and not through
// the queue.
inline constexpr Sound SND_BUTTON_RELEASE{"SND_BUTTON_RELEASE"};
// This and SND_HUNDRED have commentary namesakes with the SND_VO_ prefix. The two kinds obey
// different options, so a player may hear one without the other.
inline constexpr Sound SND_FIFTY{"SND_FIFTY"};
inline constexpr Sound SND_HUNDRED{"SND_HUNDRED"};
inline constexpr Sound SND_OVERTHROW{"SND_OVERTHROW"};
inline constexpr Sound SND_CARDS_SHAKE{"SND_CARDS_SHAKE"};
inline constexpr Sound SND_REVEAL_FLIP{"SND_REVEAL_FLIP"};
inline constexpr Sound SND_BIG_HIT_UPGRADE{"SND_BIG_HIT_UPGRADE"};
inline constexpr Sound SND_DRINKS_BREAK{"SND_DRINKS_BREAK"};
inline constexpr Sound SND_MISTIMED_SHOT{"SND_MISTIMED_SHOT"};
inline constexpr Sound SND_SPECIAL_CARD_REFUSED{"SND_SPECIAL_CARD_REFUSED"};
inline constexpr Sound SND_CARD_FLIP_FIRST{"SND_CARD_FLIP_FIRST"};
inline constexpr Sound SND_CARD_FLIP_SECOND{"SND_CARD_FLIP_SECOND"};
inline constexpr Sound SND_DEAL{"SND_DEAL"};
inline constexpr Sound SND_OUT{"SND_OUT"};
inline constexpr Sound SND_SWEET_SPOT_SHRINK{"SND_SWEET_SPOT_SHRINK"};
inline constexpr Sound SND_MISSED_STREAK_1{"SND_MISSED_STREAK_1"};
inline constexpr Sound SND_MISSED_STREAK_2{"SND_MISSED_STREAK_2"};
inline constexpr Sound SND_CHALLENGE_SELECTED{"SND_CHALLENGE_SELECTED"};
// The test for commentary is case-sensitive, and this lower-case name counts as an effect.
inline constexpr Sound snd_challengecard_appear{"snd_challengecard_appear"};

// Commentary, which is told from the effects by its prefix.
inline constexpr Sound SND_VO_SUMMARY_WON{"SND_VO_SUMMARY_WON"};
inline constexpr Sound SND_VO_SUMMARY_WON_BIG{"SND_VO_SUMMARY_WON_BIG"};
inline constexpr Sound SND_VO_SUMMARY_LOST_WELL{"SND_VO_SUMMARY_LOST_WELL"};
inline constexpr Sound SND_VO_SUMMARY_LOW_SCORE{"SND_VO_SUMMARY_LOW_SCORE"};
inline constexpr Sound SND_VO_DRS{"SND_VO_DRS"};
inline constexpr Sound SND_VO_RUN_OUT_1{"SND_VO_RUN_OUT_1"};
inline constexpr Sound SND_VO_RUN_OUT_2{"SND_VO_RUN_OUT_2"};
inline constexpr Sound SND_VO_FIFTY{"SND_VO_FIFTY"};
inline constexpr Sound SND_VO_HUNDRED{"SND_VO_HUNDRED"};
inline constexpr Sound SND_VO_NO_BALL_HOWZAT{"SND_VO_NO_BALL_HOWZAT"};
inline constexpr Sound SND_VO_FREE_HIT_1{"SND_VO_FREE_HIT_1"};
inline constexpr Sound SND_VO_FREE_HIT_2{"SND_VO_FREE_HIT_2"};
inline constexpr Sound SND_VO_POWER_PLAY{"SND_VO_POWER_PLAY"};
inline constexpr Sound SND_VO_DRINKS{"SND_VO_DRINKS"};
inline constexpr Sound SND_VO_OVER_END_1{"SND_VO_OVER_END_1"};
inline constexpr Sound SND_VO_OVER_END_2{"SND_VO_OVER_END_2"};
inline constexpr Sound SND_VO_OVER_END_3{"SND_VO_OVER_END_3"};
// This one stands outside the numbered SND_VO_FOUR lines, so a choice by number from 1 to 6
// doesn't reach it.
inline constexpr Sound SND_VO_FOUR_SWEEP{"SND_VO_FOUR_SWEEP"};
inline constexpr Sound SND_VO_FOUR_1{"SND_VO_FOUR_1"};
inline constexpr Sound SND_VO_FOUR_2{"SND_VO_FOUR_2"};
inline constexpr Sound SND_VO_FOUR_3{"SND_VO_FOUR_3"};
inline constexpr Sound SND_VO_FOUR_4{"SND_VO_FOUR_4"};
inline constexpr Sound SND_VO_FOUR_5{"SND_VO_FOUR_5"};
inline constexpr Sound SND_VO_FOUR_6{"SND_VO_FOUR_6"};
// These run to 7 while the SND_VO_FOUR lines run to 6, so a choice by number needs its own range
// for each set.
inline constexpr Sound SND_VO_SIX_1{"SND_VO_SIX_1"};
inline constexpr Sound SND_VO_SIX_2{"SND_VO_SIX_2"};
inline constexpr Sound SND_VO_SIX_3{"SND_VO_SIX_3"};
inline constexpr Sound SND_VO_SIX_4{"SND_VO_SIX_4"};
inline constexpr Sound SND_VO_SIX_5{"SND_VO_SIX_5"};
inline constexpr Sound SND_VO_SIX_6{"SND_VO_SIX_6"};
inline constexpr Sound SND_VO_SIX_7{"SND_VO_SIX_7"};

// Reads the string inside the sound, not the name of the constant. A commentary line whose string
// lacks the prefix would be queued as an effect and follow the wrong option.
constexpr bool is_commentary(Sound sound)
{
    // SND_VO_DRS passes and SND_DEAL fails. The closing underscore matters too: without it, an
    // effect whose name merely began with SND_VO would pass.
    return sound.name.starts_with("SND_VO_");
}

} // namespace kiv
