#include "player/player.h"

#include "support/test_game.h"

#include <fmt/format.h>

#include <iostream>

namespace kiv {

namespace {

MemoryStorage with_save(const std::optional<std::string>& save)
{
    MemoryStorage storage;
    if (save)
        storage.files["data2.ini"] = *save;
    return storage;
}

} // namespace

AutoPlayer::AutoPlayer(const HeadlessOptions& options, const std::optional<std::string>& save)
    : storage_{with_save(save)}, driver_{test_catalogue(), storage_, options}
{
    refresh();
}

Json AutoPlayer::command(const std::string& line)
{
    Json answer = Json::parse(driver_.answer(line));
    if (answer.contains("error"))
        throw std::runtime_error{fmt::format("the driver refused '{}': {}", line, answer["error"].dump())};
    return answer;
}

void AutoPlayer::refresh()
{
    look_ = command("look");
}

void AutoPlayer::step(int frames)
{
    command(fmt::format("step {}", frames));
    check_events();
    refresh();
}

void AutoPlayer::check_events()
{
    const Json answer = command("events");
    for (const Json& event : answer["events"]) {
        const std::string kind = event["kind"].get<std::string>();
        if (kind == "missing")
            faults.push_back(fmt::format("frame {}: missing {}", event["frame"].dump(), event["name"].dump()));
        else
            ++met[kind + ":" + event["name"].get<std::string>()];
    }
}

void AutoPlayer::tap(double x, double y)
{
    command(fmt::format("down {} {}", x, y));
    command("step 2");
    command("up");
    step(1);
}

void AutoPlayer::tap(const Json& object)
{
    const std::string what = object["name"].dump() + object["box"].dump();
    same_taps_ = what == last_tap_ ? same_taps_ + 1 : 0;
    last_tap_ = what;
    if (same_taps_ > 300)
        throw std::runtime_error{
            fmt::format("tapped {} 300 times and nothing came of it; the screen: {}", what, screen())};
    if (verbose && object["name"] != "obj_card")
        std::cerr << fmt::format("{} tapping {} {}\n", frame(), object["name"].dump(), object.value("label", ""));
    const Json& box = object["box"];
    tap((box[0].get<double>() + box[2].get<double>()) / 2, (box[1].get<double>() + box[3].get<double>()) / 2);
}

const Json* AutoPlayer::find(std::string_view name, bool active_only) const
{
    for (const Json& object : look_["objects"])
        if (object["name"] == name && (!active_only || object.value("active", false)))
            return &object;
    return nullptr;
}

std::vector<const Json*> AutoPlayer::all(std::string_view name) const
{
    std::vector<const Json*> found;
    for (const Json& object : look_["objects"])
        if (object["name"] == name)
            found.push_back(&object);
    return found;
}

bool AutoPlayer::shows(std::string_view text) const
{
    for (const Json& each : look_["texts"])
        if (each.get<std::string>().find(text) != std::string::npos)
            return true;
    return false;
}

std::string AutoPlayer::saved(int section, int key) const
{
    const auto file = storage_.files.find("data2.ini");
    const std::string text = file == storage_.files.end() ? "" : file->second;
    const std::size_t heading = text.find(fmt::format("[{}]\n", section));
    if (heading == std::string::npos)
        return {};
    const std::string wanted = fmt::format("\n{}=", key);
    const std::size_t line = text.find(wanted, heading);
    if (line == std::string::npos || line > text.find("\n[", heading + 1))
        return {};
    const std::size_t value = line + wanted.size();
    return text.substr(value, text.find('\n', value) - value);
}

int AutoPlayer::saved_number(int section, int key) const
{
    const std::string text = saved(section, key);
    return text.empty() ? 0 : static_cast<int>(std::stod(text));
}

void AutoPlayer::play_career(long most_frames)
{
    play_until([this] { return met["btn_new_career"] > 0 && room() == "rm_profile_create"; }, most_frames);
}

void AutoPlayer::visit_hall_of_fame(long most_frames)
{
    to_characters_ = true;
    play_until([this] { return room() == "rm_characters" && look_["texts"].size() > 2; }, most_frames);
    step(120);
    to_characters_ = false;
}

void AutoPlayer::play_to_series(int series, long most_frames)
{
    play_until([this, series] { return this->series() >= series; }, most_frames);
}

void AutoPlayer::play_until(const std::function<bool()>& goal, long most_frames)
{
    const long until = frame() + most_frames;
    long idle_since = frame();
    while (!goal()) {
        if (frame() > until)
            throw std::runtime_error{
                fmt::format("the goal was not reached in {} frames; the screen: {}", most_frames, screen())};
        if (verbose && frame() / 20000 != last_report_ / 20000) {
            last_report_ = frame();
            std::cerr << fmt::format("frame {} in {}: {} objects\n", frame(), room(), look_["objects"].size());
        }
        if (act())
            idle_since = frame();
        else
            step(4);
        if (frame() - idle_since > 3000)
            throw std::runtime_error{fmt::format("nothing to tap for 3000 frames; the screen: {}", screen())};
    }
}

std::string AutoPlayer::screen() const
{
    Json objects = Json::array();
    for (const Json& object : look_["objects"])
        if (object["x"] != -1000 || object.contains("box")) {
            Json brief = object;
            brief.erase("image");
            objects.push_back(brief);
        }
    return fmt::format("frame {} in {}, message {}; objects {}; texts {}", frame(), room(), look_["message"].dump(),
                       objects.dump(), look_["texts"].dump());
}

void AutoPlayer::read_summary()
{
    if (summary_read_)
        return;
    summary_read_ = true;
    std::vector<std::string> texts;
    for (const Json& text : look_["texts"])
        texts.push_back(text.get<std::string>());
    if (verbose)
        std::cerr << fmt::format("summary: {}\n", look_["texts"].dump());
    const auto at = [&](std::string_view label) { return std::ranges::find(texts, label) - texts.begin(); };
    const auto number = [&](std::size_t index) {
        if (index >= texts.size())
            throw std::runtime_error{
                fmt::format("the game summary shows no number where it should: {}", look_["texts"].dump())};
        return std::stoi(texts[index]);
    };
    const std::size_t fours = at("fouRs hit");
    if (fours >= texts.size())
        throw std::runtime_error{fmt::format("the game summary shows no fours: {}", look_["texts"].dump())};
    std::size_t runs = fours + 2;
    bool not_out = false;
    for (; runs < texts.size() && !std::ranges::all_of(texts[runs], ::isdigit); ++runs)
        not_out = not_out || texts[runs] == "not out";
    Innings innings{.runs = number(runs),
                    .fours = number(fours + 1),
                    .sixes = number(at("siXes hit") + 1),
                    .not_out = not_out,
                    .twenty_overs = in_20_overs_};
    for (const std::string& text : texts)
        if (text.starts_with("challenge ") || text == "seRies complete!")
            ++challenges[text];
    if (std::ranges::find(texts, "challenge missed!") != texts.end())
        missed_.insert(chosen_slot_);
    if (std::ranges::find(texts, "seRies complete!") != texts.end())
        missed_.clear();
    // A 20 Rura Reda innings counts in the career's figures too.
    book.runs += innings.runs;
    ++book.innings;
    book.not_outs += innings.not_out;
    book.fours += innings.fours;
    book.sixes += innings.sixes;
    book.best = std::max(book.best, innings.runs);
    history.push_back(innings);
    check_pending_ = true;
    if (!innings.twenty_overs) {
        const bool series_won = std::ranges::find(texts, "seRies complete!") != texts.end();
        const bool won = series_won || std::ranges::find(texts, "challenge complete!") != texts.end();
        wins_in_series_ += won;
        if (series_won)
            next_series_ = series_played_ + 1;
        series_won_ = series_won;
    }
}

void AutoPlayer::check_book()
{
    check_pending_ = false;
    const auto agree = [&](std::string_view what, int mine, int key) {
        const int stored = saved_number(2, key);
        if (mine != stored)
            faults.push_back(fmt::format("after innings {}: the score book has {} {}, the save file {}", book.innings,
                                         mine, what, stored));
    };
    agree("runs", book.runs, 6);
    agree("innings", book.innings, 5);
    agree("not-outs", book.not_outs, 27);
    agree("fours", book.fours, 12);
    agree("sixes", book.sixes, 13);
    agree("as best score", book.best, 7);
    // The challenges won in the series, as the summaries told them, against the slots in the save file.
    if (history.back().twenty_overs)
        return;
    if (series_won_) {
        series_won_ = false;
        wins_in_series_ = 0;
        return;
    }
    if (next_series_ > 0 && next_series_ <= 45 && series() != next_series_)
        faults.push_back(fmt::format("after innings {}: a series was won, but the save file is in series {}",
                                     book.innings, series()));
    next_series_ = 0;
    int won = 0;
    for (int slot = 0; slot < 6; ++slot)
        won += saved_number(3, slot) == 1;
    if (won != wins_in_series_)
        faults.push_back(fmt::format("after innings {}: the summaries told of {} challenges won in series {}, the "
                                     "save file holds {}",
                                     book.innings, wins_in_series_, series(), won));
}

bool AutoPlayer::act()
{
    if (room() != last_room_) {
        last_room_ = room();
        summary_read_ = false;
        if (check_pending_)
            check_book();
        in_20_overs_ = room() == "rm_20_OB";
        twenty_overs_played_ += in_20_overs_;
        panel_opened_ = 0;
        wants_out_ = false;
        typed_name_ = chose_skin_ = chose_flag_ = chose_challenge_ = false;
        picks_ = 0;
        visited_store_ = false;
        drags_ = 0;
        picker_since_ = 0;
        refused_.clear();
        tapped_specials_.clear();
    }
    if (!look_["message"].is_null()) {
        ++met["message box:" + look_["message"].get<std::string>()];
        const Json& view = look_["view"];
        tap((view[0].get<double>() + view[2].get<double>()) / 2, (view[1].get<double>() + view[3].get<double>()) / 2);
        return true;
    }
    const std::string where = room();
    if (where == "rm_splash") {
        tap(540, 960);
        return true;
    }
    if (where == "rm_startscreen" && to_characters_) {
        const Json* profile = find("btn_screen_start_profile");
        if (profile)
            tap(*profile);
        return profile;
    }
    if (where == "rm_profile_create" && act_in_creation())
        return true;
    if (where == "rm_pregame" && act_in_pregame())
        return true;
    if (where == "rm_game_mode") {
        const bool twenty = twenty_overs_played_ == 0;
        for (const Json* button : all("btn_start_game"))
            if (button->value("active", false) &&
                (button->value("label", "").find("eda") != std::string::npos) == twenty) {
                tap(*button);
                return true;
            }
    }
    if ((where == "rm_main" || where == "rm_20_OB") && act_in_match())
        return true;
    return tap_first_of({"btn_tooltip_okay", "btn_reward_take", "btn_new_mode_dismiss", "btn_summary_watch_video",
                         "btn_summary_reward_exit", "btn_pack_open", "btn_show_me_more", "btn_summary_show_rating",
                         "btn_summary_next", "btn_new_career", "btn_start_game", "btn_start_screen",
                         "btn_screen_start_profile"});
}

bool AutoPlayer::tap_first_of(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        if (const Json* button = find(name)) {
            ++met[std::string{name}];
            if (name == "btn_new_career")
                ++met["career summary"];
            if (name == "btn_summary_next")
                read_summary();
            tap(*button);
            return true;
        }
    return false;
}

bool AutoPlayer::act_in_creation()
{
    if (!typed_name_) {
        const Json* bar = find("btn_create_char_step_1");
        if (!bar)
            return false;
        tap(*bar);
        step(30);
        command(met["career summary"] == 0 ? "type Auto Player" : "type Next Player");
        command("key return down");
        step(1);
        command("key return up");
        step(60);
        typed_name_ = true;
        return true;
    }
    if (!chose_skin_)
        if (const Json* skin = find("btn_char_skin")) {
            tap(*skin);
            chose_skin_ = true;
            step(60);
            return true;
        }
    if (!chose_flag_) {
        for (const Json* flag : all("obj_flag_scroll"))
            if (flag->contains("box") && flag->value("active", false)) {
                tap(*flag);
                chose_flag_ = true;
                return true;
            }
    }
    if (const Json* create = find("btn_create_char")) {
        tap(*create);
        return true;
    }
    return false;
}

bool AutoPlayer::in_view(const Json& object) const
{
    const Json& view = look_["view"];
    const Json& box = object["box"];
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    return x > view[0].get<double>() && x < view[2].get<double>() && y > view[1].get<double>() &&
           y < view[3].get<double>();
}

bool AutoPlayer::act_in_pregame()
{
    for (const std::string_view name : {"btn_tooltip_okay", "btn_pack_open", "btn_show_me_more"})
        if (const Json* button = find(name)) {
            ++met[std::string{name}];
            tap(*button);
            return true;
        }
    // While a bought pack is shown and opened, the pregame below waits.
    for (const std::string_view name :
         {"obj_iap_bought_popup", "ctr_card_display", "obj_pack", "obj_card_display_single"})
        if (find(name, false))
            return false;
    // The pack's reveal ends in a fresh pregame.
    if (chose_challenge_ && !find("obj_challenge_selected", false) && find("btn_challenge_card"))
        chose_challenge_ = false, picks_ = 0, drags_ = 0, picker_since_ = 0, refused_.clear();
    if (to_characters_)
        if (const Json* back = find("btn_pregame_back")) {
            tap(*back);
            return true;
        }
    // From level 5 the back button leads to the mode choice, and from there to a 20 Rura Reda.
    if (!chose_challenge_ && twenty_overs_played_ == 0 && saved_number(2, 3) >= 5)
        if (const Json* back = find("btn_pregame_back"); back && find("btn_challenge_card")) {
            tap(*back);
            return true;
        }
    if (!chose_challenge_) {
        const auto cards = all("btn_challenge_card");
        if (cards.empty() || !cards.front()->value("active", false))
            return false;
        // A slot that was missed in this series is tried again only when every open slot was.
        const Json* card = cards[innings_seen_ % cards.size()];
        for (const Json* each : cards)
            if (!missed_.contains((*each)["challengeNumber"].get<int>())) {
                card = each;
                break;
            }
        chosen_slot_ = (*card)["challengeNumber"].get<int>();
        series_played_ = series();
        tap(*card);
        chose_challenge_ = true;
        ++innings_seen_;
        step(120);
        challenge_ = look_["texts"].dump();
        if (verbose)
            std::cerr << fmt::format("challenge: {}\n", challenge_);
        return true;
    }
    // Packs are bought now and then: a starter, a value and a super pack.
    if (find("menu_iap_store", false)) {
        std::vector<const Json*> packs;
        for (const Json* pack : all("btn_iap_buy_pack"))
            if (pack->value("active", false))
                packs.push_back(pack);
        if (packs.empty() || bought_here_)
            return false;
        const Json& pack = *packs[packs_bought_ % packs.size()];
        ++packs_bought_;
        bought_here_ = true;
        ++met["pack bought:" + pack["pack"].dump()];
        tap(pack);
        return true;
    }
    if (packs_bought_ < 3 && innings_seen_ >= 3 + 4 * packs_bought_ && !visited_store_)
        for (const Json* card : all("obj_card_special_scroll"))
            if (card->value("active", false) && (*card)["special"] == 1000) {
                visited_store_ = true;
                bought_here_ = false;
                tap(*card);
                return true;
            }
    // Up to four special cards go in, the kinds played least first.
    int ticked = 0;
    std::vector<const Json*> choices;
    bool unplayed_out_of_view = false;
    for (const Json* card : all("obj_card_special_scroll")) {
        if (!card->value("active", false) || (*card)["special"].get<int>() >= 1000)
            continue;
        if (!in_view(*card)) {
            unplayed_out_of_view =
                unplayed_out_of_view || ((*card)["x"].get<double>() > look_["view"][2].get<double>() &&
                                         played_[(*card)["special"].get<int>()] == 0);
            continue;
        }
        if ((*card)["selected"] == 1)
            ++ticked;
        else if (!refused_.contains((*card)["special"].get<int>()))
            choices.push_back(card);
    }
    // The strip must be at rest, with its cards laid out, or a tap is taken for a drag.
    if (find("obj_pregame_special_scroll", false)) {
        if (picker_since_ == 0)
            picker_since_ = frame();
        if (frame() - picker_since_ < 40)
            return false;
    }
    for (const Json* card : all("obj_card_special_scroll"))
        if ((*card)["special"] == 1000) {
            const double x = (*card)["x"].get<double>();
            const bool moving = x != strip_x_;
            strip_x_ = x;
            if (moving)
                return false;
        }
    // The strip is dragged along to bring kinds never played into view.
    if (unplayed_out_of_view && drags_ < 3 && ticked < 4 && choices.empty()) {
        ++drags_;
        command("down 1100 1574");
        for (int i = 1; i <= 20; ++i) {
            command(fmt::format("move {} 1574", 1100 - 11 * i));
            command("step 1");
        }
        command("step 10");
        command("up");
        step(60);
        return true;
    }
    if (ticked < 4 && !choices.empty() && picks_ < 8) {
        std::ranges::stable_sort(choices, {}, [&](const Json* card) { return played_[(*card)["special"].get<int>()]; });
        ++picks_;
        const int kind = (*choices.front())["special"].get<int>();
        tap(*choices.front());
        // A kind that is not owned does not tick; it is left alone for the rest of this visit.
        step(2);
        bool ticked_now = false;
        for (const Json* card : all("obj_card_special_scroll"))
            ticked_now = ticked_now || ((*card)["special"] == kind && (*card)["selected"] == 1);
        if (!ticked_now)
            refused_.insert(kind);
        if (verbose) {
            std::string picker;
            for (const Json* card : all("obj_card_special_scroll"))
                picker += fmt::format(" {}{}@{}", (*card)["special"].dump(), (*card)["selected"] == 1 ? "*" : "",
                                      (*card)["x"].dump());
            std::cerr << fmt::format("picked {}: {} ({}) tooltip {}\n", kind, ticked_now ? "ticked" : "refused", picker,
                                     find("obj_tooltip_pregame", false) != nullptr);
        }
        return true;
    }
    if (const Json* start = find("btn_pregame_start")) {
        if (verbose) {
            std::string picker;
            for (const Json* card : all("obj_card_special_scroll"))
                picker += fmt::format(" {}{}{}@{}", (*card)["special"].dump(), card->value("active", false) ? "" : "-",
                                      (*card)["selected"] == 1 ? "*" : "", (*card)["x"].dump());
            picker += fmt::format(" picks {} drags {}", picks_, drags_);
            std::cerr << fmt::format("picker:{}\n", picker);
        }
        tap(*start);
        return true;
    }
    return false;
}

namespace {

constexpr int CARD_6 = 16, CARD_4 = 15, CARD_HOWZAT = 17, CARD_RUN_OUT = 18, CARD_NO_BALL = 19;

} // namespace

bool AutoPlayer::act_in_match()
{
    if (find("obj_tooltip_tutorial", false) && find("btn_tooltip_okay"))
        ++met["tutorial"];
    if (tap_first_of({"btn_tooltip_okay", "btn_dismiss_popup", "btn_show_cards", "btn_screen_user_event"}))
        return true;
    if (shows("to shuffle caRds")) {
        tap(768, 1000);
        return true;
    }
    // The run-out: a run card saves the batsman; a RUN OUT card is taken when the player means to be out.
    if (const auto cards = all("obj_card_minigame"); !cards.empty()) {
        const Json* pick = nullptr;
        for (const Json* card : cards)
            if (card->value("active", false) && (!pick || (wants_out_ == ((*card)["faceValue"] == CARD_RUN_OUT))))
                pick = card;
        if (!pick)
            return false;
        ++met["run-out minigame"];
        tap(*pick);
        return true;
    }
    if (const Json* watch = find("btn_drs_watch_video")) {
        ++met["review minigame"];
        if (const Json* skip = find("btn_drs_video_skip"); skip && (wants_out_ || reviews_ % 2 == 1))
            tap(*skip);
        else
            tap(*watch);
        ++reviews_;
        return true;
    }
    // The 20 Rura Reda's card panel: a card is picked and played.
    if (const Json* play = find("btn_play_selected_card")) {
        tap(*play);
        return true;
    }
    for (const Json* card : all("obj_20OBgame_card_special_scroll"))
        if (card->value("active", false) && (*card)["selected"] != 1) {
            ++met["20 Rura Reda card:" + (*card)["special"].dump()];
            ++played_[(*card)["special"].get<int>()];
            tap(*card);
            return true;
        }
    if (const Json* close = find("btn_popup_close")) {
        tap(*close);
        return true;
    }
    // A special card not yet played in this innings is played at the first chance.
    if (const Json* tooltip_use = find("btn_tooltip_use")) {
        tap(*tooltip_use);
        return true;
    }
    for (const Json* special : all("obj_card_special"))
        if (special->value("active", false) && !tapped_specials_.contains((*special)["x"].get<double>())) {
            if ((*special)["special"] != 1001 || ++panel_opened_ >= 3)
                tapped_specials_.insert((*special)["x"].get<double>());
            ++met["special:" + (*special)["special"].dump()];
            ++played_[(*special)["special"].get<int>()];
            tap(*special);
            return true;
        }
    // Now and then the batsman gets himself out, so that his average stays within reach: late in every bash, where
    // runs are all that count, and early in one innings of three, which costs that challenge for now.
    prefer_fours_ = !in_20_overs_ && challenge_.find("fouRs") != std::string::npos;
    const int runs = look_["innings"]["runs"].get<int>();
    const bool chasing_a_record = challenge_.find("beat YouR") != std::string::npos;
    if (in_20_overs_)
        wants_out_ = runs >= 150;
    else if (challenge_.find("bash!") != std::string::npos)
        wants_out_ = runs >= 30;
    else
        wants_out_ = !chasing_a_record && innings_seen_ % 3 == 0;
    std::vector<const Json*> cards;
    for (const Json* card : all("obj_card"))
        if (card->value("active", false))
            cards.push_back(card);
    if (cards.size() < 2)
        return false;
    const auto [first_card, second_card] = choose_pair(cards);
    const Json first = *first_card, second = *second_card;
    tap(first);
    // Against spin the second card waits for the marker to sit in the sweet spot.
    for (int frames = 0; frames < 400; ++frames) {
        const Json* meter = find("obj_ui_meter", false);
        if (!meter || !(*meter)["bowlerType"].is_string())
            break;
        const std::string type = (*meter)["bowlerType"].get<std::string>();
        if (type == "bowler_fast" || type == "bowler_medium")
            break;
        const double marker = (*meter)["custom"].get<double>(), spot = (*meter)["custom2"].get<double>();
        if (std::abs(marker - 490) < spot / 2 - 8)
            break;
        step(1);
    }
    tap(second);
    return true;
}

std::pair<const Json*, const Json*> AutoPlayer::choose_pair(const std::vector<const Json*>& cards)
{
    std::map<int, std::vector<const Json*>> by_value;
    for (const Json* card : cards)
        by_value[(*card)["faceValue"].get<int>()].push_back(card);
    const auto pair_of = [&](int value) -> std::optional<std::pair<const Json*, const Json*>> {
        if (by_value[value].size() >= 2)
            return std::pair{by_value[value][0], by_value[value][1]};
        return {};
    };
    const auto with_other = [&](int value) -> std::optional<std::pair<const Json*, const Json*>> {
        if (by_value[value].empty())
            return {};
        for (const Json* other : cards)
            if ((*other)["faceValue"] != value && (*other)["faceValue"] != CARD_HOWZAT)
                return std::pair{by_value[value][0], other};
        return {};
    };
    if (wants_out_) {
        if (auto pair = with_other(CARD_RUN_OUT))
            return *pair;
        if (auto pair = pair_of(CARD_HOWZAT))
            return *pair;
        if (auto pair = with_other(CARD_HOWZAT))
            return *pair;
    } else if (auto pair = with_other(CARD_RUN_OUT); pair && !met_run_out_) {
        met_run_out_ = true;
        return *pair;
    }
    const int order[] = {prefer_fours_ ? CARD_4 : CARD_6, prefer_fours_ ? CARD_6 : CARD_4, 14, 13, 12, CARD_NO_BALL};
    for (const int value : order)
        if (auto pair = pair_of(value))
            return *pair;
    // No pair: two different cards that are neither an appeal nor a run-out.
    std::vector<const Json*> safe;
    for (const Json* card : cards)
        if ((*card)["faceValue"] != CARD_HOWZAT && (*card)["faceValue"] != CARD_RUN_OUT)
            safe.push_back(card);
    if (safe.size() >= 2)
        return {safe[0], safe[1]};
    return {cards[0], cards[1]};
}

} // namespace kiv
