#include <zkocore/Error.h>

#include <zkocore/Localizer.h>

#include <atomic>
#include <cstdio>

namespace zkocore::config {

namespace {

std::atomic<ContractHandler> sContractHandler = nullptr;

} // namespace

Error::Error(std::string_view inKey) : std::runtime_error(utility::UTF16to8(Localize(inKey))) {}

void ThrowError(std::string_view inKey)
{
    throw Error(inKey);
}

void ThrowInvalidTypeConversion()
{
    ThrowError("$$$/zko/utility/Error/InvalidTypeConversion=Invalid type conversion.");
}

ContractHandler SetContractHandler(ContractHandler inHandler)
{
    return sContractHandler.exchange(inHandler);
}

void InputContractViolated(const char* inExpression, const char* inFile, int inLine)
{
    if (const ContractHandler handler = sContractHandler)
        handler(inExpression, inFile, inLine);
    else
        std::fprintf(stderr, "%s:%d: contract violated: %s\n", inFile, inLine, inExpression);
    ThrowError("$$$/zko/utility/Error/Contract/InputContractViolation=An input contract violation has occurred!");
}

} // namespace zkocore::config
