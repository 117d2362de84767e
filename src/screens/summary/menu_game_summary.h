#pragma once

#include "career/series/challenge_slots.h"
#include "career/specials/special_kind.h"
#include "framework/ui/menu.h"

namespace kiv {

/// The score card that closes every innings, in the match room. Its creation does all the innings' bookkeeping, in
/// one write; then it shows the card, the level bar, the rewards and the buttons that lead on.
class menu_game_summary final : public par_menu {
public:
    /// Cards earned by level-ups and not yet shown, in grant order.
    std::vector<SpecialKind> rewardList;
    bool videoAlreadyShown = false;
    bool completed = false;
    bool seriesComplete = false;
    bool careerComplete = false;
    double strikeRate = 0;
    int levelBefore = 1;
    int levelAfter = 1;
    int xpBefore = 0;
    int xpAfter = 0;
    int levelText = 1;
    /// The experience that the level bar shows.
    double custom = 0;
    bool showNewModePopup = false;
    bool didShowNewModePopup = false;
    /// The challenge as it stood when the innings ended, before any series advance.
    Challenge challenge;
    bool is20OB = false;

    /// Has the buttons come after that wait.
    void buttons_after(Duration wait) { buttons_timer_.arm(wait); }
    /// The next popup of the chain, or else the buttons.
    void continue_chain();

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    void judge();
    void write_dismissal_line();
    void advance_series();
    void record_achievements(int runs);
    void show_score_card();
    void gain_experience(int runs);
    void add_level_rewards();
    void comment();

    void show_rewards();
    void create_buttons();
    void create_offer();

    Timer offer_timer_{*this, [this] { create_offer(); }};
    Timer buttons_timer_{*this, [this] { create_buttons(); }};
    Timer rewards_timer_{*this, [this] { show_rewards(); }};
    Timer level_text_timer_{*this, [this] { levelText = levelAfter; }};
};

/// Opens the summary over the cleared table, unless one is open.
void open_game_summary(World& world);

/// The summary of this innings, or null.
menu_game_summary* game_summary(World& world);

} // namespace kiv
