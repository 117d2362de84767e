#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// In characters, however many bytes each takes.
inline constexpr int LONGEST_NAME = 18;

/// What may be kept of a typed name: its first characters, less anything that would break a drawn line.
std::string scr_sanitize_player_name(std::string_view typed);

} // namespace kiv
