#pragma once

namespace kiv {

enum class PurchaseOutcome { ok, cancel, fail };
enum class VideoOutcome { complete, close, fail };

/// How a phone's stand-ins answer. It is read at the moment of each answer.
struct Outcomes {
    bool network = true;
    PurchaseOutcome purchase = PurchaseOutcome::ok;
    VideoOutcome video = VideoOutcome::complete;
};

} // namespace kiv
