#pragma once

#include "framework/ui/button.h"
#include "framework/ui/tweener.h"

namespace kiv {

/// A screen or an overlay that owns buttons and animated elements. Told to leave, it waits until they have all
/// left, creates the next menu if one was named, and goes.
class par_menu : public Instance {
public:
    par_menu() { depth = -300; }

    template <class Button, class... Args>
    Button& mat_menu_button_create(double at_x, double at_y, Args&&... args)
    {
        Button& button = world().create<Button>(at_x, at_y, std::forward<Args>(args)...);
        buttonList.emplace_back(button);
        return button;
    }

    obj_tweener& mat_menu_tweener_create(double at_x, double at_y, const Sprite& picture, std::string text = {});

    /// Tells it to leave.
    void mat_menu_exit();
    bool toldToExit() const { return told_to_exit_; }

protected:
    void on_create() override;
    void on_step() override;

    /// Whether opening over a career innings has everything cached drawn afresh.
    virtual bool flushes_the_match() const { return true; }

private:
    friend void mat_menu_goto(World& world, const ObjectType& next);

    std::vector<Handle<par_button>> buttonList;
    std::vector<Handle<obj_tweener>> tweenerList;
    bool told_to_exit_ = false;
    const ObjectType* NEXT_MENU = nullptr;
};

/// Tells every menu of the class to leave.
template <class Menu>
void mat_menu_exit(World& world)
{
    for (Menu& menu : world.all<Menu>())
        menu.mat_menu_exit();
}

/// Has the oldest menu leave and hand over to a new one: `mat_menu_goto(world, object<menu_career_summary>)`.
void mat_menu_goto(World& world, const ObjectType& next);

} // namespace kiv
