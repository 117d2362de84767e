#pragma once

#include "match/table/card_value.h"
#include "match/table/flip_card.h"

namespace kiv {

/// One of the eighteen cards of an over.
class obj_card final : public par_flip_card {
public:
    explicit obj_card(CardValue value) : faceValue{value} {}

    CardValue faceValue;

    Sprite face() const override { return card_face(faceValue); }
    /// Dissolves.
    void exit() override;

private:
    void on_click() override;
    bool peeked_at() const override;
};

/// A place on the table. The holders are created, and so walked, in the order of the deal.
class obj_card_holder final : public Instance {
public:
    obj_card_holder() { visible = false; }

    Handle<obj_card> myCard;
};

} // namespace kiv
