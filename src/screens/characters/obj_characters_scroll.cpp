/*
 * Lays out one card for each filled save section and moves the cards with a paged strip. The strip
 * creates the cards once and sets their positions on every step; each card fades in on its own
 * timer and paints itself through a cached image. A card's place number ties it to its page.
 */
#include "screens/characters/obj_characters_scroll.h"

#include "career/progression/hall_of_fame.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/log.h"
#include "screens/characters/character_card.h"

namespace kiv {
namespace {

constexpr double CARD_TOP = 581;
/// Around the card in its image, for a pose that leans over its edge.
constexpr double MARGIN = 110;
// Comes to 1120 by 1600: the card's 900 by 1380 with 110 on every side.
constexpr Size IMAGE{CHARACTER_CARD.width + 2 * MARGIN, CHARACTER_CARD.height + 2 * MARGIN};

std::vector<Section> sections_with_a_card(const SaveStore& save)
{
    // The current character is always first, so there is at least one page even with an empty hall
    // of fame.
    std::vector sections{SECTION_PROFILE};
    for (const Section section : HOF_SECTIONS)
        if (!hof_slot_is_empty(save, section))
            sections.push_back(section);
    return sections;
}

} // namespace

void obj_character::on_create()
{
    // Cards appear one after another: place 0 waits rs_alarm(10) and place 2 rs_alarm(30), each
    // plus one frame.
    appear_.arm(Frames{1 + rs_alarm(10 + 10 * num).count});
}

void obj_character::appear()
{
    draw_yet = true;
    animate(image_alpha, 0, 1, 0.5s, Ease::in_cubic);
}

void obj_character::fade_out()
{
    // Without this, a card still waiting for its turn would start to fade in while the screen is
    // being left.
    appear_.cancel();
    tween_from(*this, image_alpha, 1, 0, 0.2s);
}

void obj_character::on_draw(Canvas& canvas)
{
    if (!draw_yet)
        return;
    // The image is centred on x and starts at 581 - 110 = 471. paint() shifts by the margin again,
    // which puts the card itself at 581.
    image_.draw(canvas, IMAGE, Transform::shift(x - IMAGE.width / 2, CARD_TOP - MARGIN), image_alpha,
                [&] { paint(canvas); });
}

void obj_character::paint(Canvas& canvas)
{
    const SaveStore& save = save_store(world());
    const std::optional<Team> team = stored_team(save, section, PROFILE_TEAM);
    if (!team)
        return log(world(), "obj_character team index is negative");
    canvas.transformed(Transform::shift(MARGIN, MARGIN), [&] { paint_character_card(canvas, save, section, *team); });
}

void obj_characters_scroll::on_create()
{
    const std::vector<Section> sections = sections_with_a_card(save_store(world()));
    const int numberOfCharacters = static_cast<int>(sections.size());
    pages_ = {world(),
              {.pages = numberOfCharacters, .first_page_x = anchors(world()).VW / 2, .intensity = 3, .snap = 0.25}};
    for (int place = 0; place < numberOfCharacters; ++place)
        world().create<obj_character>(pages_.page_x(place), YC, sections[place], place);
}

void obj_characters_scroll::on_step()
{
    pages_.step(*this);
    // The strip owns the horizontal position: an x set elsewhere is overwritten here on the next
    // step.
    for (obj_character& card : world().all<obj_character>())
        card.x = pages_.page_x(card.num);
}

void obj_characters_scroll::draw_dots(Canvas& canvas, double alpha) const
{
    pages_.draw_dots(canvas, "spr_profiles_dot_on", "spr_profiles_dot_off", alpha);
}

} // namespace kiv
