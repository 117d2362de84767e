#pragma once

#include "platform/engine/services/app_store.h"
#include "platform/engine/services/device_services.h"
#include "platform/standins/agenda.h"
#include "platform/standins/outcomes.h"

namespace kiv {

/// A store that takes no money. It keeps loading for as long as there is no connection.
class StandInStore final : public AppStore {
public:
    StandInStore(const Outcomes& outcomes, const Network& network) : outcomes_{outcomes}, network_{network} {}

    void activate(std::vector<Product> products) override;
    StoreStatus status() const override;
    void purchase(std::string_view product_id) override;
    void consume(std::string_view product_id) override;

    void advance() { agenda_.advance(); }

private:
    void load();
    void answer_later(int frames, StoreEvent kind, std::string_view product_id);
    PurchaseStatus verdict() const;

    const Outcomes& outcomes_;
    const Network& network_;
    Agenda agenda_;
    std::vector<Product> products_;
    bool loaded_ = false;
    int unanswered_ = 0;
};

} // namespace kiv
