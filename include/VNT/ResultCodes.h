#pragma once

#include <ZUP/Result.h>

/// The result codes of the library. 0 is success; test for a failure with ZUP::Failed. Operations that call on
/// the encoder host also pass its codes on.
namespace VNT {

using ZUP::kErrNoInterface;
using ZUP::kSuccess;
using ZUP::Result;

/// The dialog object has no settings model: Initialize has not run, or has failed.
inline constexpr Result kErrNoTranscoder = ZUP::MakeResult(0xA01500C8);
/// There is no exporter for the chosen format.
inline constexpr Result kErrExporterCreateFailed = ZUP::MakeResult(0xA01500C9);
/// A ratio widget has no custom item.
inline constexpr Result kErrNotAvailable = ZUP::MakeResult(0xA0150190);
inline constexpr Result kErrNoPresetSelected = ZUP::MakeResult(0xA01501C3);
/// The host's callbacks refused a preset import.
inline constexpr Result kErrImportRefused = ZUP::MakeResult(0xA01501C4);
/// The settings were changed by hand, and the user is to be asked for a preset name.
inline constexpr Result kErrCustomPresetUnsaved = ZUP::MakeResult(0xA01501C5);
inline constexpr Result kErrBadIndex = ZUP::MakeResult(0xA01501F4);
/// An item was not found, or a widget does not fit its rectangle.
inline constexpr Result kErrNotFound = ZUP::MakeResult(0xA01501F5);
inline constexpr Result kErrNullArgument = ZUP::MakeResult(0xA01501F6);
/// The operation ended with an exception of the library that carries no code.
inline constexpr Result kErrException = ZUP::MakeResult(0xA0150226);
inline constexpr Result kErrNotImplemented = ZUP::MakeResult(0xA0150227);
/// A widget lacks the interface asked for.
inline constexpr Result kErrNotSupported = ZUP::MakeResult(0xA0150228);
/// An optional widget has no notification to pass a change on to.
inline constexpr Result kErrNoTarget = ZUP::MakeResult(0xA0150229);
/// The format cannot carry the medium that an export switch asks for.
inline constexpr Result kErrMediaNotSupported = ZUP::MakeResult(0xA015022A);
/// The exporter cannot keep its current settings.
inline constexpr Result kErrPresetsNotSupported = ZUP::MakeResult(0xA015022B);

} // namespace VNT
