#pragma once

#include "framework/util/log.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kiv {

inline constexpr std::array PHONES{Device::android, Device::ios};
inline constexpr std::array DEVICES{Device::desktop, Device::android, Device::ios};

/// The game in an empty room, once the services have given their first answers.
class ServiceGame : public TestGame {
public:
    explicit ServiceGame(Device device, const Outcomes& first = {}, const std::optional<std::string>& save = {})
        : TestGame{{.device = device}, save}
    {
        outcomes() = first;
        clear_room();
        step(30);
    }

    Outcomes& outcomes() { return host().services.outcomes; }
    std::vector<std::string> messages() const { return journal(Journal::Kind::message); }

    /// The journal's entries of a kind, each as "name=value".
    std::vector<std::string> posts(Journal::Kind kind)
    {
        std::vector<std::string> lines;
        for (const RecordingJournal::Entry& entry : host().journal.entries) {
            if (entry.kind != kind)
                continue;
            lines.push_back(entry.name);
            if (const auto* number = std::get_if<double>(&entry.value))
                lines.back() += "=" + number_text(*number);
            else if (const auto* text = std::get_if<std::string>(&entry.value))
                lines.back() += "=" + *text;
        }
        return lines;
    }

    /// The entry that `posts` gives for an amount posted to an achievement or a leaderboard.
    std::string post(std::string_view name, int amount)
    {
        return fmt::format("{}={}", host().settings.service_id(world().device(), name), amount);
    }
};

} // namespace kiv
