#pragma once

#include <VNT/ResultCodes.h>
#include <ZUP/Unknown.h>

#include <cstdint>

namespace VNT {

/// Root of the property widgets, their listeners and the small dialogs. For the UI thread only.
/// Every interface names its identity in a constant kIID.
class IVUnknown {
public:
    static constexpr ZUP::Guid kIID{"32849172-11D6-4014-9F64-DAD7749C181D"};

    /// Hands out the interface with a reference added. A refusal leaves outInterface as it was and is not always
    /// negative, so test the pointer, as IVUnknownRef::Query does.
    virtual ZUP::Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) = 0;

    /// Both return the new count.
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;

protected:
    ~IVUnknown() = default;
};

/// A counted reference to an IVUnknown or a VNTWindow. Give Receive() to a factory as its out pointer.
template <class T>
using IVUnknownRef = ZUP::InterfaceRef<T>;

} // namespace VNT
