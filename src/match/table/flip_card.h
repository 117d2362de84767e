#pragma once

#include "framework/ui/button.h"

namespace kiv {

inline constexpr Size CARD_SIZE{140, 211};
/// Each half of a flip, in raw frames.
inline constexpr double anim_speed_card_flip = 8;

/// A card with a face and the opponent's back. It starts face down and takes no tap until it is activated.
class par_flip_card : public par_button {
public:
    virtual Sprite face() const = 0;
    /// True from the start of a flip to the face until the start of a flip to the back.
    bool face_up() const { return flipping_to_face; }

    /// Also makes it untappable.
    void scr_card_flip_to_front();
    /// Leaves it as tappable as it is.
    void flip_to_front_still_playable();
    /// Does nothing to a card that is face down.
    void scr_card_flip_to_back();
    /// Shows the face at once, without a flip.
    void show_face();

    /// Always the whole card, whichever side it shows and even while it turns.
    Box hit_box() const override;
    void enter() override;

protected:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    /// Whether a debugging aid shows the face of a card that is face down.
    virtual bool peeked_at() const = 0;
    /// How the card is drawn now: at which point, and in what style.
    Point drawn_at() const;
    SpriteStyle drawn_style() const;
    Sprite drawn_picture() const { return peeked_at() ? face() : sprite_index; }

private:
    void flip(bool to_face, double from_scale);
    void end_flip();

    Sprite backValue;
    bool flipping_to_face = false;
    Timer mid_flip_{*this, [this] { sprite_index = flipping_to_face ? face() : backValue; }};
    Timer flip_end_{*this, [this] { end_flip(); }};
};

/// Gives the cards each other's faceValue, at random.
template <class Cards>
void shuffle_face_values(Random& random, Cards&& cards)
{
    std::vector<decltype((*cards.begin()).faceValue)> shuffleList;
    for (const auto& card : cards)
        shuffleList.push_back(card.faceValue);
    random.shuffle(shuffleList);
    auto next = shuffleList.begin();
    for (auto& card : cards)
        card.faceValue = *next++;
}

} // namespace kiv
