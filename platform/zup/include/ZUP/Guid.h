#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ZUP {

/// A 16-byte identity of a class, an interface or an object. The default one is all zeros.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    constexpr Guid() = default;

    /// From the form "075E39B8-BDB9-4CBD-9690-6BDCE2607BC6". A wrong literal does not compile.
    consteval explicit Guid(std::string_view inText)
    {
        std::size_t digits = 0;
        for (const char character : inText) {
            if (character == '-')
                continue;
            const std::size_t value = std::string_view("0123456789abcdef").find(static_cast<char>(character | 0x20));
            if (value == std::string_view::npos)
                throw std::invalid_argument("not a hexadecimal digit");
            std::uint8_t& byte = bytes.at(digits++ / 2);
            byte = static_cast<std::uint8_t>(byte << 4 | value);
        }
        if (digits != 2 * bytes.size())
            throw std::invalid_argument("too few digits");
    }

    /// A fresh random identity.
    static Guid Create();

    constexpr bool IsNull() const { return *this == Guid(); }
    constexpr auto operator<=>(const Guid&) const = default;
};

} // namespace ZUP
