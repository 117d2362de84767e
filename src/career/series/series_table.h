#pragma once

#include "career/series/challenge_type.h"
#include "framework/save/save_keys.h"

namespace kiv {

inline constexpr int numberOfCodedSeries = 45;

struct CodedChallenge {
    ChallengeType type;
    /// None for a bash, and for a score to beat, which is the character's own.
    int target = STORED_NONE;
    int limit = STORED_NONE;
};

/// Both count from 1. Series 1 is the tutorial, so its rows are never dealt.
const CodedChallenge& coded_challenge(int series, int row);

} // namespace kiv
