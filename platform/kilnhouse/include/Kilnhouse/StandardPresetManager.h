#pragma once

#include <Kilnhouse/PresetManager.h>

#include <map>

namespace Kilnhouse {

/// Keeps each user preset in a file of its own, under a random name, and the custom preset beside them. The user's
/// folder is looked at anew for every list and every save; a file is parsed only once.
class StandardPresetManager : public ZUP::Implements<IPresetManager> {
public:
    /// The context must be set.
    StandardPresetManager(const std::vector<zkocore::UTF16String>& inFolders, const PresetContextRef& inContext);

    std::vector<PresetRef> GetUserPresets() override;
    std::vector<PresetRef> GetSystemPresets() override { return mSystemPresets; }
    ZUP::Result SavePreset(const PresetRef& inPreset, zkocore::UTF16View inName, zkocore::UTF16View inDescription,
                           bool inOverwrite) override;
    ZUP::Result DeletePreset(const PresetRef& inPreset) override;
    PresetRef GetCustomPreset() override;
    ZUP::Result SetCustomPreset(const PresetRef& inPreset) override;
    ZUP::Result DeletePresets(const std::vector<PresetRef>& inPresets, DeletionFailure& outFailure) override;

private:
    /// By path. The entry of a file that holds no preset of this format is empty.
    using PresetFiles = std::map<zkocore::UTF16String, PresetRef>;

    bool IsOfThisFormat(const PresetRef& inPreset) const;
    PresetRef Read(zkocore::UTF16View inPath) const;
    ZUP::Result Write(const PresetRef& inPreset, zkocore::UTF16View inPath) const;
    void ScanUserFolder();
    PresetFiles::iterator FindUserPreset(zkocore::UTF16View inName);
    PresetFiles::iterator FindUserFile(const PresetRef& inPreset);
    zkocore::UTF16String GetCustomPresetPath() const;

    KXR::ModuleRef mModule;
    zkocore::UTF16String mUserFolder;
    std::vector<PresetRef> mSystemPresets;
    PresetFiles mUserFiles;
    PresetRef mCustomPreset;
};

class StandardPresetManagerFactory : public ZUP::Implements<IPresetManagerFactory> {
public:
    PresetManagerRef CreatePresetManager(const std::vector<zkocore::UTF16String>& inFolders,
                                         const PresetContextRef& inContext) override;
};

} // namespace Kilnhouse
