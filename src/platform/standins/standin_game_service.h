/*
 * Declares a game service that needs both a sign-in and a connection before it records or shows
 * anything. The objects it works on are held by reference and must outlive it.
 */
#pragma once

#include "platform/engine/message_queue.h"
#include "platform/engine/services/device_services.h"
#include "platform/engine/services/game_service.h"
#include "platform/engine/storage.h"

namespace kiv {

/// A game service with one player, whose best scores it keeps in a file beside the save.
class StandInGameService final : public GameService {
public:
    StandInGameService(const Network& network, Storage& storage, Journal& journal, MessageQueue& messages);

    bool signed_in() const override { return signed_in_; }
    void sign_in() override { signed_in_ = network_.connected(); }
    void post_achievement(std::string_view id, int percent) override;
    void increment_achievement(std::string_view id, int steps) override;
    void post_score(std::string_view board_id, int score) override;
    void show_leaderboards(std::span<const Leaderboard> boards) override;

private:
    // Losing the connection does not sign the player out, so the service is reachable again once
    // the network returns. Only a sign_in() attempted while offline clears the flag.
    bool reachable() const { return signed_in_ && network_.connected(); }

    const Network& network_;
    Storage& storage_;
    Journal& journal_;
    MessageQueue& messages_;
    bool signed_in_ = false;
};

} // namespace kiv
