#include "platform/standins/standins.h"

namespace kiv {

// The store, the ads and the game service receive this very object as their network, so
// connected() decides for all of them.
StandIns::StandIns(Device device, Storage& storage, Journal& journal, MessageQueue& messages)
    : device_{device}, journal_{journal}, messages_{messages}, store_{outcomes, *this}, ads_{outcomes, *this, journal},
      game_service_{*this, storage, journal, messages}
{
}

void StandIns::advance()
{
    store_.advance();
    ads_.advance();
}

void StandIns::send(std::string_view event, std::string_view parameters)
{
    if (connected())
        journal_.record(Journal::Kind::analytics, event,
                        parameters.empty() ? Journal::Value{} : Journal::Value{std::string{parameters}});
}

void StandIns::open(const std::filesystem::path& image, std::string_view text, int)
{
    const std::string name = image.filename().string();
    journal_.record(Journal::Kind::share, name, std::string{text});
    messages_.show("Your picture is saved as\n" + name);
}

bool StandIns::request()
{
    if (connected())
        journal_.record(Journal::Kind::review, {});
    return connected();
}

} // namespace kiv
