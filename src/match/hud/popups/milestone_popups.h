#pragma once

#include "career/teams/teams.h"
#include "framework/util/cached_image.h"
#include "match/flow/roles.h"
#include "match/hud/popups/par_popup.h"

namespace kiv {

/// Three lines of praise beside the batsman, until a tap.
class par_milestone_popup : public par_popup, public HoldsTable, public HoldsEnding {
protected:
    struct Line {
        std::string_view text;
        double y;
        double points;
    };

    explicit par_milestone_popup(Sound cheer);

    void open(double text_x, std::initializer_list<Line> lines);
    /// Brings the batsman in from beyond the view's right edge.
    void slide_in(Instance& figure, double to_x);
    virtual void close();
    void on_destroy() override;

private:
    Sound cheer_;
    std::vector<Handle<obj_tweener>> lines_;
};

class obj_popup_50 final : public par_milestone_popup {
public:
    obj_popup_50();

private:
    void on_create() override;
    void close() override;

    Handle<obj_tweener> player;
};

/// The batsman at full length, as on his character card.
class obj_popup_character final : public Instance {
public:
    /// Where the figure's pictures lie in the room; none without pictures for the player's side and skin.
    std::optional<Box> figure_box();

private:
    void on_create() override { depth = POPUP_DEPTH - 1; }
    void on_draw(Canvas& canvas) override;
    void paint(Canvas& canvas);
    std::optional<ProfilePose> pose(const Canvas& canvas) const;

    CachedImage image_;
};

class obj_popup_100 final : public par_milestone_popup {
public:
    obj_popup_100();

private:
    void on_create() override;
    void on_destroy() override;

    Handle<obj_popup_character> player;
};

} // namespace kiv
