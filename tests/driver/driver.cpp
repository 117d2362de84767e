/*
 * Turns one line of text into one action on a headless game, and the result into one line of JSON.
 * The first word picks a member function from a table, and that function reads the remaining words
 * before it touches anything, so a bad command throws while the game is still unchanged. Pointer,
 * key and text commands only feed the host's input, and the game moves on only when frames are
 * stepped. Pictures are made on demand, by replaying the recorded frame into an offscreen
 * renderer.
 */
#include "driver/driver.h"

#include "driver/report.h"
#include "platform/sdl/offscreen.h"

#include <utf8.h>

namespace kiv {
namespace {

// The bound on a coordinate in either direction. Points outside the display are allowed, as a
// finger may slide off it.
constexpr double FURTHEST = 1e6;

Point read_point(Words& words)
{
    const double x = number_in(words.next(), -FURTHEST, FURTHEST);
    return {x, number_in(words.last(), -FURTHEST, FURTHEST)};
}

Key key_named(std::string_view name)
{
    // The cast matters because std::isalpha is undefined for a negative char, which a byte of a
    // non-ASCII letter can be. A single letter becomes its capital, so "a" and "A" are the same
    // key. Anything else must be in the table below.
    if (const auto letter = static_cast<unsigned char>(name.front()); name.size() == 1 && std::isalpha(letter))
        return Key(std::toupper(letter));
    return one_of<Key>(name, {{"return", Key::enter}, {"backspace", Key::backspace}, {"control", Key::control}});
}

} // namespace

Driver::Driver(const Catalogue& catalogue, Storage& storage, const HeadlessOptions& options)
    : host_{catalogue, storage, options}, game_{host_.platform()}
{
    // The callback holds this object's address, so a Driver must stay where it was built. A
    // failure to draw becomes false, and so the game is told that there is no picture instead of
    // having an exception pass through its frame.
    host_.renderer.photographer = [this](const std::filesystem::path& file, const Box& area) {
        try {
            return photograph(file, area);
        } catch (const std::runtime_error&) {
            return false;
        }
    };
}

// Defined here because the header only declares Offscreen, and the unique_ptr needs the complete
// type to delete it.
Driver::~Driver() = default;

std::string Driver::answer(std::string_view line)
{
    // A line that ended in CR LF still carries its CR after std::getline.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    Json reply;
    try {
        // NUL is valid UTF-8, so it needs a check of its own.
        if (!utf8::is_valid(line.begin(), line.end()) || line.find('\0') != std::string_view::npos)
            throw BadInput{"the line is not UTF-8 text"};
        Words words{line};
        const Command command = one_of<Command>(words.next(), {{"step", &Driver::step},
                                                               {"down", &Driver::down},
                                                               {"move", &Driver::move},
                                                               {"up", &Driver::up},
                                                               {"type", &Driver::type},
                                                               {"key", &Driver::key},
                                                               {"background", &Driver::background},
                                                               {"foreground", &Driver::foreground},
                                                               {"service", &Driver::service},
                                                               {"look", &Driver::look},
                                                               {"events", &Driver::events},
                                                               {"shot", &Driver::shot}});
        reply = (this->*command)(words);
    } catch (const BadInput& mistake) {
        // Only mistakes in the command become an error reply. Other exceptions leave this function
        // and reach the caller.
        reply = {{"error", mistake.what()}};
    }
    // An indent of -1 keeps the reply on one line, and bytes that are not UTF-8 are replaced,
    // where the default would be to throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::done() const
{
    return {{"ok", true}, {"frame", host_.journal.frame}};
}

Json Driver::step(Words& words)
{
    for (int frames = number_in(words.last(), 0, INT_MAX); frames > 0; --frames) {
        // The counter moves first, so during a frame the journal already has that frame's number,
        // and the reply gives the last frame run. A step of 0 runs none and just reports the
        // number.
        ++host_.journal.frame;
        game_.frame();
    }
    return done();
}

Json Driver::down(Words& words)
{
    host_.input.pointer_down(read_point(words));
    return done();
}

Json Driver::move(Words& words)
{
    host_.input.pointer_move(read_point(words));
    return done();
}

Json Driver::up(Words& words)
{
    words.finish();
    host_.input.pointer_up();
    return done();
}

bool Driver::takes_text() const
{
    return host_.input.keyboard.takes_text(host_.platform().system.device());
}

Json Driver::type(Words& words)
{
    // The whole rest of the line is taken, so a name may contain spaces. When nothing is taking
    // text it is dropped, and the answer is still ok.
    const std::string_view text = words.rest();
    if (takes_text())
        host_.input.type(text);
    return done();
}

Json Driver::key(Words& words)
{
    const Key which = key_named(words.next());
    // A release is always passed on, even after the text field has closed, so a key cannot stay
    // held. Only pressing backspace depends on a field that takes text.
    if (!one_of<bool>(words.last(), {{"down", true}, {"up", false}}))
        host_.input.key_up(which);
    else if (which != Key::backspace || takes_text())
        host_.input.key_down(which);
    return done();
}

Json Driver::background(Words& words)
{
    words.finish();
    host_.set_background(true);
    return done();
}

Json Driver::foreground(Words& words)
{
    words.finish();
    host_.set_background(false);
    return done();
}

Json Driver::service(Words& words)
{
    Outcomes& outcomes = host_.services.outcomes;
    const std::string_view which = words.next();
    const std::string_view outcome = words.last();
    // The outcome is looked up before it is assigned, so an unknown word throws and leaves the old
    // setting in place.
    if (which == "network")
        outcomes.network = one_of<bool>(outcome, {{"on", true}, {"off", false}});
    else if (which == "purchase")
        outcomes.purchase = one_of<PurchaseOutcome>(
            outcome,
            {{"ok", PurchaseOutcome::ok}, {"cancel", PurchaseOutcome::cancel}, {"fail", PurchaseOutcome::fail}});
    else if (which == "video")
        outcomes.video = one_of<VideoOutcome>(
            outcome,
            {{"complete", VideoOutcome::complete}, {"close", VideoOutcome::close}, {"fail", VideoOutcome::fail}});
    else
        throw BadInput{fmt::format("there is no service '{}'", which)};
    return done();
}

Json Driver::look(Words& words)
{
    words.finish();
    return describe_game(game_.world(), host_);
}

Json Driver::events(Words& words)
{
    words.finish();
    // The entries are moved out and an empty list is left behind, so an event is reported only
    // once.
    return describe_events(std::exchange(host_.journal.entries, {}));
}

Json Driver::shot(Words& words)
{
    const std::string_view file = words.rest();
    try {
        // The view's whole area is asked for. A false result is thrown inside the same try block,
        // so that both kinds of failure reach the caller as one error reply.
        if (!photograph(file, Box::at({}, game_.world().view.area.size())))
            throw std::runtime_error{fmt::format("cannot write {}", file)};
    } catch (const std::runtime_error& failure) {
        throw BadInput{failure.what()};
    }
    return done();
}

bool Driver::photograph(const std::filesystem::path& file, const Box& area)
{
    // The real renderer is built for the first picture and then kept, so a run that takes none
    // never pays for it.
    if (!offscreen_)
        offscreen_ = std::make_unique<Offscreen>(host_.platform().catalogue, host_.journal);
    host_.renderer.replay(offscreen_->renderer());
    return offscreen_->renderer().save_png(file, area);
}

} // namespace kiv
