#pragma once

#include "platform/engine/instance_range.h"
#include "platform/engine/platform.h"
#include "platform/engine/random.h"
#include "platform/engine/room.h"

#include <unordered_map>

namespace kiv {

template <class T>
bool is_a(const Instance& instance);

template <class T>
Instance& create_plain(World& world, double x, double y);

template <class T>
constexpr auto plain_creator() -> Instance& (*)(World&, double, double)
{
    if constexpr (std::derived_from<T, Instance> && std::is_default_constructible_v<T>)
        return &create_plain<T>;
    else
        return nullptr;
}

/// The class T as a value.
template <class T>
inline constexpr ObjectType object{class_name<T>(), &is_a<T>, plain_creator<T>()};

/// The part of the room that is on screen.
struct View {
    Box area = ROOM;
    /// Degrees, about its centre.
    double angle = 0;
};

/// One run of the game: its instances, its state records and its random generator. A restart makes a new one.
class World {
public:
    /// Creates what a room holds when it is entered.
    using RoomBuilder = std::function<void(World&, Room)>;

    World(const Platform& platform, RoomBuilder build_room);
    World(const World&) = delete;
    ~World();

    const Platform& platform() const { return platform_; }
    Device device() const { return platform_.system.device(); }
    const Pointer& pointer() const { return platform_.input.pointer(); }
    Random& random() { return random_; }
    Canvas& canvas() { return canvas_; }

    View view;

    /// The run's one record of type T, made on first use (from this world, if it wants one).
    template <class T>
    T& state();

    /// Makes a T from `args`, puts it at (x, y) and runs its on_create.
    template <class T, class... Args>
    T& create(double x, double y, Args&&... args)
    {
        T* made = new T(std::forward<Args>(args)...);
        adopt(made, object<T>, x, y);
        return *made;
    }

    // Queries find awake instances of a class, of the classes derived from it, or of an interface.
    template <class T>
    InstanceRange<T> all()
    {
        return InstanceRange<T>{instances_of(object<T>)};
    }
    InstanceRange<Instance> all(const ObjectType& type) { return InstanceRange<Instance>{instances_of(type)}; }

    /// The oldest, or null.
    template <class T>
    T* first()
    {
        const auto found = all<T>().begin();
        return found == std::default_sentinel ? nullptr : &*found;
    }

    template <class T>
    int count()
    {
        return count(object<T>);
    }
    int count(const ObjectType& type);

    /// True when there is an instance of any of the classes.
    template <class... T>
    bool exists()
    {
        return (exists(object<T>) || ...);
    }
    bool exists(const ObjectType& type) { return all(type).begin() != std::default_sentinel; }

    /// Destroys every awake instance of each of the classes.
    template <class... T>
    void destroy()
    {
        (destroy(object<T>), ...);
    }
    void destroy(const ObjectType& type);

    template <class T>
    void wake()
    {
        for (Instance* instance : instances_of(object<T>))
            instance->wake();
    }
    void wake_all() { wake<Instance>(); }

    /// False when something in front of the instance shields it from the pointer.
    bool pointer_reaches(const Instance& instance) const;

    Room room() const { return room_; }
    /// Changes room, or starts this one afresh, once this frame's steps are done.
    void room_goto(Room room) { next_room_ = room; }
    /// Asks for the whole game to start again after this frame.
    void restart() { wants_restart_ = true; }
    bool wants_restart() const { return wants_restart_; }

    int room_speed() const { return platform_.settings.room_speed; }
    Frames rs_alarm(double frames) const { return {frames * room_speed() / 60}; }
    double rs_step(double amount) const { return amount * 60 / room_speed(); }
    /// The number of steps begun.
    std::int64_t frame() const { return frame_; }

    /// Ends the current room and builds another at once.
    void enter(Room room);
    /// All of a frame but its drawing.
    void step();
    void step_in_background();
    /// Draws the room as the view sees it, then the interface layer.
    void draw();

private:
    struct Drawable {
        Depth depth;
        std::size_t order;
        Instance* instance;
        /// Null for the instance itself.
        const ParticleSystem* particles;
    };

    // These two take ownership. They are given plain pointers because a smart pointer for each class, made in every
    // file that creates one, was much of the time that the game took to compile.
    void adopt(Instance* made, const ObjectType& type, double x, double y);
    void keep_record(const void* key, void* record, void (*free)(void*));

    void* find_record(const void* key) const;
    const std::vector<Instance*>& instances_of(const ObjectType& type);
    void run(void (Instance::*handler)());
    void send_pointer_events();
    void free_the_dead();

    Platform platform_;
    RoomBuilder build_room_;
    Random random_;
    Canvas canvas_;
    Room room_ = rm_init;
    std::optional<Room> next_room_;
    bool wants_restart_ = false;
    std::int64_t frame_ = 0;
    std::unordered_map<const void*, std::shared_ptr<void>> state_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::uint64_t instances_made_ = 0;
    /// For each class that was ever asked for, its instances.
    std::unordered_map<const ObjectType*, std::vector<Instance*>> index_;
    std::vector<Drawable> drawables_;
};

template <class T>
bool is_a([[maybe_unused]] const Instance& instance)
{
    if constexpr (std::is_final_v<T>)
        return &instance.type() == &object<T>;
    else if constexpr (std::is_same_v<T, Instance>)
        return true;
    else
        return dynamic_cast<const T*>(&instance) != nullptr;
}

template <class T>
Instance& create_plain(World& world, double x, double y)
{
    return world.create<T>(x, y);
}

template <class T>
T& World::state()
{
    static constexpr char KEY{};
    void* record = find_record(&KEY);
    if (!record) {
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>)
            record = new T(*this);
        else
            record = new T();
        keep_record(&KEY, record, [](void* kept) { delete static_cast<T*>(kept); });
    }
    return *static_cast<T*>(record);
}

} // namespace kiv
