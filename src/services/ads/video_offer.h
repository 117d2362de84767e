#pragma once

#include "career/specials/special_kind.h"

#include <optional>

namespace kiv {

/// An instance that offers something for watching a video: the review, or the summary's free card.
class VideoOffer {
public:
    /// The card on offer, which the ads controller grants; none for the review.
    virtual std::optional<SpecialKind> free_card() const = 0;
    /// False once it is decided or closing. From then on it hears nothing more and no video is shown for it.
    virtual bool is_open() const = 0;

    /// The video was watched to its end: the batsman is not out, or the offer makes way for its card's popup.
    virtual void on_video_watched() = 0;
    /// There will be no reward: the batsman is out, or the offer closes.
    virtual void on_video_lost() = 0;

protected:
    ~VideoOffer() = default;
};

} // namespace kiv
