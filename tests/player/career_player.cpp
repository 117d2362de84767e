/*
 * Plays the game through its text driver and keeps a score book of its own to hold against the
 * save file. Each turn of play_until asks player_ for actions on the latest look, sends them as
 * driver commands, and takes in the events and the new look. The summary's figures go into the
 * book just before its next button is tapped, and the book is compared with the save at the
 * following change of room. Disagreements and missing things gather in faults and play goes on,
 * while a refused command, a stuck player or a spent frame limit throws.
 */
#include "player/career_player.h"

#include "career/series/challenge_type.h"
#include "driver/saved_value.h"
#include "framework/save/save_file.h"

#include <algorithm>
#include <fmt/format.h>

#include <iostream>

namespace kiv {
namespace {

MemoryStorage with_save(const std::optional<std::string>& save)
{
    MemoryStorage storage;
    if (save)
        storage.files[std::string{SAVE_FILE}] = *save;
    return storage;
}

/// Longer than this without anything to do, the player is stuck.
constexpr long LONGEST_IDLE = 3000;

} // namespace

CareerPlayer::CareerPlayer(const Catalogue& catalogue, const HeadlessOptions& options,
                           const std::optional<std::string>& save)
    : storage_{with_save(save)}, driver_{catalogue, storage_, options}
{
    // The first look is taken before any frame is stepped, so that player_ has a screen to decide
    // on.
    refresh();
}

Json CareerPlayer::command(const std::string& line)
{
    Json answer = Json::parse(driver_.answer(line));
    // A refusal throws here with the line that caused it, so callers can use the answer without
    // checking it.
    if (answer.contains("error"))
        throw std::runtime_error{fmt::format("the driver refused '{}': {}", line, answer["error"].dump())};
    return answer;
}

void CareerPlayer::refresh()
{
    look_ = Look{command("look")};
}

void CareerPlayer::step(int frames)
{
    command(fmt::format("step {}", frames));
    // Events are read after the frames have run and the look is taken last, so look_ shows the
    // screen those frames led to.
    check_events();
    refresh();
}

void CareerPlayer::check_events()
{
    const Json answer = command("events");
    for (const Json& event : answer["events"]) {
        const std::string kind = event["kind"].get<std::string>();
        if (kind == "missing")
            faults.push_back(fmt::format("frame {}: missing {}", event["frame"].dump(), event["name"].dump()));
        else
            ++met()[kind + ":" + event["name"].get<std::string>()];
    }
}

void CareerPlayer::carry_out(const Action& action)
{
    switch (action.kind) {
    case Action::tap:
        command(fmt::format("down {} {}", action.at.x, action.at.y));
        // Sent as a plain command, so events and look are taken in once for the whole tap, by the
        // closing step(1).
        command("step 2");
        command("up");
        return step(1);
    case Action::drag:
        command(fmt::format("down {} {}", action.at.x, action.at.y));
        // Counting starts at 1 because the finger is already down at the start. With 4 frames from
        // x 0 to x 100 the moves go to 25, 50, 75 and 100, so the last one lands on the target.
        for (int i = 1; i <= action.frames; ++i) {
            command(fmt::format("move {} {}", action.along(i).x, action.along(i).y));
            command("step 1");
        }
        command(fmt::format("step {}", Action::DRAG_REST));
        command("up");
        return step(1);
    case Action::type: command("type " + action.text); return;
    case Action::enter:
        command("key return down");
        step(1);
        command("key return up");
        return;
    case Action::wait: return step(action.frames);
    }
}

std::string CareerPlayer::saved(int section, int key) const
{
    const auto file = storage_.files.find(SAVE_FILE);
    return file == storage_.files.end() ? "" : saved_value(file->second, section, std::to_string(key));
}

int CareerPlayer::saved_number(int section, int key) const
{
    const std::string text = saved(section, key);
    // An absent value counts as 0, and a fraction is cut off, so "12.0" gives 12.
    return text.empty() ? 0 : static_cast<int>(std::stod(text));
}

void CareerPlayer::play_career(long most_frames)
{
    play_until([this] { return met()["btn_new_career"] > 0 && room() == "rm_profile_create"; }, most_frames);
}

void CareerPlayer::visit_hall_of_fame(long most_frames)
{
    player_.to_characters = true;
    play_until([this] { return room() == "rm_characters" && look_.texts().size() > 2; }, most_frames);
    // These frames run without asking player_ for anything, so the room stays open for them before
    // the flag is cleared.
    step(120);
    player_.to_characters = false;
}

void CareerPlayer::play_to_series(int series, long most_frames)
{
    play_until([this, series] { return this->series() >= series; }, most_frames);
}

void CareerPlayer::play_until(const std::function<bool()>& goal, long most_frames)
{
    // The limit is counted from the current frame, not from the start of the career, and is tested
    // between turns, so a turn's actions may run past it.
    const long until = frame() + most_frames;
    long idle_since = frame();
    while (!goal()) {
        if (frame() > until)
            throw std::runtime_error{
                fmt::format("the goal was not reached in {} frames; the screen: {}", most_frames, look_.brief())};
        // Comparing the quotients reports once per 20000 frames even when a step jumps over the
        // exact multiple: going from 19990 to 20010 changes 0 to 1.
        if (verbose_ && frame() / 20000 != last_report_ / 20000) {
            last_report_ = frame();
            std::cerr << fmt::format("frame {} in {}: {} objects\n", frame(), room(), seen()["objects"].size());
        }
        // A new room lets the next summary be read, and is also the moment at which an innings
        // already read is checked against the save.
        if (room() != last_room_) {
            last_room_ = room();
            summary_read_ = false;
            if (check_pending_)
                check_book();
        }
        const std::vector<Action> actions = player_.next(look_);
        if (!player_.stuck.empty())
            throw std::runtime_error{fmt::format("{}; the screen: {}", player_.stuck, look_.brief())};
        for (const Action& action : actions) {
            // This must come before the tap is carried out, since carrying it out replaces look_
            // with the screen that follows.
            if (action.target == "btn_summary_next")
                read_summary();
            // Noted before the match, because the save may already be in the next series by the
            // time the summary tells of a win.
            if (action.target == "btn_challenge_card")
                series_played_ = series();
            carry_out(action);
        }
        // An empty list counts as idle too, as all_of holds for no elements; one action that is
        // not idle restarts the count.
        if (!std::ranges::all_of(actions, &Action::idle))
            idle_since = frame();
        if (frame() - idle_since > LONGEST_IDLE)
            throw std::runtime_error{
                fmt::format("nothing to tap for {} frames; the screen: {}", LONGEST_IDLE, look_.brief())};
    }
}

void CareerPlayer::read_summary()
{
    // The button may be tapped more than once in one visit, and a second reading would count the
    // innings twice.
    if (summary_read_)
        return;
    summary_read_ = true;
    std::vector<std::string> texts;
    for (const Json& text : look_.texts())
        texts.push_back(text.get<std::string>());
    // A label that is not found gives the size of the list, so the index after it is out of range
    // and number throws instead of reading some other text.
    const auto at = [&](std::string_view label) { return std::ranges::find(texts, label) - texts.begin(); };
    const auto number = [&](std::size_t index) {
        if (index >= texts.size())
            throw std::runtime_error{
                fmt::format("the game summary shows no number where it should: {}", look_.texts().dump())};
        return std::stoi(texts[index]);
    };
    const std::size_t fours = at("fouRs hit");
    if (fours >= texts.size())
        throw std::runtime_error{fmt::format("the game summary shows no fours: {}", look_.texts().dump())};
    // The runs are the first all-digit text after the fours' own number. With "fouRs hit", "4",
    // "not out", "57" the search starts at "not out", notes it, and stops at 57.
    std::size_t runs = fours + 2;
    bool not_out = false;
    for (; runs < texts.size() && !std::ranges::all_of(texts[runs], ::isdigit); ++runs)
        not_out = not_out || texts[runs] == "not out";
    Innings innings{.runs = number(runs),
                    .fours = number(fours + 1),
                    .sixes = number(at("siXes hit") + 1),
                    .not_out = not_out,
                    .twenty_overs = player_.in_twenty_overs()};
    for (const std::string& text : texts) {
        if (text.starts_with("challenge ") || text == "seRies complete!")
            ++challenges[text];
        // The pregame does not show the level, but the summary's band does, counting from 0.
        std::string lower = text;
        std::ranges::transform(lower, lower.begin(), ::tolower);
        // The length test keeps out a bare "level ", whose empty rest would pass all_of and make
        // stoi throw. "Level 3" sets the player's level to 4.
        if (lower.starts_with("level ") && lower.size() > 6 && std::ranges::all_of(lower.substr(6), ::isdigit))
            player_.level = std::stoi(lower.substr(6)) + 1;
    }
    // A 20 Rura Reda innings counts in the career's figures too.
    book.runs += innings.runs;
    ++book.innings;
    book.not_outs += innings.not_out;
    book.fours += innings.fours;
    book.sixes += innings.sixes;
    book.best = std::max(book.best, innings.runs);
    history.push_back(innings);
    check_pending_ = true;
    // Twenty-over innings leave the tally of challenges and the series flags untouched; check_book
    // likewise stops before the series for them.
    if (!innings.twenty_overs) {
        const bool series_won = std::ranges::find(texts, "seRies complete!") != texts.end();
        // A summary that tells of the series completed counts as a challenge won, even if it does
        // not say so separately.
        const bool won = series_won || std::ranges::find(texts, "challenge complete!") != texts.end();
        wins_in_series_ += won;
        if (series_won)
            next_series_ = series_played_ + 1;
        series_won_ = series_won;
    }
}

void CareerPlayer::check_book()
{
    check_pending_ = false;
    // A mismatch is recorded without throwing, so one wrong figure does not hide the others.
    const auto agree = [&](std::string_view what, int mine, int key) {
        const int stored = saved_number(SECTION_PROFILE, key);
        if (mine != stored)
            faults.push_back(fmt::format("after innings {}: the score book has {} {}, the save file {}", book.innings,
                                         mine, what, stored));
    };
    agree("runs", book.runs, PROFILE_RUNS);
    agree("innings", book.innings, PROFILE_MATCHES);
    agree("not-outs", book.not_outs, PROFILE_NOT_OUTS);
    agree("fours", book.fours, PROFILE_FOURS);
    agree("sixes", book.sixes, PROFILE_SIXES);
    agree("as best score", book.best, PROFILE_HIGH_SCORE);
    // The challenges won in the series, as the summaries told them, against the slots in the save file.
    if (history.back().twenty_overs)
        return;
    // After a series win the tally starts again from 0 and the slots are not compared this time.
    // next_series_ stays set for the check after the next innings that is not of twenty overs: a
    // win in series 4 sets it to 5, and that later check expects the save to be in series 5.
    if (series_won_) {
        series_won_ = false;
        wins_in_series_ = 0;
        return;
    }
    // Zero means that no series win is waiting to be confirmed, and a number above 45 is not
    // compared.
    if (next_series_ > 0 && next_series_ <= 45 && series() != next_series_)
        faults.push_back(fmt::format("after innings {}: a series was won, but the save file is in series {}",
                                     book.innings, series()));
    next_series_ = 0;
    int won = 0;
    for (int slot = 0; slot < SERIES_SLOTS; ++slot)
        won += saved_number(SECTION_SERIES, SERIES_STATUS + slot) == CHALLENGE_WON;
    if (won != wins_in_series_)
        faults.push_back(fmt::format("after innings {}: the summaries told of {} challenges won in series {}, the "
                                     "save file holds {}",
                                     book.innings, wins_in_series_, series(), won));
}

} // namespace kiv
