/*
 * Owns the instances of a run and drives them through frames, rooms and drawing. A step calls the
 * handlers phase by phase over all instances, then changes room if asked, and only then frees the
 * dead. Queries go through an index of plain pointers, filled for a class when it is first asked
 * for and kept up to date as instances are adopted and freed.
 */
#include "platform/engine/world.h"

#include "platform/engine/particles.h"

#include <utility>

namespace kiv {

World::World(const Platform& platform, RoomBuilder build_room)
    : platform_{platform}, build_room_{std::move(build_room)}, random_{platform.system.entropy()},
      canvas_{platform.renderer, platform.catalogue, platform.journal}
{
}

// Members go in reverse order of declaration, so the instances are destroyed before the state
// records.
World::~World() = default;

void World::keep_record(const void* key, void* record, void (*free)(void*))
{
    // The shared pointer keeps `free` as its deleter, which is how a record held as void* is
    // deleted as its real type.
    state_[key].reset(record, free);
}

void* World::find_record(const void* key) const
{
    const auto found = state_.find(key);
    return found != state_.end() ? found->second.get() : nullptr;
}

void World::adopt(Instance* made, const ObjectType& type, double x, double y)
{
    Instance& instance = *instances_.emplace_back(made);
    instance.world_ = this;
    instance.type_ = &type;
    instance.number_ = ++instances_made_;
    instance.x = instance.xstart = x;
    instance.y = instance.ystart = y;
    // Only lists that exist already are extended; a class not yet asked for is gathered later by
    // instances_of().
    for (auto& [indexed, list] : index_)
        if (indexed->includes(instance))
            list.push_back(&instance);
    // Comes last, so that the handler finds its world, its position and itself in the index.
    instance.on_create();
}

const std::vector<Instance*>& World::instances_of(const ObjectType& type)
{
    const auto [entry, is_new] = index_.try_emplace(&type);
    if (is_new)
        for (const auto& instance : instances_)
            if (type.includes(*instance))
                entry->second.push_back(instance.get());
    return entry->second;
}

int World::count(const ObjectType& type)
{
    // The list holds sleeping instances as well, so its size would count too many.
    return static_cast<int>(std::ranges::distance(all(type)));
}

void World::destroy(const ObjectType& type)
{
    for (Instance& instance : all(type))
        instance.destroy();
}

bool World::pointer_reaches(const Instance& instance) const
{
    // A smaller depth is nearer the front: a shield at depth 5 blocks an instance at 10, but not
    // another at 5.
    return std::ranges::none_of(instances_, [&](const auto& other) {
        return other->shields_pointer && other->awake() && other->depth < instance.depth;
    });
}

void World::run(void (Instance::*handler)())
{
    for (Instance& instance : all<Instance>())
        (instance.*handler)();
}

void World::send_pointer_events()
{
    if (!pointer().pressed && !pointer().released)
        return;
    for (Instance& instance : all<Instance>())
        if (instance.under_pointer())
            pointer().pressed ? instance.on_pointer_press() : instance.on_pointer_release();
}

void World::free_the_dead()
{
    const auto dead = [](const auto& instance) { return !instance->alive(); };
    if (std::ranges::none_of(instances_, dead))
        return;
    // The index goes first, because the test reads through its pointers, which would dangle once
    // the owners are erased.
    for (auto& [type, list] : index_)
        std::erase_if(list, dead);
    std::erase_if(instances_, dead);
}

void World::enter(Room room)
{
    run(&Instance::on_room_end);
    // Goes over the owning list and not a query, so sleeping instances end with the room too.
    for (const auto& instance : instances_)
        if (!instance->persistent)
            instance->end_life();
    room_ = room;
    build_room_(*this, room);
    run(&Instance::on_room_start);
}

void World::step()
{
    ++frame_;
    for (Instance& instance : all<Instance>()) {
        instance.animator_.advance();
        for (ParticleSystem* particles : instance.particle_systems_)
            particles->advance();
        instance.advance_image();
    }
    run(&Instance::on_begin_step);
    run(&Instance::ring_timers);
    send_pointer_events();
    run(&Instance::on_step);
    run(&Instance::on_end_step);
    // The request is cleared before entering, so a room_goto() made by a handler during the change
    // is kept for the next step.
    if (next_room_)
        enter(*std::exchange(next_room_, std::nullopt));
    free_the_dead();
}

void World::step_in_background()
{
    run(&Instance::on_background_step);
}

void World::draw()
{
    drawables_.clear();
    for (Instance& instance : all<Instance>()) {
        if (instance.visible)
            drawables_.push_back({instance.depth, drawables_.size(), &instance, nullptr});
        for (const ParticleSystem* particles : instance.particle_systems_)
            if (!particles->empty())
                drawables_.push_back({particles->depth, drawables_.size(), &instance, particles});
    }
    // Larger depths are drawn first and so end up behind. The sort is not stable, so equal depths
    // are settled by the order of gathering, which puts an instance before its own particles.
    std::ranges::sort(drawables_, [](const Drawable& one, const Drawable& other) {
        return one.depth != other.depth ? one.depth > other.depth : one.order < other.order;
    });

    const Point centre = view.area.centre();
    // Brings the view's centre to the origin, turns about it, then moves it to the middle of the
    // view's size. With an area from x = 100 to 300, the centre 200 lands on 100.
    const Transform camera = Transform::place(view.area.width() / 2, view.area.height() / 2, 1, 1, view.angle) *
                             Transform::shift(-centre.x, -centre.y);
    canvas_.transformed(camera, [this] {
        // Asked again here, since an earlier draw handler may have changed which instances are
        // awake.
        for (const Drawable& each : drawables_)
            if (each.instance->awake())
                each.particles ? each.particles->draw(canvas_) : each.instance->on_draw(canvas_);
    });
    for (const Drawable& each : drawables_)
        if (!each.particles && each.instance->awake())
            each.instance->on_draw_gui(canvas_);
}

} // namespace kiv
