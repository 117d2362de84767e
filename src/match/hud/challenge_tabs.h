#pragma once

#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "match/hud/par_tab.h"

namespace kiv {

/// One thing that a right-hand tab can keep track of.
struct TabKind {
    std::string_view name;
    std::string_view title;
    std::string (*value)(const Innings&, const Challenge&);
    /// Shows the over's balls, each no ball's letters smaller.
    bool balls_of_over = false;
};

/// A right-hand tab: a yellow title and a white value.
class par_slideout final : public par_tab {
public:
    par_slideout(const TabKind& kind, const Challenge& challenge);

    std::string_view name() const override { return kind_.name; }
    /// The value beside the title, as last shown.
    const std::optional<std::string>& value() const { return valueNow; }

private:
    /// All that a value can depend on. Comparing these each frame is far cheaper than writing the value out.
    using Tally = std::array<int, 7>;

    void on_create() override;
    void on_end_step() override;
    void show(std::string value);
    std::vector<Words> words_of_over() const;

    const TabKind& kind_;
    Challenge challenge_;
    std::optional<Tally> tally_;
    std::optional<std::string> valueNow;
    Timer blank_{*this, [] {}};
};

/// The two tabs that suit the challenge.
void create_challenge_tabs(World& world);

} // namespace kiv
