#pragma once

#include "platform/engine/signal.h"

namespace kiv {

struct CareerSignals {
    /// A card was received, and by now every kind has been.
    Signal<> all_specials_received;
    /// A new series has its number and is about to get its challenges.
    Signal<> new_series;
    /// The series set-up has run, whether or not it dealt a new series.
    Signal<> series_set_up;
};

} // namespace kiv
