#pragma once

#include "framework/text/cached_text.h"
#include "screens/summary/menu_game_summary.h"
#include "screens/summary/reward_popups.h"
#include "screens/summary/summary_status.h"
#include "support/test_match.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kiv {

/// The save of a series in which that many slots besides the first are won already.
inline std::string series_save(int series, int won_besides_first, std::string more = {})
{
    std::string save = seasoned_save(series) + "[3]\n";
    for (int slot = 2; slot <= won_besides_first + 1; ++slot)
        save += fmt::format("{}={}\n{}=1\n", SERIES_STATUS + slot - 1, CHALLENGE_WON, SERIES_TEAM + slot - 1);
    return save + more;
}

/// An innings played through to its summary.
class SummaryMatch : public TestMatch {
public:
    using TestMatch::TestMatch;

    menu_game_summary& summary() { return the<menu_game_summary>(); }

    /// Taps through the end of the innings, and stops in the frame in which the summary opens.
    menu_game_summary& to_summary()
    {
        finish();
        return summary();
    }

    /// Dot balls until the overs or the balls run out.
    void play_out()
    {
        for (play_on(); !finished(); play_on())
            turn_pair(CARD_1, CARD_2);
    }

    /// The dismissal line as it reads, its parts in order.
    std::string dismissal_line()
    {
        std::vector<const text_static*> parts;
        for (const text_static& text : world().all<text_static>())
            if (text.y == 524)
                parts.push_back(&text);
        std::ranges::sort(parts, {}, &text_static::x);
        std::string line;
        for (const text_static* part : parts)
            line += part->myText;
        return line;
    }

    /// Runs that many frames, tapping away the achievements' messages.
    void watch(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (host().messages.open())
                dismiss_messages();
            step();
        }
    }

    /// Writes of the save file kept in the storage's history; the game service keeps its scores beside it.
    int save_writes()
    {
        return static_cast<int>(std::ranges::count_if(
            storage.history, [](const std::string& contents) { return contents.starts_with("["); }));
    }

    int profile(int key) { return mat_dataset_get_int(save(), SECTION_PROFILE, key); }
    int cards(SpecialKind kind) { return profile(PROFILE_CARDS_OWNED(kind)); }

    /// Waits for the summary's buttons, tapping away the achievements' messages, and says which there are.
    std::vector<std::string> buttons()
    {
        step_until([this] {
            if (host().messages.open())
                dismiss_messages();
            return world().exists<btn_summary_next, btn_summary_show_rating>();
        });
        std::vector<std::string> names;
        for_summary_buttons(world(), [&](par_button& button) { names.emplace_back(button.name()); });
        return names;
    }
};

} // namespace kiv
