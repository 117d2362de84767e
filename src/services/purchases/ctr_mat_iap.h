#pragma once

#include "platform/engine/signal.h"
#include "platform/engine/world.h"
#include "services/purchases/packs.h"

namespace kiv {

/// A pack whose cards are already in the inventory and in the save file.
struct GrantedPack {
    Pack pack;
    /// In the order in which they were granted.
    std::vector<SpecialKind> iapCardList;
};

struct PurchaseSignals {
    /// A second pack may come while the first is still being opened: whoever shows them keeps each until its turn.
    Signal<const GrantedPack&> pack_granted;
};

/// Sells the card packs: talks to the store and grants what was paid for.
class ctr_mat_iap final : public Instance {
public:
    /// What a buy button does.
    void buy(Pack pack);
    /// As the store words it; empty until it has.
    const std::string& price(Pack pack) const { return prices_[static_cast<std::size_t>(pack)]; }

private:
    void on_create() override;
    void on_begin_step() override;
    void on_product(const Product& product);
    void on_purchase(const std::string& product_id, PurchaseStatus status);
    void on_consume();
    void grant(Pack pack);
    AppStore& store() const { return world().platform().services.store(); }

    std::array<std::string, PACKS.size()> prices_;
    /// The products that are paid for and not yet consumed, oldest first.
    std::deque<std::string> purchasedIDs;
};

inline StoreStatus store_status(const World& world)
{
    return world.platform().services.store().status();
}

} // namespace kiv
