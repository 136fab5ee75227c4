/*
 * Forwards packet operations to the XMP library through Call, which supplies the error record and
 * throws if it comes back filled. Each object holds only a counted handle, so a change made
 * through one copy is seen by the others that share it.
 */
#include "TXMPMeta.h"

using CorvaneXMP::Call;

void TXMPMeta::Initialize()
{
    CorvaneXMP::Initialize();
}

void TXMPMeta::Terminate()
{
    CorvaneXMP::Terminate();
}

// The handle arrives with a reference of its own, and false keeps intrusive_ptr from adding a
// second one that nobody would release.
TXMPMeta::TXMPMeta() : mHandle(Call(CorvaneXMP::NewMeta), false) {}

// Delegating creates the handle first, so it is released again if parsing throws.
TXMPMeta::TXMPMeta(const char* inBytes, std::size_t inLength) : TXMPMeta()
{
    ParseFromBuffer(inBytes, inLength);
}

void TXMPMeta::Clone(TXMPMeta* outCopy) const
{
    if (outCopy == nullptr)
        throw XMP_Error(CorvaneXMP::kErrorBadParameter, "Null output SXMPMeta pointer");
    // Only outCopy is pointed at the clone; other objects that shared its former packet keep that
    // one.
    outCopy->mHandle.reset(Call(CorvaneXMP::CloneMeta, mHandle.get()), false);
}

void TXMPMeta::ParseFromBuffer(const char* inBytes, std::size_t inLength, std::uint32_t inOptions)
{
    Call(CorvaneXMP::ParseFromBuffer, mHandle.get(), inBytes, inLength, inOptions);
}

void TXMPMeta::SerializeToBuffer(std::string* outText, const CorvaneXMP::SerializeFormat& inFormat) const
{
    // SetClientString copies the text into outText during the call, so no library memory has to be
    // freed here.
    Call(CorvaneXMP::SerializeToBuffer, mHandle.get(), inFormat, outText, CorvaneXMP::SetClientString);
}

void TXMPMeta::SetProperty(const char* inNamespace, const char* inName, const std::string& inValue,
                           std::uint32_t inOptions)
{
    Call(CorvaneXMP::SetProperty, mHandle.get(), inNamespace, inName, inValue.c_str(), inOptions);
}

void TXMPMeta::SetFloatProperty(const char* inNamespace, const char* inName, double inValue, std::uint32_t inOptions)
{
    Call(CorvaneXMP::SetFloatProperty, mHandle.get(), inNamespace, inName, inValue, inOptions);
}

void TXMPMeta::SetStructField(const char* inNamespace, const char* inStruct, const char* inFieldNamespace,
                              const char* inField, const std::string& inValue, std::uint32_t inOptions)
{
    Call(CorvaneXMP::SetStructField, mHandle.get(), inNamespace, inStruct, inFieldNamespace, inField, inValue.c_str(),
         inOptions);
}

void TXMPMeta::DeleteProperty(const char* inNamespace, const char* inName)
{
    Call(CorvaneXMP::DeleteProperty, mHandle.get(), inNamespace, inName);
}
