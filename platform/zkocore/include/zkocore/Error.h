#pragma once

#include <zkocore/String.h>

#include <stdexcept>

namespace zkocore::config {

/// An error of the core library. what() is the localised text, in UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(std::string_view inKey);
};

[[noreturn]] void ThrowError(std::string_view inKey);
[[noreturn]] void ThrowInvalidTypeConversion();

/// A dynamic_cast that raises the conversion error in place of answering null.
template <class To, class From>
To* CheckedCast(From* inObject)
{
    auto* object = dynamic_cast<To*>(inObject);
    if (object == nullptr)
        ThrowInvalidTypeConversion();
    return object;
}

/// Tells the user of a broken contract. The UI toolkit installs its dialog; without one the report goes to
/// standard error.
using ContractHandler = void (*)(const char* inExpression, const char* inFile, int inLine);

/// Returns the handler it replaces.
ContractHandler SetContractHandler(ContractHandler inHandler);

/// Reports the violation, then raises the input-contract error.
[[noreturn]] void InputContractViolated(const char* inExpression, const char* inFile, int inLine);

} // namespace zkocore::config

/// A precondition. The text is what the report shows: ZKO_REQUIRE(inItem, "inItem!=NULL").
#define ZKO_REQUIRE(condition, text)                                                                                   \
    ((condition) ? void() : ::zkocore::config::InputContractViolated(text, __FILE_NAME__, __LINE__))
