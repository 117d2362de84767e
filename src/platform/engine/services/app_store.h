#pragma once

#include "platform/engine/services/answer_queue.h"

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct Product {
    std::string id{};
    std::string title{};
    std::string description{};
    std::string type{};
    /// The game registers a fallback; the store answers with its own, localised.
    std::string price{};
    bool verified = false;
};

enum class StoreStatus { loading, available, processing };

/// A store may answer with other values too.
enum class PurchaseStatus { failed = -3, undecided = -1, succeeded = 0, cancelled = 1 };

enum StoreEvent { IAP_EV_PRODUCT = 1, IAP_EV_PURCHASE = 2, IAP_EV_CONSUME = 3 };

struct StoreAnswer {
    StoreEvent kind;
    /// In full for IAP_EV_PRODUCT; otherwise only its id.
    Product product{};
    PurchaseStatus status = PurchaseStatus::succeeded;
};

/// In-app purchases.
class AppStore {
public:
    virtual ~AppStore() = default;

    virtual void activate(std::vector<Product> products) = 0;
    virtual StoreStatus status() const = 0;
    virtual void purchase(std::string_view product_id) = 0;
    /// Uses up a purchase, so that the product can be bought again.
    virtual void consume(std::string_view product_id) = 0;

    AnswerQueue<StoreAnswer> answers;
};

} // namespace kiv
