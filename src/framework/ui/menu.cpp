/*
 * Runs a menu's departure in two stages. mat_menu_exit() only tells the elements to go; on_step()
 * waits until their handles are empty, then creates the next menu and destroys this one.
 */
#include "framework/ui/menu.h"

#include "framework/util/drawing.h"
#include "framework/util/log.h"

namespace kiv {

void par_menu::on_create()
{
    if (world().room() == rm_main && flushes_the_match())
        flush(world());
}

obj_tweener& par_menu::mat_menu_tweener_create(double at_x, double at_y, const Sprite& picture, std::string text)
{
    return *tweenerList.emplace_back(mat_tweener_create(*this, at_x, at_y, picture, std::move(text)));
}

void par_menu::mat_menu_exit()
{
    told_to_exit_ = true;
    for (const Handle<par_button>& button : buttonList)
        if (button)
            button->exit();
    for (const Handle<obj_tweener>& element : tweenerList)
        if (element)
            element->exit();
}

void par_menu::on_step()
{
    // A handle turns false once its instance is gone, so entries need not be removed from the
    // lists.
    const auto present = [](const auto& item) { return static_cast<bool>(item); };
    if (!told_to_exit_ || std::ranges::any_of(buttonList, present) || std::ranges::any_of(tweenerList, present))
        return;
    log(world(), "Menu destroyed");
    if (NEXT_MENU)
        NEXT_MENU->create(world(), 0, 0);
    destroy();
}

void mat_menu_goto(World& world, const ObjectType& next)
{
    par_menu* focused = world.first<par_menu>();
    if (!focused)
        return log(world, "mat_menu_goto() couldn't find focused menu");
    log(world, "Moving to menu [", next.name, "]");
    // on_step() reads this once the last element has gone; while it is null, the menu leaves no
    // successor.
    focused->NEXT_MENU = &next;
    focused->mat_menu_exit();
}

} // namespace kiv
