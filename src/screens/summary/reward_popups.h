#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/button.h"
#include "framework/ui/tweener.h"
#include "screens/common/reward_panel.h"
#include "services/ads/video_offer.h"

namespace kiv {

/// What the three popups over the summary share: the panel, the entrance of the contents, the close.
class par_summary_popup : public Instance {
public:
    /// Its button, or the ads controller, has it close.
    void close_soon();
    bool closing() const { return closing_; }

protected:
    explicit par_summary_popup(RewardPanel panel) : panel_{std::move(panel)} {}

    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    virtual void create_contents() = 0;
    /// Timer 1: the popup is gone.
    virtual void on_end() = 0;

    obj_tweener& add_text(double y, std::string_view text, double points, Color color);
    obj_tweener& add_picture(double y, const Sprite& picture);
    template <class Button>
    Button& add_button(double x, double y)
    {
        Button& button = world().create<Button>(x, y);
        button.depth = depth - 2;
        buttons_.emplace_back(button);
        return button;
    }

private:
    void close();

    RewardPanel panel_;
    std::vector<Handle<obj_tweener>> elements_;
    std::vector<Handle<par_button>> buttons_;
    bool closing_ = false;
    Timer close_timer_{*this, [this] { close(); }};
};

class obj_new_mode_popup final : public par_summary_popup {
public:
    obj_new_mode_popup();

private:
    void create_contents() override;
    void on_end() override;
};

class obj_card_reward_popup final : public par_summary_popup {
public:
    obj_card_reward_popup();

    SpecialKind card = SPECIAL_REVEAL;
    /// Made for a watched video: the chain does not go on from it.
    bool fromAd = false;

private:
    void on_create() override;
    void create_contents() override;
    void on_end() override;
};

/// The free card for a rewarded video, after a missed challenge.
class obj_card_video_reward_popup final : public par_summary_popup, public VideoOffer {
public:
    obj_card_video_reward_popup();

    SpecialKind card = SPECIAL_REVEAL;

    std::optional<SpecialKind> free_card() const override { return card; }
    bool is_open() const override { return !closing(); }
    void on_video_watched() override;
    void on_video_lost() override;

    /// Continue was pressed with the offer open.
    void remove_close_button();

private:
    void on_create() override;
    void create_contents() override;
    void on_end() override;
    void on_draw(Canvas& canvas) override;

    Handle<par_button> watch_;
    Handle<par_button> close_;
};

/// The card on offer at that stored level.
SpecialKind free_card_for_level(Random& random, int level);

/// "awesome!" and "take card": one click at most every five frames, however it comes.
class par_popup_button : public par_button {
protected:
    void on_create() override;
    void on_click() override;
};

class btn_new_mode_dismiss final : public par_popup_button {
    void on_create() override;
};

class btn_reward_take final : public par_popup_button {
    void on_create() override;
};

class btn_summary_watch_video final : public par_button {
    void on_create() override;
    void on_click() override;
};

class btn_summary_reward_exit final : public par_button {
    void on_create() override;
    void on_click() override;
};

} // namespace kiv
