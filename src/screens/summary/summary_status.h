#pragma once

#include "career/series/challenge_slots.h"
#include "framework/ui/button.h"
#include "framework/util/cached_image.h"

namespace kiv {

/// The band across the top of the summary that states the result, and later announces the career rating.
class obj_summary_status final : public Instance {
public:
    obj_summary_status(bool career_complete, bool series_complete, bool success, std::optional<ChallengeType> type)
        : careerComplete{career_complete}, seriesComplete{series_complete}, success{success}, type_{type}
    {
    }

    bool careerComplete;
    const bool seriesComplete;
    const bool success;
    bool summary = false;
    Color statusBackgroundColour;
    bool redraw = true;

    /// The career summary takes over: the band announces the rating.
    void user_event_0();
    std::string large_text() const;
    /// Empty when there is none.
    std::string second_line() const;

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    std::optional<ChallengeType> type_;
    CachedImage mySurface;
    unsigned painted_generation_ = 0;
};

/// The summary's buttons take input only once its reward cards have all been shown.
class par_summary_button : public par_button {
public:
    void activate() override;

protected:
    void on_create() override;
};

class btn_summary_next final : public par_summary_button {
    void on_create() override;
    void on_click() override;
};

class btn_summary_share final : public par_summary_button {
    void on_create() override;
    void on_click() override;
};

class btn_summary_show_rating final : public par_summary_button {
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;
};

template <class Each>
void for_summary_buttons(World& world, Each each)
{
    for (par_button& button : world.all<btn_summary_next>())
        each(button);
    for (par_button& button : world.all<btn_summary_share>())
        each(button);
    for (par_button& button : world.all<btn_summary_show_rating>())
        each(button);
}

void summary_buttons_on(World& world);
void summary_buttons_off(World& world);

/// Writes the screen but its button row to a picture, and opens the share sheet on it, once this frame is drawn.
class obj_summary_capture final : public Instance {
    void on_create() override;
    void on_draw_gui(Canvas& canvas) override;
};

} // namespace kiv
