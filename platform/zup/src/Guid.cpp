/*
 * Fills the 16 bytes from a generator that each thread seeds once for itself, so concurrent calls
 * need no lock.
 */
#include <ZUP/Guid.h>

#include <random>

namespace ZUP {

Guid Guid::Create()
{
    thread_local std::mt19937_64 sGenerator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();

    Guid guid;
    for (std::uint8_t& byte : guid.bytes)
        byte = static_cast<std::uint8_t>(sGenerator());
    return guid;
}

} // namespace ZUP
