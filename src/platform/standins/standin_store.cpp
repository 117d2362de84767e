/*
 * Answers store requests after a fixed number of frames, through an agenda that advance() moves
 * on. Products come first, once there is a connection; purchases and consumptions are counted
 * until their answers go out, and status() is drawn from both facts.
 */
#include "platform/standins/standin_store.h"

namespace kiv {
namespace {

constexpr int LOAD_FRAMES = 10;
constexpr int PURCHASE_FRAMES = 30;
constexpr int CONSUME_FRAMES = 10;

} // namespace

void StandInStore::activate(std::vector<Product> products)
{
    products_ = std::move(products);
    loaded_ = false;
    agenda_.after(LOAD_FRAMES, [this] { load(); });
}

void StandInStore::load()
{
    // Tries again every 10 frames until the network is there, and status() says loading all the
    // while.
    if (!network_.connected())
        return agenda_.after(LOAD_FRAMES, [this] { load(); });
    loaded_ = true;
    for (Product product : products_) {
        product.verified = true;
        answers.push({IAP_EV_PRODUCT, std::move(product)});
    }
}

StoreStatus StandInStore::status() const
{
    if (!loaded_)
        return StoreStatus::loading;
    return unanswered_ > 0 ? StoreStatus::processing : StoreStatus::available;
}

void StandInStore::purchase(std::string_view product_id)
{
    answer_later(PURCHASE_FRAMES, IAP_EV_PURCHASE, product_id);
}

void StandInStore::consume(std::string_view product_id)
{
    answer_later(CONSUME_FRAMES, IAP_EV_CONSUME, product_id);
}

void StandInStore::answer_later(int frames, StoreEvent kind, std::string_view product_id)
{
    ++unanswered_;
    // The id is copied because the caller's text may be gone when the answer falls due, up to 30
    // frames later.
    agenda_.after(frames, [this, kind, id = std::string{product_id}] {
        --unanswered_;
        answers.push({kind, {.id = id}, kind == IAP_EV_PURCHASE ? verdict() : PurchaseStatus::succeeded});
    });
}

// Called as the answer is given, so a connection lost during the wait fails the purchase. That
// goes before a cancel.
PurchaseStatus StandInStore::verdict() const
{
    if (!network_.connected() || outcomes_.purchase == PurchaseOutcome::fail)
        return PurchaseStatus::failed;
    return outcomes_.purchase == PurchaseOutcome::cancel ? PurchaseStatus::cancelled : PurchaseStatus::succeeded;
}

} // namespace kiv
