#pragma once

#include "app/game.h"
#include "driver/json.h"
#include "driver/words.h"
#include "platform/headless/headless_platform.h"

namespace kiv {

class Offscreen;

/// Runs the whole game under the control of another program, which can do only what a player and a device can do.
class Driver {
public:
    Driver(const Catalogue& catalogue, Storage& storage, const HeadlessOptions& options);
    ~Driver();

    /// Carries out one command and answers with one line of JSON. A bad command changes nothing.
    std::string answer(std::string_view line);

private:
    using Command = Json (Driver::*)(Words&);

    Json step(Words& words);
    Json down(Words& words);
    Json move(Words& words);
    Json up(Words& words);
    Json type(Words& words);
    Json key(Words& words);
    Json background(Words& words);
    Json foreground(Words& words);
    Json service(Words& words);
    Json look(Words& words);
    Json events(Words& words);
    Json shot(Words& words);

    Json done() const;
    bool takes_text() const;
    /// Draws what has been recorded of the frame with the real renderer.
    bool photograph(const std::filesystem::path& file, const Box& area);

    HeadlessPlatform host_;
    Game game_;
    std::unique_ptr<Offscreen> offscreen_;
};

} // namespace kiv
