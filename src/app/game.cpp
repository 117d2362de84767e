/*
 * Runs the game a frame at a time on top of a platform and owns the world that is stepped and
 * drawn. An open message box takes the step in place of the services and the world, while drawing
 * goes on behind it.
 */
#include "app/game.h"

#include "app/ad_panel.h"
#include "app/rooms.h"
#include "app/wiring.h"

namespace kiv {

Game::Game(const Platform& platform) : platform_{platform}
{
    boot();
}

void Game::boot()
{
    // The old world is destroyed before the next is built, so a reference from world() doesn't
    // outlive a restart.
    world_.reset();
    world_ = std::make_unique<World>(platform_, build_room);
    connect_layers(*world_);
    world_->enter(rm_init);
}

void Game::frame()
{
    platform_.input.begin_frame();
    platform_.audio.advance(1.0s / platform_.settings.room_speed);
    if (platform_.system.in_background())
        return world_->step_in_background();
    step();
    if (world_->wants_restart())
        boot();
    draw();
}

void Game::step()
{
    if (platform_.messages.open())
        return message_box_.step(*world_);
    if (platform_.services.ad_on_screen())
        platform_.input.withhold_pointer();
    platform_.services.advance();
    world_->step();
}

void Game::draw()
{
    platform_.renderer.begin_frame(world_->view.area.size());
    world_->draw();
    if (const std::optional<AdOnScreen> ad = platform_.services.ad_on_screen())
        draw_ad_panel(world_->canvas(), world_->view.area.size(), *ad);
    message_box_.draw(*world_);
    platform_.renderer.end_frame();
}

} // namespace kiv
