#pragma once

#include "platform/engine/journal.h"
#include "platform/engine/services/services.h"
#include "platform/standins/agenda.h"
#include "platform/standins/outcomes.h"

#include <array>

namespace kiv {

/// An ad network whose ads are a blank moment. Until it is started it caches nothing.
class StandInAds final : public AdNetwork {
public:
    StandInAds(const Outcomes& outcomes, const Network& network, Journal& journal);

    void start(std::string_view app_id, std::string_view app_signature) override;
    void enable_automatic_caching() override { automatic_caching_ = true; }
    bool has_internet() const override { return network_.connected(); }
    bool is_cached(AdPlacement ad) const override;
    void cache(AdPlacement ad) override;
    void show(AdPlacement ad) override;

    void advance();
    const std::optional<AdOnScreen>& on_screen() const { return on_screen_; }

private:
    enum class Connection { none, starting, failed, ready };
    enum class Stock { empty, loading, cached };

    void connect();
    bool can_serve(AdFormat format) const;
    void load(AdFormat format);
    void fail(AdFormat format);
    void play();
    Stock& stock(AdFormat format) { return stock_[static_cast<std::size_t>(format)]; }

    // Held by reference and read afresh for each decision, so both must outlive this object.
    const Outcomes& outcomes_;
    const Network& network_;
    Journal& journal_;
    Agenda agenda_;
    Connection connection_ = Connection::none;
    bool automatic_caching_ = false;
    // Indexed by the value of AdFormat, and empty at the start because Stock::empty is the zero
    // value.
    std::array<Stock, 2> stock_{};
    std::optional<AdOnScreen> on_screen_;
    // Counts from 0 for each ad shown; play() divides it by the format's length to get the
    // progress.
    int frames_shown_ = 0;
};

} // namespace kiv
