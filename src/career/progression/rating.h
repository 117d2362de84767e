#pragma once

#include "framework/save/save_store.h"

namespace kiv {

/// The grade of a career. A single statistic is graded alike: no medal, bronze, silver, gold, legend.
enum Rating { RATING_RESPECTABLE = 1, RATING_CLASSY, RATING_GIFTED, RATING_MASTERY, RATING_LEGENDARY };

/// What each statistic must reach for legend, gold, silver and bronze. Fewer matches are better.
struct RatingScale {
    using Thresholds = std::array<double, 4>;
    Thresholds matches;
    Thresholds runs;
    Thresholds hundreds;
    Thresholds average;
};

struct GradedCareer {
    struct Statistic {
        double value;
        Rating medal;
    };
    /// Matches, runs, hundreds, average.
    std::array<Statistic, 4> statistics;
    Rating rating;
};

GradedCareer grade_career(const SaveStore& save, Section section, const RatingScale& scale);

/// The rating of a past character. The career summary grades on a scale of its own.
Rating scr_profile_get_rating(const SaveStore& save, Section section);

std::string_view rating_name(Rating rating);
Color rating_colour(Rating rating);
Sprite rating_star(Rating rating);

} // namespace kiv
