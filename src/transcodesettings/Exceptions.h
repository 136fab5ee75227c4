#pragma once

#include <VNT/ResultCodes.h>
#include <ZUP/Exception.h>
#include <zkocore/String.h>

#include <utility>

namespace VNT {

/// Base of the library's own exceptions.
class VNTException : public std::exception {
public:
    const char* what() const noexcept override { return "class VNT::VNTException"; }
};

/// Carries a result code.
class VNTVRException : public VNTException {
public:
    explicit VNTVRException(Result inResult) : mResult(inResult) {}

    const char* what() const noexcept override { return "class VNT::VNTVRException"; }
    Result GetResult() const { return mResult; }

private:
    Result mResult;
};

class VNTNullArgumentException : public VNTVRException {
public:
    VNTNullArgumentException() : VNTVRException(kErrNullArgument) {}

    const char* what() const noexcept override { return "NULL Argument error"; }
};

/// The user gave up. Whoever catches it shows nothing.
class OperationCancelledError : public VNTException {};

/// Carries a text that is ready to show.
class VNTMessageException : public VNTException {
public:
    explicit VNTMessageException(zkocore::UTF16String inMessage) : mMessage(std::move(inMessage)) {}

    const char* what() const noexcept override { return "class VNT::VNTMessageException"; }
    virtual zkocore::UTF16String GetMessage() const { return mMessage; }

private:
    zkocore::UTF16String mMessage;
};

class MaxTargetExceeded : public VNTMessageException {
public:
    MaxTargetExceeded(std::int32_t inMaximum, zkocore::UTF16View inNoun);
};

class AtleastOneTargetNeeded : public VNTMessageException {
public:
    explicit AtleastOneTargetNeeded(zkocore::UTF16View inNoun);
};

/// Carries a localisation key, which the catcher resolves.
class VNTMsgIDException : public VNTException {
public:
    /// The key is a literal: it is not copied.
    explicit VNTMsgIDException(const char* inMessageID) : mMessageID(inMessageID) {}

    const char* what() const noexcept override { return "class VNT::VNTMsgIDException"; }
    const char* GetMessageID() const { return mMessageID; }

private:
    const char* mMessageID;
};

class InvalidPresetFile : public VNTMsgIDException {
public:
    InvalidPresetFile();
};

class CantDeleteSystemPreset : public VNTMsgIDException {
public:
    CantDeleteSystemPreset();
};

class CantSaveToSelectedPreset : public VNTMsgIDException {
public:
    CantSaveToSelectedPreset();
};

class CantSaveToSystemPreset : public VNTMsgIDException {
public:
    CantSaveToSystemPreset();
};

class CantRemoveAllMedia : public VNTMsgIDException {
public:
    CantRemoveAllMedia();
};

/// The preset is not in the user list, or the preset manager could not delete it.
class PresetDeleteError : public VNTMessageException {
public:
    /// The reason is the system's; empty when there was nothing to delete.
    explicit PresetDeleteError(zkocore::UTF16String inPresetName, zkocore::UTF16View inReason = {});

    const zkocore::UTF16String& GetPresetName() const { return mPresetName; }

private:
    zkocore::UTF16String mPresetName;
};

/// The code that the dialog interface reports for an exception: the one it carries, else kErrException.
Result ResultFromException(const VNTException& inException);

} // namespace VNT

class NullStringException : public VNT::VNTMsgIDException {
public:
    NullStringException();
};

class NameExistsException : public VNT::VNTMsgIDException {
public:
    NameExistsException();
};
