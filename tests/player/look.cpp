/*
 * Answers questions about one screen from the driver's JSON. The constructor files a pointer to
 * each object under its name, and find(), all() and active() read that index instead of searching
 * the whole list. The pointers they return lead into the look's own JSON, so they hold only as
 * long as the look does.
 */
#include "player/look.h"

#include <fmt/format.h>

namespace kiv {
namespace {

Box box_of(const Json& box)
{
    return {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
}

} // namespace

Point centre(const Json& object)
{
    return box_of(object["box"]).centre();
}

bool is_active(const Json& object)
{
    return object.value("active", false);
}

Look::Look(Json look) : look_(std::move(look))
{
    // A look made from an empty object, as CareerPlayer's first one is, gets an empty index.
    if (look_.contains("objects"))
        for (const Json& object : look_["objects"])
            named_[object["name"].get<std::string>()].push_back(&object);
}

int special_of(const Json& card)
{
    return card["special"].get<int>();
}

Box Look::view() const
{
    return box_of(look_["view"]);
}

bool Look::shows(std::string_view text) const
{
    for (const Json& each : look_["texts"])
        if (each.get_ref<const std::string&>().find(text) != std::string::npos)
            return true;
    return false;
}

const Json* Look::find(std::string_view name, bool active_only) const
{
    for (const Json* object : all(name))
        if (!active_only || is_active(*object))
            return object;
    return nullptr;
}

std::vector<const Json*> Look::all(std::string_view name) const
{
    const auto named = named_.find(name);
    return named == named_.end() ? std::vector<const Json*>{} : named->second;
}

std::vector<const Json*> Look::active(std::string_view name) const
{
    std::vector<const Json*> found = all(name);
    std::erase_if(found, [](const Json* object) { return !is_active(*object); });
    return found;
}

// Only the centre counts, and it must lie strictly inside: with a right edge of 1308, a card
// centred at 1307 is in view though partly cut off, and one at 1308 is not.
bool Look::in_view(const Json& object) const
{
    const Point at = centre(object);
    const Box area = view();
    return at.x > area.left && at.x < area.right && at.y > area.top && at.y < area.bottom;
}

std::string Look::brief() const
{
    Json objects = Json::array();
    for (const Json& object : look_["objects"])
        if (object["x"] != -1000 || object.contains("box")) {
            // The image is dropped from a copy, so the look itself stays whole.
            Json brief = object;
            brief.erase("image");
            objects.push_back(brief);
        }
    return fmt::format("frame {} in {}, message {}; objects {}; texts {}", frame(), room(), message().dump(),
                       objects.dump(), texts().dump());
}

} // namespace kiv
