/*
 * Turns the state of a running game, or its journal, into JSON. The headless overload of
 * describe_game only collects the frame number, message queue and drawn texts from the recording
 * host, then passes them to the general overload, which builds the answer. That one walks the live
 * instances and asks the helpers for the box, object and innings parts. Something absent becomes
 * either a null or a missing key, depending on the field, so a reader has to allow for both.
 */
#include "driver/report.h"

#include "career/innings.h"
#include "driver/fields.h"
#include "framework/ui/button.h"
#include "framework/ui/ctr_pause.h"

namespace kiv {
namespace {

std::string_view kind_name(Journal::Kind kind)
{
    using enum Journal::Kind;
    // There is no default label, so a compiler that checks switches over enums can warn when a
    // kind is added without a name here.
    switch (kind) {
    case sound: return "sound";
    case analytics: return "analytics";
    case achievement: return "achievement";
    case leaderboard: return "leaderboard";
    case message: return "message";
    case Journal::Kind::log: return "log";
    case url: return "url";
    case share: return "share";
    case ad: return "ad";
    case vibrate: return "vibrate";
    case review: return "review";
    case missing: return "missing";
    }
    // Reached only by a value that matches no case; the name is then empty.
    return {};
}

Json describe_box(const Box& box)
{
    // The edges carry no keys, so a reader relies on the order left, top, right, bottom.
    return {json_number(box.left), json_number(box.top), json_number(box.right), json_number(box.bottom)};
}

Json describe_object(const Instance& instance)
{
    // The image is null, not left out, when the instance has no sprite.
    Json entry{{"name", instance.name()},
               {"x", json_number(instance.x)},
               {"y", json_number(instance.y)},
               {"image", instance.sprite_index ? Json(instance.sprite_index.name()) : Json()}};
    // The cast gives null for anything but a button, so box and active appear on buttons alone. A
    // button with empty text has no label key.
    if (const auto* button = dynamic_cast<const par_button*>(&instance)) {
        entry["box"] = describe_box(button->hit_box());
        entry["active"] = button->is_active;
        if (!button->text_string.empty())
            entry["label"] = button->text_string;
    }
    add_fields(entry, instance);
    return entry;
}

Json describe_innings(const Innings& book, const CurrentInnings& current)
{
    return {{"runs", book.runs},
            {"over", book.over},
            {"bowls", book.bowls},
            {"ballsFaced", book.ballsFaced},
            {"howzats", book.howzats},
            {"foursThisGame", book.foursThisGame},
            {"sixesThisGame", book.sixesThisGame},
            {"nextBowlFreeHit", field(book.nextBowlFreeHit)},
            {"challengeCurrent", current.challengeCurrent},
            {"team", field(current.team)},
            {"is20OB", field(current.is20OB)},
            {"dismissal_method", field(book.dismissal_method)}};
}

} // namespace

Json describe_game(World& world, const HeadlessPlatform& host)
{
    Json texts = Json::array();
    for (const RecordingRenderer::ShownText& shown : host.renderer.texts())
        texts.push_back(shown.text);
    return describe_game(world, host.journal.frame, host.messages, std::move(texts));
}

Json describe_game(World& world, std::int64_t frame, const MessageQueue& messages, Json texts)
{
    Json objects = Json::array();
    for (const Instance& instance : world.all<Instance>())
        objects.push_back(describe_object(instance));
    const ctr_pause* pause = world.first<ctr_pause>();
    // A pointer keeps "no box open", which becomes null, apart from an open box whose text is
    // empty.
    const std::string* message = messages.open();
    return {{"frame", frame},
            {"room", room_name(world.room())},
            {"paused", pause && pause->is_paused()},
            {"view", describe_box(world.view.area)},
            {"message", message ? Json(*message) : Json()},
            {"innings", describe_innings(innings(world), current_innings(world))},
            {"objects", std::move(objects)},
            {"texts", std::move(texts)}};
}

Json describe_events(const std::vector<RecordingJournal::Entry>& entries)
{
    Json events = Json::array();
    for (const auto& [frame, kind, name, value] : entries) {
        Json event{{"frame", frame}, {"kind", kind_name(kind)}, {"name", name}};
        // An entry whose value is neither a number nor a text gets no value key.
        if (const auto* number = std::get_if<double>(&value))
            event["value"] = json_number(*number);
        else if (const auto* text = std::get_if<std::string>(&value))
            event["value"] = *text;
        events.push_back(std::move(event));
    }
    return {{"events", std::move(events)}};
}

} // namespace kiv
