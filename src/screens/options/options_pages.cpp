/*
 * Builds the three settings pages and the buttons that ride on them. The scroller moves its strip
 * each step and then places the pages, and each page shifts its buttons by their stored offsets.
 * Texts are painted into a page's own image, measured from that image's top left, while buttons
 * are instances in room coordinates. The buttons ignore a tap that was a drag; otherwise they
 * switch an option, open a link or retire the innings. Destroying the scroller destroys the pages,
 * which destroy their buttons in turn.
 */
#include "screens/options/options_pages.h"

#include "framework/save/save_keys.h"
#include "framework/save/save_store.h"
#include "framework/screen/anchors.h"
#include "framework/util/log.h"
#include "framework/util/strings.h"
#include "match/flow/innings_end.h"
#include "platform/engine/links.h"
#include "screens/options/menu_options.h"

namespace kiv {
namespace {

constexpr Color TITLE_YELLOW{248, 222, 43};
constexpr double TITLE_POINTS = 72;
constexpr double TITLE_Y = 260;

// The game page, from the view's top and the page's centre.
constexpr double LABEL_POINTS = 72;
constexpr double LABEL_X = -440;
constexpr double TOGGLE_X = 337;
// One row of the game page. The toggle and its label both take their height from y, measured from
// the view's top, so moving a row here moves both.
struct OptionLine {
    int option;
    std::string_view label;
    double y;
};
constexpr std::array<OptionLine, 3> OPTION_LINES{{
    {OPTION_SOUND_FX, "sound fx", 500},
    {OPTION_COMMENTARY, "commentaRY", 680},
    {OPTION_VIBRATE, "vibrate", 860},
}};
/// In room pixels, whatever the display.
constexpr double RETIRE_Y = 1781;

// The credits.
constexpr double CREDIT_POINTS = 48;
constexpr double LINK_POINTS = 60;
struct Heading {
    std::string_view text;
    double y;
};
constexpr std::array<Heading, 4> CREDIT_HEADINGS{{
    {"developed by", 352},
    {"published by", 848},
    {"like our game?", 1166},
    {"be social", 1488},
}};
/// A link button stands this far below the top of its line.
constexpr double LINK_DROP = 68;
constexpr double SOCIAL_X = 150;
/// What the game is built with is credited beside its developer.
constexpr std::string_view CREDITED_NAME = "SDL2";

// The team: headings and the lines of names under each.
constexpr double NAMES_LEFT_X = -456;
constexpr double NAMES_RIGHT_X = 114;
// Only the first `count` entries of `lines` are used; the rest are zero and are not drawn.
struct TeamGroup {
    std::string_view heading;
    double y;
    std::array<double, 4> lines;
    int count;
};
// Each line holds two names, so the counts 1, 2 and 4 use 14 names. A changed count needs a
// matching change in TEAM_NAMES, which paint indexes without a bounds check.
constexpr std::array<TeamGroup, 3> TEAM_GROUPS{{
    {"team", 266, {381}, 1},
    {"contributors", 526, {636, 704}, 2},
    {"special thanks", 849, {960, 1028, 1096, 1164}, 4},
}};
/// Filled left then right, line by line, group by group.
constexpr std::array<std::string_view, 14> TEAM_NAMES{
    "Velmora", "Tallowby",                             //
    "Roboto",  "festival",   "flite",      "librsvg",  //
    "SDL2",    "SDL2_image", "SDL2_mixer", "SDL2_ttf", //
    "fmt",     "utfcpp",     "SimpleIni",  "sox",      //
};

TextStyle display_text(double points, Color color = WHITE, HAlign halign = HAlign::centre)
{
    return {.font = fnt_display, .scale = scr_rararerov_font_size(points), .color = color, .halign = halign};
}

const char* page_title(OptionsPage page)
{
    switch (page) {
    case OPTIONS_PAGE_GAME: return "game";
    case OPTIONS_PAGE_CREDITS: return "credits";
    case OPTIONS_PAGE_TEAM: return "team";
    }
    return "";
}

// Asked for both the toggle and its label, so that a device that cannot vibrate shows neither.
bool shows_option(const World& world, int option)
{
    return option != OPTION_VIBRATE || world.platform().system.can_vibrate();
}

} // namespace

void open_link(World& world, std::string_view url)
{
    // A refused address is logged in printable form and never reaches the system call below.
    if (!may_open(url))
        return log(world, "Refused to open link: ", printable(url));
    world.platform().system.open_url(url);
}

// The pages.

void obj_options_screen::on_create()
{
    // The game page has its buttons at once, the credits page gets them after a delay, and the
    // team page has none to make.
    if (page == OPTIONS_PAGE_GAME)
        make_buttons();
    else if (page == OPTIONS_PAGE_CREDITS)
        after(rs_alarm(30), [this] { make_buttons(); });
}

template <class Button, class... Args>
Button& obj_options_screen::add(double offset_x, double at_y, Args&&... args)
{
    // The offset is used twice: here for the starting place, and later by place, which works out x
    // afresh from it. Without the stored copy the button would jump to the page's centre line on
    // the next step.
    Button& button = world().create<Button>(x + offset_x, at_y, std::forward<Args>(args)...);
    button.offset_x = offset_x;
    myObjects.emplace_back(button);
    return button;
}

void obj_options_screen::make_buttons()
{
    // Buttons live in the room, so the view's top is added to heights that paint uses as they are.
    const double top = anchors(world()).VY1;
    const Links& links = world().platform().settings.links;
    switch (page) {
    case OPTIONS_PAGE_GAME:
        for (const OptionLine& line : OPTION_LINES)
            if (shows_option(world(), line.option))
                add<btn_options_game>(TOGGLE_X, top + line.y, line.option);
        if (in_a_match_room(world()))
            add<btn_options_retire>(0, RETIRE_Y);
        return;
    case OPTIONS_PAGE_CREDITS:
        // This button stands 443 + 68 = 511 below the view's top, under the heading at 352.
        add<btn_options_credits>(0, top + 443 + LINK_DROP, "Velmora", links.developer);
        add<btn_options_credits>(0, top + 619 + LINK_DROP, CREDITED_NAME, links.credited_firm);
        add<btn_options_credits>(0, top + 926 + LINK_DROP, "Tallowby", links.publisher);
        add<btn_options_credits>(0, top + 1247 + LINK_DROP, "rate us!", links.store_review.on(world().device()));
        add<btn_options_credits>(-SOCIAL_X, top + 1563 + LINK_DROP, "", links.social_game,
                                 Sprite{"spr_btn_social_game"});
        add<btn_options_credits>(SOCIAL_X, top + 1563 + LINK_DROP, "", links.social_developer,
                                 Sprite{"spr_btn_social_developer"});
        return;
    case OPTIONS_PAGE_TEAM: return;
    }
}

// Positions are set from the page's centre rather than moved by a difference, so no error builds
// up over a long drag. Handles are tested because a button may have been destroyed before its
// page.
void obj_options_screen::place(double page_x)
{
    x = page_x;
    for (const Handle<par_options_page_button>& button : myObjects)
        if (button)
            button->x = x + button->offset_x;
}

void obj_options_screen::on_destroy()
{
    for (const Handle<par_options_page_button>& button : myObjects)
        if (button)
            button->destroy();
}

void obj_options_screen::on_draw(Canvas& canvas)
{
    const Anchors& view = anchors(world());
    // The image is as large as the view and x is its centre. A page with x half a view's width
    // beyond an edge just touches that edge; any further out and it is skipped.
    const Size size{view.VW, view.VH};
    // Off the view, the page is not drawn at all.
    if (x + size.width / 2 < view.VX1 || x - size.width / 2 > view.VX2)
        return;
    mySurface.draw(canvas, size, Transform::shift(x - size.width / 2, view.VY1), image_alpha, [&] { paint(canvas); });
}

void obj_options_screen::paint(Canvas& canvas) const
{
    // Coordinates here are those of the page's image, so the centre is half the view's width and
    // does not depend on where the page has been dragged.
    const double centre = anchors(world()).VW / 2;
    if (page != OPTIONS_PAGE_TEAM)
        canvas.draw_text(centre, TITLE_Y, casify(page_title(page)), display_text(TITLE_POINTS, TITLE_YELLOW));
    switch (page) {
    case OPTIONS_PAGE_GAME:
        for (const OptionLine& line : OPTION_LINES)
            if (shows_option(world(), line.option))
                canvas.draw_text(centre + LABEL_X, line.y, casify(line.label),
                                 display_text(LABEL_POINTS, WHITE, HAlign::left));
        return;
    case OPTIONS_PAGE_CREDITS:
        for (const Heading& heading : CREDIT_HEADINGS)
            canvas.draw_text(centre, heading.y, casify(heading.text), display_text(CREDIT_POINTS));
        return;
    case OPTIONS_PAGE_TEAM: {
        // Runs on across the groups: the first takes names 0 and 1, the second 2 to 5 and the
        // third 6 to 13.
        std::size_t name = 0;
        for (const TeamGroup& group : TEAM_GROUPS) {
            // The first heading is the page's title; the others are in white, as every text but a title is.
            const Color color = &group == &TEAM_GROUPS.front() ? TITLE_YELLOW : WHITE;
            canvas.draw_text(centre, group.y, casify(group.heading), display_text(TITLE_POINTS, color));
            for (int line = 0; line < group.count; ++line)
                for (const double column : {NAMES_LEFT_X, NAMES_RIGHT_X})
                    canvas.draw_text(centre + column, group.lines[line], casify(TEAM_NAMES[name++]),
                                     display_text(CREDIT_POINTS, WHITE, HAlign::left));
        }
        return;
    }
    }
}

// The strip.

void obj_options_scroll::on_create()
{
    depth = -1000;
    const Anchors& view = anchors(world());
    // The first page is centred when scroll_x equals a quarter of the view's width. In a view 1080
    // wide that is 270, the same as the floor given as `lowest`.
    strip_ = {world(),
              {.pages = numberOfPages,
               .first_page_x = XC + view.VW / 4,
               .intensity = 4,
               .spring = 0.5,
               .snap = 0.1,
               .lowest = 270}};
    // The strip counts pages from 0 but OptionsPage starts at 1, hence the added 1.
    for (int page = 0; page < numberOfPages; ++page)
        pages_[page] = world().create<obj_options_screen>(strip_.page_x(page), YC, static_cast<OptionsPage>(page + 1));
}

void obj_options_scroll::on_step()
{
    // The strip moves first, so that the pages are placed by this frame's scroll and not the last
    // one's.
    strip_.step(*this);
    for (int page = 0; page < numberOfPages; ++page)
        if (pages_[page])
            pages_[page]->place(strip_.page_x(page));
}

void obj_options_scroll::on_destroy()
{
    for (const Handle<obj_options_screen>& page : pages_)
        if (page)
            page->destroy();
}

void obj_options_scroll::draw_dots(Canvas& canvas) const
{
    strip_.draw_dots(canvas, "spr_options_dot_on", "spr_options_dot_off");
}

// The buttons.

void btn_options_game::on_create()
{
    // Picks the sprite from the save before the base class sets itself up.
    refresh();
    par_options_page_button::on_create();
}

void btn_options_game::refresh()
{
    // Any stored number other than 0 counts as on.
    enabled = mat_dataset_get(save_store(world()), SECTION_OPTIONS, buttonFor, 1) != 0;
    if (enabled)
        sprite_index = "spr_btn_options_toggle_on";
    else
        sprite_index = "spr_btn_options_toggle_off";
}

void btn_options_game::on_click()
{
    if (was_dragged())
        return;
    // The click is heard under the option as it stood: turning sound off is heard, turning it on is not.
    par_options_page_button::on_click();
    SaveStore& save = save_store(world());
    // The save is changed first, and refresh then reads it back, so the sprite shows what the save
    // holds and not a separate guess.
    mat_dataset_toggle(save, SECTION_OPTIONS, buttonFor);
    mat_dataset_rw_all(save);
    refresh();
}

btn_options_credits::btn_options_credits(std::string_view label, std::string link, const Sprite& picture)
    : target{std::move(link)}
{
    sprite_index = picture;
    // Without a label the button is left with its picture alone.
    if (!label.empty())
        set_label(label, LINK_POINTS);
}

void btn_options_credits::on_click()
{
    if (was_dragged())
        return;
    par_options_page_button::on_click();
    open_link(world(), target);
}

btn_options_retire::btn_options_retire()
{
    sprite_index = "spr_btn_yellow_md";
    set_label("retire hurt", LINK_POINTS);
}

void btn_options_retire::on_click()
{
    if (was_dragged())
        return;
    par_options_page_button::on_click();
    // The label itself records which tap this is. The first tap finds the opening words and swaps
    // them for the question; the next finds the question and goes on to retire. Text set by
    // set_label is compared in its casify form, so the opening words must match those in the
    // constructor.
    if (text_string == casify("retire hurt"))
        return set_label("are you sure?", LINK_POINTS);
    // Comes before the innings is ended, so that the button is already inactive when retire_hurt
    // runs.
    deactivate();
    retire_hurt(world());
}

} // namespace kiv
