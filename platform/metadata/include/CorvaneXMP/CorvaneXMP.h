#pragma once

#include <CorvaneXMP/Namespaces.h>

#include <cstddef>
#include <cstdint>

/// The entry points of the XMP library (ISO 16684-1). Texts are UTF-8. No exception leaves an entry: it fills
/// in the error record, and a call that fails changes nothing.
namespace CorvaneXMP {

enum ErrorID : std::int32_t {
    kNoError = 0,
    kErrorBadParameter = 4,
    kErrorInternal = 9,
    kErrorNotInitialized = 10,
    kErrorClientFailed = 11,
    kErrorBadSchema = 101,
    kErrorBadXML = 201,
    kErrorBadRDF = 202,
};

struct ErrorRecord {
    std::int32_t id = kNoError;
    const char* message = ""; ///< Valid until the thread's next failing call.
};

/// Stores an output text in the client's own string; a negative answer fails the call.
using SetClientStringProc = int (*)(void* outClientString, const char* inText, std::size_t inLength);

/// Counted handles; a new one holds one reference.
struct Meta;
struct Iterator;

/// Counted. A packet can be created only between the two.
void Initialize();
void Terminate();

Meta* NewMeta(ErrorRecord& outError);
Meta* CloneMeta(const Meta* inMeta, ErrorRecord& outError);
void AddRef(Meta* inMeta);
void Release(Meta* inMeta);

/// Takes UTF-8, UTF-16 or UTF-32, with or without the packet wrapper. No option is defined: they must be 0.
void ParseFromBuffer(Meta* ioMeta, const char* inBytes, std::size_t inLength, std::uint32_t inOptions,
                     ErrorRecord& outError);

struct SerializeFormat {
    std::uint32_t options = 0;
    std::size_t padding = 0;  ///< Blanks before the trailer, for editing in place.
    const char* newline = ""; ///< Empty: a line feed.
    const char* indent = "";  ///< Empty: one blank.
    int baseIndent = 0;
};

/// UTF-8, with the packet wrapper.
void SerializeToBuffer(const Meta* inMeta, const SerializeFormat& inFormat, void* outText, SetClientStringProc inSet,
                       ErrorRecord& outError);

void SetProperty(Meta* ioMeta, const char* inNamespace, const char* inName, const char* inValue,
                 std::uint32_t inOptions, ErrorRecord& outError);
void SetFloatProperty(Meta* ioMeta, const char* inNamespace, const char* inName, double inValue,
                      std::uint32_t inOptions, ErrorRecord& outError);
void SetStructField(Meta* ioMeta, const char* inNamespace, const char* inStruct, const char* inFieldNamespace,
                    const char* inField, const char* inValue, std::uint32_t inOptions, ErrorRecord& outError);
void DeleteProperty(Meta* ioMeta, const char* inNamespace, const char* inName, ErrorRecord& outError);

/// Walks the simple values that the packet holds now, in document order. Paths read "dc:title[1]",
/// "xmpDM:videoFrameSize/stDim:w" and, for a qualifier, "dc:title[1]/?xml:lang".
Iterator* NewIterator(const Meta* inMeta, ErrorRecord& outError);
void AddRef(Iterator* inIterator);
void Release(Iterator* inIterator);
bool Next(Iterator* ioIterator, void* outNamespace, void* outPath, void* outValue, SetClientStringProc inSet,
          ErrorRecord& outError);

} // namespace CorvaneXMP
