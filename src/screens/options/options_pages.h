#pragma once

#include "framework/ui/drag_strip.h"
#include "framework/util/cached_image.h"
#include "screens/common/paged_strip.h"

namespace kiv {

enum OptionsPage { OPTIONS_PAGE_GAME = 1, OPTIONS_PAGE_CREDITS = 2, OPTIONS_PAGE_TEAM = 3 };

/// A button that rides on a page of the settings, at a fixed offset from the page's centre.
class par_options_page_button : public par_strip_button {
public:
    par_options_page_button() { depth = DEPTH; }

    static constexpr Depth DEPTH = -1100;
    /// From the page's centre line.
    double offset_x = 0;
};

/// One page of the settings. It draws its texts once into an image of its own and owns its buttons.
class obj_options_screen final : public Instance {
public:
    explicit obj_options_screen(OptionsPage shown) : page{shown} { depth = -1000; }

    const OptionsPage page;
    std::vector<Handle<par_options_page_button>> myObjects;

    /// Makes the page's buttons.
    void make_buttons();
    /// Has the texts drawn afresh.
    void redraw() { mySurface.invalidate(); }
    /// Moves the page, and its buttons with it.
    void place(double page_x);

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;
    void paint(Canvas& canvas) const;

    template <class Button, class... Args>
    Button& add(double offset_x, double at_y, Args&&... args);

    CachedImage mySurface;
};

/// The three pages of the settings, dragged sideways by the finger and brought to rest with one centred.
class obj_options_scroll final : public Instance {
public:
    static constexpr int numberOfPages = 3;

    /// The page that the strip is settling on, from 1.
    int closestPage() const { return strip_.closest_page().value_or(0) + 1; }
    void draw_dots(Canvas& canvas) const;

private:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;

    PagedStrip strip_;
    std::array<Handle<obj_options_screen>, numberOfPages> pages_;
};

/// A toggle of one option of the save's settings.
class btn_options_game final : public par_options_page_button {
public:
    explicit btn_options_game(int option) : buttonFor{option} {}

    const int buttonFor;
    bool enabled = true;

    /// Shows the option as it stands.
    void refresh();

private:
    void on_create() override;
    void on_click() override;
};

/// Opens one of the credits' links.
class btn_options_credits : public par_options_page_button {
public:
    /// `label` empty for an image button.
    btn_options_credits(std::string_view label, std::string link, const Sprite& picture = "spr_btn_yellow_md");

    const std::string target;

private:
    void on_click() override;
};

/// Ends the innings as retired hurt, at the second tap.
class btn_options_retire final : public par_options_page_button {
public:
    btn_options_retire();

private:
    void on_click() override;
};

/// Opens a link of the credits, unless it is neither a web page nor a phone's store.
void open_link(World& world, std::string_view url);

} // namespace kiv
