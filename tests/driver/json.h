#pragma once

#include <nlohmann/json.hpp>

#include <cmath>

namespace kiv {

using Json = nlohmann::ordered_json;

/// A whole number is written without a fraction.
inline Json json_number(double number)
{
    return std::abs(number) < 1e15 && number == std::trunc(number) ? Json(static_cast<std::int64_t>(number))
                                                                   : Json(number);
}

} // namespace kiv
