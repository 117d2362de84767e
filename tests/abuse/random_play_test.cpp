// Random play: a careless player on every device and from every stage of a career. Whatever he does, an innings is
// counted once, and a plain player can always take the innings he leaves to its summary.
//
// The long form: KIV_ABUSE_FRAMES=20000000 KIV_ABUSE_SEED=1000 kiv-tests --gtest_filter='RandomPlay.*'

#include "framework/events/event.h"
#include "framework/events/generic_events.h"
#include "framework/ui/button.h"
#include "framework/ui/ctr_pause.h"
#include "support/abuse_saves.h"
#include "support/players.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kiv {
namespace {

struct Setup {
    const char* name;
    HeadlessOptions host;
};

const Setup SETUPS[] = {
    {"desktop", {}},
    {"android", {.device = Device::android}},
    {"ios", {.device = Device::ios, .room_speed = 30}},
    {"debug", {.profile = BuildProfile::debug}},
};

/// The longest a plain player needs to finish any innings from wherever it stands.
constexpr int INNINGS_FRAMES = 60'000;

struct Outcome {
    std::string fault;
    long frames = 0;
    int summaries = 0;
};

/// Abuses a game for about that many frames, in spells between which a plain player takes the game back to a match;
/// at the end, he finishes the innings on the table.
Outcome abuse(const CareerStage& stage, const Setup& setup, std::uint64_t seed, long frames)
{
    HeadlessOptions host = setup.host;
    host.seed = seed;
    TestGame game{host, stage.save};
    InningsCount count{game};
    Abuser abuser{game, seed};
    PlainPlayer plain{game};
    std::mt19937_64 spells{seed};
    Outcome run;
    const auto where = [&](std::string_view what) {
        const std::string* message = game.host().messages.open();
        std::vector<std::string> buttons;
        for (par_button& button : game.world().all<par_button>())
            buttons.push_back(fmt::format("{}{}", button.name(), button.is_active ? "" : " (inactive)"));
        std::vector<std::string> events;
        for (const par_event& event : game.world().all<par_event>()) {
            const auto* wait = dynamic_cast<const eve_wait_object_not_exist*>(&event);
            events.push_back(fmt::format("{}{}{}", event.name(),
                                         wait ? " for " + std::string{wait->myObject->name} : "",
                                         event.queued() ? " (queued)" : ""));
        }
        std::vector<std::string> awake;
        for (const Instance& instance : game.world().all<Instance>())
            if (!instance.persistent)
                awake.push_back(std::string{instance.name()});
        const ctr_pause* pause = game.world().first<ctr_pause>();
        events.push_back(pause && pause->is_paused() ? "paused" : "not paused");
        const std::vector<std::string> log = game.journal(Journal::Kind::log);
        const std::vector<std::string> last_log{log.end() - std::min<long>(12, std::ssize(log)), log.end()};
        return fmt::format("{} (from {} on {}, seed {}, frame {}, in {}, showing: {}; message: {}; buttons: {}; "
                           "events: {}; log: {}; instances: {})",
                           what, stage.name, setup.name, seed, game.host().journal.frame,
                           room_name(game.world().room()), fmt::join(game.texts(), " | "), message ? *message : "none",
                           fmt::join(buttons, ", "), fmt::join(events, ", "), fmt::join(last_log, " / "),
                           fmt::join(awake, " "));
    };
    const auto counted = [&] {
        if (!count.check() && run.fault.empty())
            run.fault = where(count.fault);
        return run.fault.empty();
    };
    const long start = game.host().journal.frame;
    const auto spent = [&] { return game.host().journal.frame - start; };
    while (spent() < frames && run.fault.empty()) {
        // The plain player takes the game to the table, from wherever the last spell left it.
        const long to_match = game.host().journal.frame;
        while (!in_match(game.world()) && counted()) {
            if (game.host().journal.frame - to_match > 20'000) {
                run.fault = where("a plain player finds no way to a match");
                break;
            }
            plain.act();
        }
        const long spell = std::uniform_int_distribution<long>{100, 6000}(spells);
        const long from = game.host().journal.frame;
        while (game.host().journal.frame - from < spell && spent() < frames && counted())
            abuser.act();
        if (!run.fault.empty())
            break;
        const long finishing = game.host().journal.frame;
        while (in_match(game.world()) && counted()) {
            if (game.host().journal.frame - finishing > INNINGS_FRAMES) {
                run.fault = where("a plain player cannot finish the innings");
                break;
            }
            plain.act();
        }
    }
    run.frames = spent();
    run.summaries = count.summaries;
    if (!run.fault.empty())
        run.fault += "\nthe save:\n" + game.storage.files[std::string{SAVE_FILE}];
    return run;
}

TEST(RandomPlay, NoInningsIsCountedTwiceAndNoneIsADeadEnd)
{
    // Short in every run; long by hand.
    const long frames = abuse_size("KIV_ABUSE_FRAMES", 16 * 10'000);
    const auto first_seed = static_cast<std::uint64_t>(abuse_size("KIV_ABUSE_SEED", 1));
    const std::vector<CareerStage> stages = career_stages();
    const long configurations = static_cast<long>(stages.size() * std::size(SETUPS));
    // Every stage on every setup, in runs of at most this many frames, each from a fresh launch.
    const long each = std::clamp(frames / configurations, 1L, 200'000L);
    long total = 0;
    int summaries = 0;
    int faults = 0;
    // One seed of a long run again, with the same first seed and frames.
    const auto only = static_cast<std::uint64_t>(abuse_size("KIV_ABUSE_ONLY", 0));
    for (std::uint64_t seed = only ? only : first_seed; total < frames && faults < 5; ++seed) {
        total += only ? frames : 0;
        const long which = static_cast<long>(seed - first_seed) % configurations;
        const Outcome run = abuse(stages[which / std::size(SETUPS)], SETUPS[which % std::size(SETUPS)], seed, each);
        if (!run.fault.empty())
            ADD_FAILURE() << run.fault;
        faults += !run.fault.empty();
        total += run.frames;
        summaries += run.summaries;
    }
    std::printf("random play: %ld frames, %d innings to their summary\n", total, summaries);
}

} // namespace
} // namespace kiv
