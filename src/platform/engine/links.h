#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kiv {

/// True for web pages and the phones' stores. The system would just as readily open a file or run a program.
constexpr bool may_open(std::string_view url)
{
    constexpr std::array<std::string_view, 4> SCHEMES{"http://", "https://", "market://", "itms-apps://"};
    return std::ranges::any_of(SCHEMES, [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

} // namespace kiv
