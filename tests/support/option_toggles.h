#pragma once

#include "screens/options/options_pages.h"
#include "support/test_game.h"

#include <stdexcept>

namespace kiv {

/// The settings' toggle of that option; throws when the settings show none.
inline btn_options_game& toggle_for(TestGame& game, int option)
{
    for (btn_options_game& toggle : game.world().all<btn_options_game>())
        if (toggle.buttonFor == option)
            return toggle;
    throw std::runtime_error{"no toggle for that option"};
}

} // namespace kiv
