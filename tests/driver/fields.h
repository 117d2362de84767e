#pragma once

#include "career/bowlers/bowlers.h"
#include "driver/json.h"
#include "services/purchases/packs.h"

namespace kiv {

/// How the driver writes "none".
inline constexpr int NONE = -4;

/// An enumeration is written as its number, but a kind of bowler and a pack as their names.
template <class Value>
Json field(const Value& value)
{
    if constexpr (std::is_same_v<Value, BowlerType>)
        return bowler_type_name(value);
    else if constexpr (std::is_same_v<Value, Pack>)
        return pack_word(value);
    else if constexpr (std::is_convertible_v<Value, std::string_view>)
        return std::string_view{value};
    else if constexpr (std::is_enum_v<Value>)
        return static_cast<int>(value);
    else if constexpr (std::is_arithmetic_v<Value>)
        return json_number(static_cast<double>(value));
    else if constexpr (requires { value.name(); })
        return value.name();
    else
        return value ? field(*value) : Json(NONE);
}

/// Adds whichever of the reported fields the instance has.
void add_fields(Json& entry, const Instance& instance);

} // namespace kiv
