/*
 * Keeps a single player's best scores in a text file and notes what is posted in the journal.
 * Posting does nothing unless the player is signed in and connected. Each use of the scores reads
 * the whole file again, and a new best writes the whole file back, so no copy in memory can fall
 * out of step with it.
 */
#include "platform/standins/standin_game_service.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace kiv {
namespace {

/// A line a board: its id and its best score.
constexpr std::string_view SCORES_FILE = "leaderboards.txt";

using BestScores = std::map<std::string, int, std::less<>>;

/// None when the file is there but cannot be read.
std::optional<BestScores> read_scores(Storage& storage)
{
    std::string text;
    // A missing file is no error here: the text stays empty and so does the map.
    if (const auto error = storage.read(SCORES_FILE, text); error && error != std::errc::no_such_file_or_directory)
        return std::nullopt;
    BestScores scores;
    std::istringstream lines{text};
    std::string id;
    // Reading stops at the first pair that does not parse. An id must contain no white space,
    // since >> would split it.
    for (int score = 0; lines >> id >> score;)
        scores[id] = score;
    return scores;
}

void write_scores(Storage& storage, const BestScores& scores)
{
    std::string text;
    for (const auto& [id, score] : scores)
        text += fmt::format("{} {}\n", id, score);
    storage.write(SCORES_FILE, text);
}

} // namespace

StandInGameService::StandInGameService(const Network& network, Storage& storage, Journal& journal,
                                       MessageQueue& messages)
    : network_{network}, storage_{storage}, journal_{journal}, messages_{messages}
{
}

void StandInGameService::post_achievement(std::string_view id, int percent)
{
    if (reachable())
        journal_.record(Journal::Kind::achievement, id, static_cast<double>(percent));
}

void StandInGameService::increment_achievement(std::string_view id, int steps)
{
    if (reachable())
        journal_.record(Journal::Kind::achievement, id, static_cast<double>(steps));
}

void StandInGameService::post_score(std::string_view board_id, int score)
{
    if (!reachable())
        return;
    journal_.record(Journal::Kind::leaderboard, board_id, static_cast<double>(score));
    std::optional<BestScores> scores = read_scores(storage_);
    // Going on without the old scores would overwrite the file with this board alone.
    if (!scores)
        return;
    // A board not yet in the map starts at 0, so its first score is written only when it is above
    // 0. With a best of 50, a 40 or another 50 leaves the file alone.
    if (int& best = (*scores)[std::string{board_id}]; score > best) {
        best = score;
        write_scores(storage_, *scores);
    }
}

void StandInGameService::show_leaderboards(std::span<const Leaderboard> boards)
{
    // No connection, no sign-in and an unreadable file all end in the same message.
    const std::optional<BestScores> scores = reachable() ? read_scores(storage_) : std::nullopt;
    if (!scores)
        return messages_.show("The leaderboards cannot be reached right now.");
    std::string text = "Leaderboards\n";
    for (const auto& [id, title] : boards) {
        const auto best = scores->find(id);
        text += fmt::format("\n{}: {}", title, best == scores->end() ? "-" : std::to_string(best->second));
    }
    messages_.show(std::move(text));
}

} // namespace kiv
