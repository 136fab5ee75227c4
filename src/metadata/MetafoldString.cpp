#include "MetafoldString.h"

#include "GRVClient.h"

namespace corvane::metafold::gen {

namespace {

using GRV_T_NMT::SuiteTable;

constexpr GRV::ProcName kErrorNames[] = {kNewErrorContainer, kFreeErrorContainer, kGetStatus};
constexpr GRV::ProcName kStringNames[] = {kNewString, kCopyString, kFreeString, kGetStringData, kGetStringLength};

SuiteTable sErrorTable(kErrorContainerSuite, kErrorNames);
SuiteTable sStringTable(kStringSuite, kStringNames);

/// The tables are filled on first use, and must not outlast the core that they came from.
const GRV_T_NMT::StartupAction kForgetTables{[] { return true; },
                                             [] {
                                                 sErrorTable.Clear();
                                                 sStringTable.Clear();
                                             }};
const bool kRegistered = (GRV_T_NMT::RegisterStartupAction(kForgetTables), true);

const SuiteTable& Refreshed(SuiteTable& ioTable)
{
    if (!ioTable.Refresh())
        throw KWZException("Init failed");
    return ioTable;
}

} // namespace

ErrorContainer::ErrorContainer()
{
    Refreshed(sErrorTable);
}

ErrorRecord* ErrorContainer::GetErrorHandle()
{
    if (!mError) {
        const SuiteTable& suite = Refreshed(sErrorTable);
        mError = {suite.Get<NewErrorContainerProc>(kNewErrorContainer)(),
                  suite.Get<FreeErrorContainerProc>(kFreeErrorContainer)};
    }
    if (!mError)
        throw std::bad_alloc();
    return mError.get();
}

void ErrorContainer::ThrowIfFailed()
{
    if (Refreshed(sErrorTable).Get<GetStatusProc>(kGetStatus)(GetErrorHandle()) != kStatusOK)
        throw std::bad_alloc();
}

String<char>::String(const char* inBytes, std::size_t inLength)
{
    Own(Refreshed(sStringTable).Get<NewStringProc>(kNewString)(inBytes, inLength, GetErrorHandle()));
}

String<char>::String(const StringRecord* inHandle)
{
    Own(Refreshed(sStringTable).Get<CopyStringProc>(kCopyString)(inHandle, GetErrorHandle()));
}

String<char>& String<char>::operator=(const String& inOther)
{
    if (this != &inOther)
        mString = std::move(String(inOther).mString);
    return *this;
}

const char* String<char>::GetData() const
{
    return Refreshed(sStringTable).Get<GetStringDataProc>(kGetStringData)(GetHandle());
}

std::size_t String<char>::GetLength() const
{
    return Refreshed(sStringTable).Get<GetStringLengthProc>(kGetStringLength)(GetHandle());
}

void String<char>::Own(StringRecord* inHandle)
{
    mString = {inHandle, sStringTable.Get<FreeStringProc>(kFreeString)};
    ThrowIfFailed();
}

} // namespace corvane::metafold::gen
