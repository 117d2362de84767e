/*
 * Grades the career in the save and presents the result as a quote, stars, a rating and four
 * statistics. on_create() sets the order: grade() fills the members, show_rating() and
 * show_statistics() build the elements from them, then come the buttons, and retiring the
 * character is last. The elements are created together, and growing delays make them appear in
 * turn, from the quote at 0.5 s to the last row at 4.25 s. The new-career button leads on to
 * profile creation.
 */
#include "screens/summary/menu_career_summary.h"

#include "career/progression/hall_of_fame.h"
#include "framework/screen/anchors.h"
#include "framework/text/cached_text.h"
#include "framework/ui/presets.h"
#include "framework/util/strings.h"
#include "screens/summary/summary_status.h"
#include "services/achievements/achievements.h"

namespace kiv {
namespace {

// The bounds for matches rise along their row while those of the other three fall, so each row has
// to keep its own direction when it is tuned.
constexpr RatingScale CAREER_SUMMARY_SCALE{
    .matches = {370, 400, 450, 500},
    .runs = {20000, 15000, 10000, 8000},
    .hundreds = {40, 25, 18, 10},
    .average = {100, 80, 60, 50},
};

struct Grade {
    std::string_view word;
    std::string_view quote;
};
// Ordered from the lowest rating to the highest; grade() subtracts RATING_RESPECTABLE from the
// rating to get the index.
constexpr Grade GRADES[] = {
    {"Respectable", "an honest and Respected cRicKeteR"}, {"classy", "what a classY caReeR that was..."},
    {"gifted", "Up there with the best in the spoRt"},    {"mastery", "You masteRed the aRt of batting"},
    {"LegendaRY", "The woRld stopped to watch You bat"},
};

constexpr double QUOTE_TOP = 558;
constexpr double QUOTE_POINTS = 54;
constexpr double STARS_Y = 755;
constexpr std::array STAR_X{335.0, 555.0, 771.0, 985.0, 1201.0};
constexpr Sprite STAR_FRAME = "spr_rating_star_empty";
constexpr double RATING_Y = 980;
constexpr double RATING_POINTS = 80;
// The labels below, and the values and medals in show_statistics(), go by the same row index, so a
// new row needs an entry in each.
constexpr std::array ROW_Y{1175.0, 1257.0, 1339.0, 1419.0};
constexpr std::array ROW_LABELS{"total attempts", "total runs", "total 100's", "batting avg"};
constexpr double ROW_POINTS = 48;
constexpr double LABEL_X = 417;
constexpr double VALUE_X = 1050;
constexpr double MEDAL_X = 1113;
constexpr double MEDAL_SCALE = 0.38;
constexpr double BUTTON_ROW_Y = 2040;
constexpr double NEW_CAREER_X = 650;
constexpr double SHARE_X = 1115;

constexpr Seconds seconds(double count)
{
    return Seconds{count};
}

} // namespace

GradedCareer grade_career_summary(const SaveStore& save)
{
    return grade_career(save, SECTION_PROFILE, CAREER_SUMMARY_SCALE);
}

void menu_career_summary::on_create()
{
    par_menu::on_create();
    grade();
    show_rating();
    show_statistics();
    mat_menu_button_create<btn_new_career>(NEW_CAREER_X, BUTTON_ROW_Y);
    mat_menu_button_create<btn_summary_share>(SHARE_X, BUTTON_ROW_Y);
    // The figures are on the screen; now the character makes way for the next.
    retire_if_career_finished(world());
}

void menu_career_summary::grade()
{
    const GradedCareer graded = grade_career_summary(save_store(world()));
    const auto& [matches, runs, hundreds, average] = graded.statistics;
    // What the grading calls matches is shown as total attempts. The three counts are cut to whole
    // numbers, while the average is taken without a cast.
    totalAttempts = static_cast<int>(matches.value);
    totalRuns = static_cast<int>(runs.value);
    total100s = static_cast<int>(hundreds.value);
    battingAvg = average.value;
    totalAttemptsStar = matches.medal;
    totalRunsStar = runs.medal;
    total100sStar = hundreds.medal;
    battingAvgStar = average.medal;
    rating = graded.rating;
    txtRating = GRADES[rating - RATING_RESPECTABLE].word;
    txtQuote = GRADES[rating - RATING_RESPECTABLE].quote;
    ratingColour = rating_colour(rating);
    // A legendary career unlocks its own achievement only, and not the one for mastery as well.
    if (rating == RATING_LEGENDARY)
        mat_achievement_unlock(world(), ach_get_rating_legendary);
    else if (rating == RATING_MASTERY)
        mat_achievement_unlock(world(), ach_get_rating_mastery);
}

void menu_career_summary::show_rating()
{
    obj_tweener& quote = create_text_element(*this, XC, QUOTE_TOP, casify("\"" + txtQuote + "\""), QUOTE_POINTS);
    quote.txt_valign = VAlign::top;
    // The element's present scale is what gives the text its size, so the pop ends there and not
    // at 1.
    tween_pop_in_to_scale(quote, quote.image_xscale, 0.2s, 0.5s);

    for (int star = 0; star < std::ssize(STAR_X); ++star) {
        obj_tweener& frame = mat_menu_tweener_create(STAR_X[star], STARS_Y, STAR_FRAME);
        tween_pop_in_to_scale(frame, 1, 0.2s, seconds(1.0 + 0.2 * star));
        // The rating is also the number of filled stars: at 3, stars 0 to 2 are filled and the
        // last two stay empty frames.
        if (star >= rating)
            continue;
        obj_tweener& filled = mat_menu_tweener_create(STAR_X[star], STARS_Y, rating_star(rating));
        filled.depth = frame.depth - 1;
        // The filled stars start at 2.0 s, after the last frame has begun to pop in at 1.8 s.
        tween_pop_in_to_scale(filled, 1, 0.2s, seconds(2.0 + 0.2 * star));
    }

    const double scale = scr_rararerov_font_size(RATING_POINTS);
    const std::string caption = casify("rating: ");
    const std::string word = casify(txtRating);
    const double caption_width = world().canvas().text_size(caption, fnt_display, scale).width;
    const double word_width = world().canvas().text_size(word, fnt_display, scale).width;
    // The caption and the word are separate elements in their own colours, so both are measured
    // and then centred as one line. With widths of 300 and 200, the caption starts at XC - 250 and
    // the word at XC + 50.
    const double left = XC - (caption_width + word_width) / 2;
    for (const auto& [x, text, colour, delay] :
         {std::tuple{left, caption, WHITE, 3.0s}, {left + caption_width, word, ratingColour, 3.25s}}) {
        obj_tweener& element = create_text_element(*this, x, RATING_Y, text, RATING_POINTS, colour);
        element.txt_halign = HAlign::left;
        tween_from(element, element.image_scale(), 0, scale, 0.3s, Ease::out_back, delay);
    }
}

void menu_career_summary::show_statistics()
{
    const std::array values{number_text(totalAttempts), number_text(totalRuns), number_text(total100s),
                            number_text(battingAvg)};
    const std::array medals{totalAttemptsStar, totalRunsStar, total100sStar, battingAvgStar};
    for (int row = 0; row < std::ssize(ROW_Y); ++row) {
        const Seconds delay = seconds(3.5 + 0.25 * row);
        for (const auto& [x, text, halign] :
             {std::tuple{LABEL_X, casify(ROW_LABELS[row]), HAlign::left}, {VALUE_X, values[row], HAlign::right}}) {
            obj_tweener& element = create_text_element(*this, x, ROW_Y[row], text, ROW_POINTS);
            element.txt_halign = halign;
            tween_pop_in_to_scale(element, element.image_xscale, 0.2s, delay);
        }
        // The lowest grade earns no medal; a higher one gets a small star that pops in together
        // with its row.
        if (medals[row] > RATING_RESPECTABLE)
            tween_pop_in_to_scale(mat_menu_tweener_create(MEDAL_X, ROW_Y[row], rating_star(medals[row])), MEDAL_SCALE,
                                  0.2s, delay);
    }
}

void btn_new_career::on_create()
{
    sprite_index = "spr_btn_new_career";
    set_label("start a new career", 54);
    par_button::on_create();
}

void btn_new_career::on_click()
{
    // In place of the usual click: no release sound.
    deactivate();
    for (obj_summary_status& band : world().all<obj_summary_status>())
        band.user_event_0();
    world().destroy<text_static>();
    world().room_goto(rm_profile_create);
}

void btn_new_career::on_draw(Canvas& canvas)
{
    par_button::on_draw(canvas);
    canvas.draw_text(x, y - 116, casify("thank you you playing!"),
                     {.scale = scr_rararerov_font_size(42), .alpha = image_alpha});
}

} // namespace kiv
