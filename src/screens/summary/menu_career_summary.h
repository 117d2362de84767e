#pragma once

#include "career/progression/rating.h"
#include "framework/ui/menu.h"

namespace kiv {

/// The last screen of a career: it grades the character, rates the career, and retires him into the hall of fame.
class menu_career_summary final : public par_menu {
public:
    int totalAttempts = 0;
    int totalRuns = 0;
    int total100s = 0;
    double battingAvg = 0;
    Rating totalAttemptsStar = RATING_RESPECTABLE;
    Rating totalRunsStar = RATING_RESPECTABLE;
    Rating total100sStar = RATING_RESPECTABLE;
    Rating battingAvgStar = RATING_RESPECTABLE;
    Rating rating = RATING_RESPECTABLE;
    std::string txtQuote;
    std::string txtRating;
    Color ratingColour;

private:
    void on_create() override;
    bool flushes_the_match() const override { return false; }

    void grade();
    void show_rating();
    void show_statistics();
};

/// This screen's own scale, stricter on matches than the one that rates past characters.
GradedCareer grade_career_summary(const SaveStore& save);

/// Starts the next character.
class btn_new_career final : public par_button {
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;
};

} // namespace kiv
