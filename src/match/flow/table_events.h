#pragma once

#include "framework/events/event.h"

namespace kiv {

/// Makes the table tappable. While something is in the way it goes to the back of the queue and tries again.
class eve_cards_activate_all final : public par_event {
    void on_fire() override;
};

class eve_cards_deactivate_all final : public par_event {
    void on_fire() override;
};

/// Forgets the picked cards and asks for the table's activation.
class eve_cards_flip_to_back final : public par_event {
    void on_fire() override;
};

/// Shows the whole table, and holds the queue until the cards have turned.
class eve_cards_flip_to_front final : public par_event {
    void on_fire() override;
};

/// Queues the table's activation unless one is pending.
void request_activation(World& world, double delay);

} // namespace kiv
