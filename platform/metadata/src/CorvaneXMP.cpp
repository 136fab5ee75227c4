/*
 * Puts counted handles and error records in front of the Packet model. The work of an entry runs
 * inside Guarded, which turns an exception into the caller's record, and output texts leave
 * through the client's callback. NewMeta refuses to work while the user count is zero; the other
 * calls rely on a handle they are given. An iterator owns a list of leaves taken when it is made,
 * so later edits of the packet do not reach it.
 */
#include <CorvaneXMP/CorvaneXMP.h>

#include "XmpPacket.h"

#include <atomic>
#include <cmath>

namespace CorvaneXMP {

struct Meta {
    Packet packet;
    std::atomic<int> count = 1;
};

// next is the index of the leaf to deliver, and equals the size of the list once the walk is over.
struct Iterator {
    std::vector<Leaf> leaves;
    std::size_t next = 0;
    std::atomic<int> count = 1;
};

namespace {

constexpr int kFloatDecimals = 6;

std::atomic<int> sUsers = 0;

// Clears the record first, so a success leaves kNoError. A failure answers the empty value of the
// action's type: null for a handle, false for Next. The message is copied to a thread-local string
// because the exception's own text is gone once the handler ends.
template <class Action>
auto Guarded(ErrorRecord& outError, const Action& inAction) -> decltype(inAction())
{
    thread_local std::string sMessage;
    try {
        outError = {};
        return inAction();
    } catch (const std::exception& error) {
        // A Failure brings its own id; another standard exception, such as a failed allocation, is
        // reported as kErrorInternal.
        const auto* failure = dynamic_cast<const Failure*>(&error);
        sMessage = error.what();
        outError = {failure != nullptr ? failure->id : kErrorInternal, sMessage.c_str()};
        return decltype(inAction())();
    }
}

// Decrement and test are one atomic step, so when two threads release the last two references just
// one of them deletes.
template <class Handle>
void ReleaseHandle(Handle* inHandle)
{
    if (--inHandle->count == 0)
        delete inHandle;
}

void RequireNoOptions(std::uint32_t inOptions)
{
    if (inOptions != 0)
        throw Failure(kErrorBadParameter, "Unknown option");
}

// The RDF and XML namespaces belong to the packet's syntax, so a property may not use them.
Name MakeName(const char* inNamespace, const char* inLocal)
{
    Name name{inNamespace, inLocal};
    if (name.uri.isEmpty() || name.uri == kNamespaceRDF || name.uri == kNamespaceXML)
        throw Failure(kErrorBadSchema, "Not the namespace of a schema");
    if (!IsXmlName(name.local))
        throw Failure(kErrorBadParameter, "Not a property name");
    return name;
}

// A null outClientString means that the client does not want this text; the callback is then not
// called.
void Deliver(const std::string& inText, void* outClientString, SetClientStringProc inSet)
{
    if (outClientString != nullptr && inSet(outClientString, inText.data(), inText.size()) < 0)
        throw Failure(kErrorClientFailed, "The client could not take the text");
}

} // namespace

void Initialize()
{
    ++sUsers;
}

void Terminate()
{
    if (sUsers > 0)
        --sUsers;
}

Meta* NewMeta(ErrorRecord& outError)
{
    return Guarded(outError, [] {
        if (sUsers == 0)
            throw Failure(kErrorNotInitialized, "The XMP library is not initialised");
        return new Meta;
    });
}

// Only the packet is copied. The clone starts with a count of one, whatever the count of its
// source.
Meta* CloneMeta(const Meta* inMeta, ErrorRecord& outError)
{
    return Guarded(outError, [&] { return new Meta{inMeta->packet}; });
}

void AddRef(Meta* inMeta)
{
    ++inMeta->count;
}

void Release(Meta* inMeta)
{
    ReleaseHandle(inMeta);
}

void ParseFromBuffer(Meta* ioMeta, const char* inBytes, std::size_t inLength, std::uint32_t inOptions,
                     ErrorRecord& outError)
{
    Guarded(outError, [&] {
        RequireNoOptions(inOptions);
        // The assignment comes after a complete parse, so bytes that cannot be read leave the old
        // packet in place. A success replaces all of it rather than merging.
        ioMeta->packet = Packet::Parse({inBytes, inLength});
    });
}

void SerializeToBuffer(const Meta* inMeta, const SerializeFormat& inFormat, void* outText, SetClientStringProc inSet,
                       ErrorRecord& outError)
{
    Guarded(outError, [&] {
        RequireNoOptions(inFormat.options);
        Deliver(inMeta->packet.Serialize(inFormat), outText, inSet);
    });
}

void SetProperty(Meta* ioMeta, const char* inNamespace, const char* inName, const char* inValue,
                 std::uint32_t inOptions, ErrorRecord& outError)
{
    Guarded(outError, [&] {
        RequireNoOptions(inOptions);
        Ensure(ioMeta->packet.properties, MakeName(inNamespace, inName), Property::Form::Text).value = inValue;
    });
}

void SetFloatProperty(Meta* ioMeta, const char* inNamespace, const char* inName, double inValue,
                      std::uint32_t inOptions, ErrorRecord& outError)
{
    if (!std::isfinite(inValue)) {
        // The message is a literal, so the record may point to it without the copy that Guarded
        // makes.
        outError = {kErrorBadParameter, "Not a finite number"};
        return;
    }
    // Fixed notation with a point in any locale: 23.976 is stored as "23.976000".
    const QByteArray text = QByteArray::number(inValue, 'f', kFloatDecimals);
    SetProperty(ioMeta, inNamespace, inName, text.constData(), inOptions, outError);
}

void SetStructField(Meta* ioMeta, const char* inNamespace, const char* inStruct, const char* inFieldNamespace,
                    const char* inField, const char* inValue, std::uint32_t inOptions, ErrorRecord& outError)
{
    Guarded(outError, [&] {
        RequireNoOptions(inOptions);
        // Checked before the struct is touched; otherwise a bad field name could leave a new,
        // empty struct behind.
        const Name field = MakeName(inFieldNamespace, inField);
        Property& parent = Ensure(ioMeta->packet.properties, MakeName(inNamespace, inStruct), Property::Form::Struct);
        Ensure(parent.children, field, Property::Form::Text).value = inValue;
    });
}

void DeleteProperty(Meta* ioMeta, const char* inNamespace, const char* inName, ErrorRecord& outError)
{
    Guarded(outError, [&] { Remove(ioMeta->packet.properties, MakeName(inNamespace, inName)); });
}

Iterator* NewIterator(const Meta* inMeta, ErrorRecord& outError)
{
    return Guarded(outError, [&] { return new Iterator{inMeta->packet.ListLeaves()}; });
}

void AddRef(Iterator* inIterator)
{
    ++inIterator->count;
}

void Release(Iterator* inIterator)
{
    ReleaseHandle(inIterator);
}

bool Next(Iterator* ioIterator, void* outNamespace, void* outPath, void* outValue, SetClientStringProc inSet,
          ErrorRecord& outError)
{
    return Guarded(outError, [&] {
        if (ioIterator->next == ioIterator->leaves.size())
            return false;
        const Leaf& leaf = ioIterator->leaves[ioIterator->next];
        Deliver(leaf.uri.toStdString(), outNamespace, inSet);
        Deliver(leaf.path.toStdString(), outPath, inSet);
        Deliver(leaf.value.toStdString(), outValue, inSet);
        // Moves on only after all wanted texts were taken. If the client refuses one, the next
        // call delivers the same leaf again, starting from its namespace.
        ++ioIterator->next;
        return true;
    });
}

} // namespace CorvaneXMP
