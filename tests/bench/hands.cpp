#include "bench/hands.h"

namespace kiv {
namespace {

/// How often the second card is the first one's twin, when the player knows where it lies.
constexpr double LUCK = 0.7;

} // namespace

Hands::Hands(std::uint64_t seed) : player_{{.menus = false, .luck = LUCK, .seed = seed}} {}

Touch Hands::next(const std::function<Json()>& look)
{
    if (touches_.empty())
        for (const Action& action : player_.next(Look{look()})) {
            switch (action.kind) {
            case Action::tap: touches_.insert(touches_.end(), {{Touch::press, action.at}, {}, {Touch::release}}); break;
            case Action::drag:
                touches_.push_back({Touch::press, action.at});
                for (int i = 1; i <= action.frames; ++i)
                    touches_.push_back({Touch::move, action.along(i)});
                touches_.insert(touches_.end(), Action::DRAG_REST, Touch{});
                touches_.push_back({Touch::release});
                break;
            case Action::wait: touches_.insert(touches_.end(), action.frames, Touch{}); break;
            // At the table nothing is typed.
            case Action::type:
            case Action::enter: throw std::logic_error{"the benchmark's player has no keyboard"};
            }
        }
    if (touches_.empty())
        return {};
    const Touch touch = touches_.front();
    touches_.pop_front();
    return touch;
}

} // namespace kiv
