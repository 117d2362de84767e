#pragma once

#include "driver/json.h"
#include "platform/engine/geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

/// What the screen shows at one frame, as the driver's `look` tells it: the only thing the automatic player decides on.
class Look {
public:
    explicit Look(Json look);
    // The index points into the look's own objects, which a move keeps where they are and a copy would not.
    Look(Look&&) = default;
    Look& operator=(Look&&) = default;

    const Json& json() const { return look_; }
    std::string room() const { return look_["room"].get<std::string>(); }
    long frame() const { return look_["frame"].get<long>(); }
    bool paused() const { return look_["paused"].get<bool>(); }
    /// The open message box's text, or null.
    const Json& message() const { return look_["message"]; }
    Box view() const;
    /// The runs of the innings under way.
    int runs() const { return look_["innings"]["runs"].get<int>(); }
    const Json& texts() const { return look_["texts"]; }
    bool shows(std::string_view text) const;

    /// The first object of that name, a button only while it takes taps.
    const Json* find(std::string_view name, bool active_only = true) const;
    std::vector<const Json*> all(std::string_view name) const;
    /// The active ones of that name.
    std::vector<const Json*> active(std::string_view name) const;
    bool in_view(const Json& object) const;

    /// A short account of the screen, for a failure's message.
    std::string brief() const;

private:
    Json look_;
    /// The objects under each name, in creation order: a decision asks for many names.
    std::map<std::string, std::vector<const Json*>, std::less<>> named_;
};

/// The middle of an object's hit area.
Point centre(const Json& object);
bool is_active(const Json& object);
/// The kind of a special card, in the pregame's strip, the card panel or the hand.
int special_of(const Json& card);

} // namespace kiv
