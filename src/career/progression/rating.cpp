/*
 * Grades four figures of a career against a scale and sums them up in one rating. Each figure
 * first gets its own medal, and the rating is the highest grade for which enough medals are good
 * enough. The name, colour and star of a rating come from the same table that holds those
 * requirements.
 */
#include "career/progression/rating.h"

#include "career/progression/statistics.h"

namespace kiv {
namespace {

constexpr RatingScale HALL_OF_FAME_SCALE{
    .matches = {300, 350, 400, 450},
    .runs = {14000, 12000, 10000, 5000},
    .hundreds = {30, 24, 18, 10},
    .average = {100, 80, 60, 50},
};

struct RatingRecord {
    std::string_view name;
    Color colour;
    Sprite star;
    /// The medals of this grade or better that earn it.
    int medals_needed;
};

// The rows follow the order of Rating, since record() finds them by position. The 0 in the first
// row is what ends the search in grade_career.
constexpr RatingRecord RATINGS[] = {
    {"Respectable", {255, 221, 0}, "spr_rating_star_1", 0}, {"Classy", {255, 171, 76}, "spr_rating_star_2", 2},
    {"Gifted", {228, 228, 235}, "spr_rating_star_3", 3},    {"Mastery", {229, 210, 122}, "spr_rating_star_4", 3},
    {"Legendary", {197, 241, 255}, "spr_rating_star_5", 4},
};

const RatingRecord& record(int rating)
{
    return RATINGS[rating - RATING_RESPECTABLE];
}

template <class Reaches>
GradedCareer::Statistic grade(double value, const RatingScale::Thresholds& thresholds, Reaches reaches)
{
    // The thresholds run from hardest to easiest, so the count of those reached is the medal. On
    // the hall of fame's scale 11,000 runs reach 10,000 and 5,000, which makes 2 and so silver.
    const auto reached = std::ranges::count_if(thresholds, [&](double needed) { return reaches(value, needed); });
    return {value, static_cast<Rating>(RATING_RESPECTABLE + reached)};
}

} // namespace

GradedCareer grade_career(const SaveStore& save, Section section, const RatingScale& scale)
{
    const std::array statistics{
        grade(mat_dataset_get(save, section, PROFILE_MATCHES), scale.matches, std::less_equal{}),
        grade(mat_dataset_get(save, section, PROFILE_RUNS), scale.runs, std::greater_equal{}),
        grade(mat_dataset_get(save, section, PROFILE_HUNDREDS), scale.hundreds, std::greater_equal{}),
        grade(scr_get_player_average(save, section), scale.average, std::greater_equal{}),
    };
    // Searches downward from the best grade. With one legend, two golds and a silver, Legendary
    // fails with 1 of 4, and Mastery holds with 3 of gold or better.
    int rating = RATING_LEGENDARY;
    const auto good_enough = [&](const GradedCareer::Statistic& each) { return each.medal >= rating; };
    while (std::ranges::count_if(statistics, good_enough) < record(rating).medals_needed)
        --rating;
    return {statistics, static_cast<Rating>(rating)};
}

Rating scr_profile_get_rating(const SaveStore& save, Section section)
{
    return grade_career(save, section, HALL_OF_FAME_SCALE).rating;
}

std::string_view rating_name(Rating rating)
{
    return record(rating).name;
}

Color rating_colour(Rating rating)
{
    return record(rating).colour;
}

Sprite rating_star(Rating rating)
{
    return record(rating).star;
}

} // namespace kiv
