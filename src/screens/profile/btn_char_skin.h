#pragma once

#include "screens/profile/menu_profile_create.h"

namespace kiv {

/// One of the three looks of the second step.
class btn_char_skin final : public par_button {
public:
    btn_char_skin(menu_profile_create& menu, int shown_skin);

    const int skin;
    bool selected = false;

    /// Lights up as the choice, or dims because another is.
    void select(bool chosen);

private:
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    Handle<menu_profile_create> menu_;
};

} // namespace kiv
