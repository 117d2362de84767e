#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace kiv {

/// The name of a picture of the catalogue, or of none. A plain value, so tables of pictures can be constexpr.
class Sprite {
public:
    constexpr Sprite() = default;
    consteval Sprite(const char* name) { *this = named(name); }

    /// For names put together while the game runs.
    static constexpr Sprite named(std::string_view name)
    {
        Sprite sprite;
        sprite.length_ = static_cast<std::uint8_t>(std::min(name.size(), sprite.name_.size()));
        std::copy_n(name.begin(), sprite.length_, sprite.name_.begin());
        for (const char letter : name)
            sprite.hash_ = (sprite.hash_ ^ static_cast<std::uint8_t>(letter)) * FNV_PRIME;
        return sprite;
    }

    constexpr std::string_view name() const { return {name_.data(), length_}; }
    constexpr std::uint64_t hash() const { return hash_; }
    constexpr explicit operator bool() const { return length_ > 0; }
    constexpr bool operator==(const Sprite& other) const { return hash_ == other.hash_; }

private:
    static constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325;
    static constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

    std::uint64_t hash_ = FNV_BASIS;
    std::array<char, 47> name_{};
    std::uint8_t length_ = 0;
};

} // namespace kiv
