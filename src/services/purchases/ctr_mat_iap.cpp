/*
 * Takes a purchase from the button to the cards. Off the desktop, buy starts a store purchase, and
 * the store's answers are drained at the beginning of each step: a success is queued and consumed,
 * and the answer to that grants the pack. On the desktop the store is left out and the grant
 * follows after a delay. Both ways end in grant.
 */
#include "services/purchases/ctr_mat_iap.h"

#include "career/specials/inventory.h"
#include "framework/ui/message_box.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

constexpr Frames DESKTOP_GRANT_DELAY = 30_frames;

// The batch spans the whole loop, so a pack's cards reach the save together and not one by one.
void give_in_one_write(World& world, const std::vector<SpecialKind>& cards)
{
    const SaveBatch one_write{save_store(world)};
    for (const SpecialKind kind : cards)
        scr_inc_special_card(world, kind);
}

} // namespace

void ctr_mat_iap::on_create()
{
    persistent = true;
    if (world().device() == Device::desktop)
        return;
    std::vector<Product> products;
    std::ranges::transform(PACKS, std::back_inserter(products), pack_product);
    store().activate(std::move(products));
}

// Off the desktop, a status other than loading or available leaves the press without effect.
void ctr_mat_iap::buy(Pack pack)
{
    if (world().device() == Device::desktop)
        after(DESKTOP_GRANT_DELAY, [this, pack] { grant(pack); });
    else if (store().status() == StoreStatus::loading)
        show_message(world(), "Loading");
    else if (store().status() == StoreStatus::available)
        store().purchase(pack_product(pack).id);
}

void ctr_mat_iap::on_begin_step()
{
    while (const std::optional<StoreAnswer> answer = store().answers.take()) {
        switch (answer->kind) {
        case IAP_EV_PRODUCT: on_product(answer->product); break;
        case IAP_EV_PURCHASE: on_purchase(answer->product.id, answer->status); break;
        case IAP_EV_CONSUME: on_consume(); break;
        }
    }
}

void ctr_mat_iap::on_product(const Product& product)
{
    log_sep(world(), product.title, product.description, product.type, product.verified, product.price);
    if (const std::optional<Pack> pack = pack_of_product(product.id))
        prices_[static_cast<std::size_t>(*pack)] = product.price;
}

void ctr_mat_iap::on_purchase(const std::string& product_id, PurchaseStatus status)
{
    switch (status) {
    case PurchaseStatus::succeeded: purchasedIDs.push_back(product_id); return store().consume(product_id);
    case PurchaseStatus::cancelled: return show_message(world(), "Purchase canceled");
    case PurchaseStatus::failed: return show_message(world(), "Purchase failed");
    case PurchaseStatus::undecided: return;
    }
    // Reached only by a status that no case names, since each case returns.
    show_message(world(), "Something went wrong, the status is unknown :(");
}

// The answer is matched to a purchase by order alone: with two products queued, the first answer
// grants the older one.
void ctr_mat_iap::on_consume()
{
    if (purchasedIDs.empty())
        return;
    const std::optional<Pack> pack = pack_of_product(purchasedIDs.front());
    // Removed even when no pack has this id, so that it does not hold up the purchases behind it.
    purchasedIDs.pop_front();
    if (pack)
        grant(*pack);
}

void ctr_mat_iap::grant(Pack pack)
{
    const GrantedPack granted{pack, draw_pack(pack, world().random())};
    give_in_one_write(world(), granted.iapCardList);
    // Comes last, so that listeners find the cards already given.
    world().state<PurchaseSignals>().pack_granted(granted);
}

} // namespace kiv
