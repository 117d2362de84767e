/*
 * Cuts a typed name to its first 18 characters and then strips barred sequences, so it may end
 * shorter.
 */
#include "screens/profile/player_name.h"

#include "framework/util/strings.h"

#include <utf8.h>

namespace kiv {

std::string scr_sanitize_player_name(std::string_view typed)
{
    std::string name = printable(typed);
    auto cut = name.begin();
    for (int kept = 0; kept < LONGEST_NAME && cut != name.end(); ++kept)
        utf8::unchecked::next(cut);
    name.erase(cut, name.end());

    // The pair \# goes before the lone #, or its backslash would stay.
    for (const std::string_view barred : {"\\#", "#", "\\/"})
        for (std::size_t at = name.find(barred); at != std::string::npos; at = name.find(barred))
            name.erase(at, barred.size());
    return name;
}

} // namespace kiv
