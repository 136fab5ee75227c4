/*
 * Hashes the name with 32-bit FNV-1a, taking each character as unsigned so that the signedness of
 * char cannot change an ID.
 */
#include <ZUP/Message.h>

#include <string_view>

namespace ZUP {

MessageID HashMessageTypeNameToMessageID(const char* inTypeName)
{
    constexpr MessageID kFnvOffsetBasis = 2166136261U;
    constexpr MessageID kFnvPrime = 16777619U;

    MessageID hash = kFnvOffsetBasis;
    for (const char character : std::string_view(inTypeName))
        hash = (hash ^ static_cast<unsigned char>(character)) * kFnvPrime;
    return hash != 0 ? hash : 1;
}

} // namespace ZUP
