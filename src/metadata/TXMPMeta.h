#pragma once

#include "XMPClient.h"

/// One XMP packet. Copies share the packet; Clone makes an independent one. Texts are UTF-8, and every operation
/// raises XMP_Error when the library reports a failure.
class TXMPMeta {
public:
    /// Counted. Packets can be created between the two.
    static void Initialize();
    static void Terminate();

    TXMPMeta();
    TXMPMeta(const char* inBytes, std::size_t inLength);

    void Clone(TXMPMeta* outCopy) const;

    void ParseFromBuffer(const char* inBytes, std::size_t inLength, std::uint32_t inOptions = 0);
    void SerializeToBuffer(std::string* outText, const CorvaneXMP::SerializeFormat& inFormat = {}) const;

    void SetProperty(const char* inNamespace, const char* inName, const std::string& inValue,
                     std::uint32_t inOptions = 0);
    void SetFloatProperty(const char* inNamespace, const char* inName, double inValue, std::uint32_t inOptions = 0);
    void SetStructField(const char* inNamespace, const char* inStruct, const char* inFieldNamespace,
                        const char* inField, const std::string& inValue, std::uint32_t inOptions = 0);
    void DeleteProperty(const char* inNamespace, const char* inName);

private:
    friend class TXMPIterator;

    boost::intrusive_ptr<CorvaneXMP::Meta> mHandle;
};
