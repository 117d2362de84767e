#pragma once

#include "platform/engine/system.h"
#include "platform/standins/standin_ads.h"
#include "platform/standins/standin_game_service.h"
#include "platform/standins/standin_store.h"

namespace kiv {

/// Every service, played by a stand-in: no money changes hands and nothing leaves the machine.
class StandIns final : public Services,
                       private Analytics,
                       private ShareSheet,
                       private ReviewPrompt,
                       private Vibration,
                       private Network {
public:
    StandIns(Device device, Storage& storage, Journal& journal, MessageQueue& messages);
    // The members hold references into this object; those of a copy would still point to the one
    // it was copied from.
    StandIns(const StandIns&) = delete;

    // Can be changed at run time and affects answers that are already waiting. It is declared
    // before the members that refer to it.
    Outcomes outcomes;

    AppStore& store() override { return store_; }
    AdNetwork& ads() override { return ads_; }
    GameService& game_service() override { return game_service_; }
    Analytics& analytics() override { return *this; }
    ShareSheet& share_sheet() override { return *this; }
    ReviewPrompt& review_prompt() override { return *this; }
    Vibration& vibration() override { return *this; }
    Network& network() override { return *this; }

    void advance() override;
    std::optional<AdOnScreen> ad_on_screen() const override { return ads_.on_screen(); }

private:
    void start(std::string_view) override {}
    void send(std::string_view event, std::string_view parameters) override;
    void open(const std::filesystem::path& image, std::string_view text, int activity_option) override;
    bool request() override;
    void vibrate(std::chrono::milliseconds) override { journal_.record(Journal::Kind::vibrate, {}); }
    // A desktop is always connected, whatever the outcomes say; on other devices outcomes.network
    // switches the connection on and off.
    bool connected() const override { return device_ == Device::desktop || outcomes.network; }

    Device device_;
    Journal& journal_;
    MessageQueue& messages_;
    StandInStore store_;
    StandInAds ads_;
    StandInGameService game_service_;
};

} // namespace kiv
