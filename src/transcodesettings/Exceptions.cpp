#include "Exceptions.h"

#include <zkocore/Localizer.h>

namespace VNT {

MaxTargetExceeded::MaxTargetExceeded(std::int32_t inMaximum, zkocore::UTF16View inNoun)
    : VNTMessageException(zkocore::Localize("$$$/VNTOptiboard/MaxAudienceExceeded=You cannot select more than @0 @1.",
                                            {zkocore::utility::NumberToString(inMaximum), inNoun}))
{
}

AtleastOneTargetNeeded::AtleastOneTargetNeeded(zkocore::UTF16View inNoun)
    : VNTMessageException(
          zkocore::Localize("$$$/VNTOptiboard/AudienceMinRequired=You must have at least one @0 selected.", {inNoun}))
{
}

InvalidPresetFile::InvalidPresetFile()
    : VNTMsgIDException("$$$/VNTOptiboard/PresetInvalid=The selected file does not appear to be a valid preset.")
{
}

CantDeleteSystemPreset::CantDeleteSystemPreset()
    : VNTMsgIDException(
          "$$$/VNTOptiboard/PresetSystemCantDelete=The selected preset is a system preset. It cannot be deleted.")
{
}

CantSaveToSelectedPreset::CantSaveToSelectedPreset()
    : VNTMsgIDException("$$$/VNTOptiboard/PresetCantSave=You cannot save to the current preset.")
{
}

CantSaveToSystemPreset::CantSaveToSystemPreset()
    : VNTMsgIDException(
          "$$$/VNTOptiboard/PresetSystemCantSave=The selected preset is a system preset. It cannot be overwritten.")
{
}

CantRemoveAllMedia::CantRemoveAllMedia()
    : VNTMsgIDException("$$$/VNTOptiboard/MediaMissing=At least one media must be selected.")
{
}

PresetDeleteError::PresetDeleteError(zkocore::UTF16String inPresetName, zkocore::UTF16View inReason)
    : VNTMessageException(
          inReason.empty()
              ? zkocore::Localize("$$$/VNTOptiboard/PresetNotDeleted=The preset ^Q@0^Q could not be deleted.",
                                  {inPresetName})
              : zkocore::Localize("$$$/VNTOptiboard/PresetDeleteFailed=The preset ^Q@0^Q could not be deleted: @1.",
                                  {inPresetName, inReason})),
      mPresetName(std::move(inPresetName))
{
}

Result ResultFromException(const VNTException& inException)
{
    const auto* withCode = dynamic_cast<const VNTVRException*>(&inException);
    return withCode != nullptr ? withCode->GetResult() : kErrException;
}

} // namespace VNT

NullStringException::NullStringException()
    : VNTMsgIDException("$$$/VNTOptiboard/AudienceNameBlank=Please enter a valid name.")
{
}

NameExistsException::NameExistsException()
    : VNTMsgIDException(
          "$$$/VNTOptiboard/AudienceNameExists=A target with the same name exists. Please choose a different name.")
{
}
