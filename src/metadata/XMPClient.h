#pragma once

#include "XMP_Error.h"

#include <CorvaneXMP/CorvaneXMP.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <type_traits>

/// What the client classes of the XMP library share.
namespace CorvaneXMP {

template <class Handle>
void intrusive_ptr_add_ref(Handle* inHandle)
{
    AddRef(inHandle);
}

template <class Handle>
void intrusive_ptr_release(Handle* inHandle)
{
    Release(inHandle);
}

/// Calls an entry of the library with an error record, and turns a reported failure into XMP_Error.
template <class Entry, class... Args>
auto Call(Entry inEntry, Args... inArgs)
{
    ErrorRecord error;
    const auto check = [&] {
        if (error.id != kNoError)
            throw XMP_Error(error.id, error.message);
    };
    if constexpr (std::is_void_v<decltype(inEntry(inArgs..., error))>) {
        inEntry(inArgs..., error);
        check();
    } else {
        const auto result = inEntry(inArgs..., error);
        check();
        return result;
    }
}

/// Receives the library's output texts into a std::string. No exception goes back through the library.
inline int SetClientString(void* outString, const char* inText, std::size_t inLength) noexcept
{
    try {
        static_cast<std::string*>(outString)->assign(inText, inLength);
        return 0;
    } catch (...) {
        return -1;
    }
}

} // namespace CorvaneXMP
