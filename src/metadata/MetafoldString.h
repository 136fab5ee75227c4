#pragma once

#include <Metafold/Metafold.h>

#include <exception>
#include <memory>

/// A suite of the metadata panel library is missing.
class KWZException : public std::exception {
public:
    explicit KWZException(const char* inText) : mText(inText) {}
    const char* what() const noexcept override { return mText; }

private:
    const char* mText;
};

/// Holders of the panel library's handles. They reach it through the binding, and raise KWZException when its
/// suite is not there; their destructors never do.
namespace corvane::metafold::gen {

class ErrorContainer {
protected:
    ErrorContainer();

    /// Creates the handle when it is first asked for.
    ErrorRecord* GetErrorHandle();

    /// Raises std::bad_alloc, the one way in which a string call fails.
    void ThrowIfFailed();

private:
    std::unique_ptr<ErrorRecord, FreeErrorContainerProc> mError{nullptr, nullptr};
};

template <class Char>
class String;

template <>
class String<char> : private ErrorContainer {
public:
    String() = default;
    String(const char* inBytes, std::size_t inLength);

    /// Copies a string that belongs to someone else.
    explicit String(const StringRecord* inHandle);
    String(const String& inOther) : String(inOther.GetHandle()) {}
    String& operator=(const String& inOther);

    const StringRecord* GetHandle() const { return mString.get(); }
    const char* GetData() const;
    std::size_t GetLength() const;

private:
    void Own(StringRecord* inHandle);

    std::unique_ptr<StringRecord, FreeStringProc> mString{nullptr, nullptr};
};

} // namespace corvane::metafold::gen
