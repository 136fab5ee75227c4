/*
 * Manages the presets of one format: system presets gathered once at construction, user presets
 * from the first folder, and a custom preset in a file of its own. mUserFiles mirrors the user
 * folder, from path to preset, with null for files that hold no usable preset. ScanUserFolder
 * renews it before listing and saving, and SavePreset and DeletePresets adjust it once the files
 * have changed.
 */
#include <Kilnhouse/StandardPresetManager.h>

#include "FilesAside.h"
#include "RandomFileName.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <ZUP/PathUtils.h>
#include <zkocore/File.h>

#include <algorithm>

namespace Kilnhouse {

namespace {

using zkocore::UTF16String;
using zkocore::UTF16View;

constexpr const char16_t* kExtension = FileBasedPresetHandler::kPresetFileExtensionOnly;

/// Orders by name, with "b" between "A" and "C".
std::pair<UTF16String, UTF16String> GetSortKey(const UTF16String& inName)
{
    UTF16String folded = inName;
    for (char16_t& character : folded) {
        if (character >= u'A' && character <= u'Z')
            character += u'a' - u'A';
    }
    // The original name decides between equal folded ones: "Web" and "web" both fold to "web", and
    // "Web" then comes first, as its capital has the lower code. Letters outside A to Z are not
    // folded.
    return {folded, inName};
}

} // namespace

StandardPresetManager::StandardPresetManager(const std::vector<UTF16String>& inFolders,
                                             const PresetContextRef& inContext)
    : mModule(inContext->GetModule()), mSystemPresets(inContext->GetSystemPresets())
{
    if (inFolders.empty())
        return;
    // The first folder is the user's, and its path may be empty; the others only supply system
    // presets. Files in them that cannot be read or belong to another format are skipped.
    mUserFolder = inFolders.front();
    if (!mUserFolder.empty())
        mCustomPreset = Read(GetCustomPresetPath());
    for (auto folder = inFolders.begin() + 1; folder != inFolders.end(); ++folder) {
        for (const UTF16String& path : zkocore::file::ListFiles(*folder, kExtension)) {
            if (const PresetRef preset = Read(path))
                mSystemPresets.push_back(preset);
        }
    }
}

std::vector<PresetRef> StandardPresetManager::GetUserPresets()
{
    ScanUserFolder();
    // A multimap, so that two files with the same preset name are both listed.
    std::multimap<std::pair<UTF16String, UTF16String>, PresetRef> sorted;
    for (const auto& [path, preset] : mUserFiles) {
        if (preset)
            sorted.emplace(GetSortKey(preset->GetName()), preset);
    }
    std::vector<PresetRef> presets;
    presets.reserve(sorted.size());
    for (const auto& [key, preset] : sorted)
        presets.push_back(preset);
    return presets;
}

ZUP::Result StandardPresetManager::SavePreset(const PresetRef& inPreset, UTF16View inName, UTF16View inDescription,
                                              bool inOverwrite)
{
    if (!inPreset || inName.empty())
        return kErrInvalidArgument;
    if (!IsOfThisFormat(inPreset))
        return kErrWrongFormat;

    ScanUserFolder();
    const auto existing = FindUserPreset(inName);
    if (existing != mUserFiles.end() && !inOverwrite)
        return kErrPresetExists;
    // An overwritten preset keeps its file. A new one gets a random file name, so the preset's own
    // name need not be valid in a path.
    const UTF16String path = existing != mUserFiles.end()
                                 ? existing->first
                                 : ZUP::PathUtils::MakeFullPath({}, mUserFolder, MakeRandomFileName(), kExtension);

    // The saved preset holds just what the save options let through. It is separate from inPreset,
    // which takes the new name and description only after the file is written.
    const PresetRef saved =
        CreatePreset(inPreset->GetClassCode(), inPreset->GetFileType(), inPreset->GetSettingsToSave());
    saved->SetName(inName);
    saved->SetDescription(inDescription);
    if (const ZUP::Result result = Write(saved, path); ZUP::Failed(result))
        return result;

    inPreset->SetName(inName);
    inPreset->SetDescription(inDescription);
    mUserFiles[path] = saved;
    return ZUP::kSuccess;
}

ZUP::Result StandardPresetManager::DeletePreset(const PresetRef& inPreset)
{
    DeletionFailure ignored;
    return DeletePresets({inPreset}, ignored);
}

ZUP::Result StandardPresetManager::DeletePresets(const std::vector<PresetRef>& inPresets, DeletionFailure& outFailure)
{
    // Paths are collected rather than iterators, because FindUserFile may scan the folder again
    // and replace the content of mUserFiles.
    std::vector<UTF16String> paths;
    for (const PresetRef& preset : inPresets) {
        const auto found = FindUserFile(preset);
        if (found == mUserFiles.end()) {
            outFailure = {preset, {}};
            return kErrNoSuchItem;
        }
        paths.push_back(found->first);
    }

    // The system lets a file be moved aside just when it would let it be removed, so the first refusal comes while
    // every file can still go back. A file that is gone already is not moved.
    FilesAside aside(mUserFolder);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        UTF16String reason;
        // A failed move stops the deletion only if the file still exists, so a file that was
        // deleted elsewhere does not hold up the rest.
        if (!aside.Move(paths[i], reason) && zkocore::file::Exists(paths[i])) {
            // Those moved so far go back as aside ends.
            outFailure = {inPresets[i], std::move(reason)};
            return kErrWriteFailed;
        }
    }
    for (const UTF16String& path : paths)
        mUserFiles.erase(path);
    aside.Remove();
    return ZUP::kSuccess;
}

PresetRef StandardPresetManager::GetCustomPreset()
{
    return mCustomPreset ? mCustomPreset->Clone() : nullptr;
}

ZUP::Result StandardPresetManager::SetCustomPreset(const PresetRef& inPreset)
{
    if (!IsOfThisFormat(inPreset))
        return kErrWrongFormat;
    mCustomPreset = inPreset->Clone();
    // With both options on, GetSettingsToSave leaves nothing out. They are set on the clone, so
    // the caller's preset keeps its own.
    mCustomPreset->SetSaveOptions(true, true);
    return Write(mCustomPreset, GetCustomPresetPath());
}

bool StandardPresetManager::IsOfThisFormat(const PresetRef& inPreset) const
{
    return inPreset && inPreset->GetClassCode() == mModule->GetClassCode() &&
           inPreset->GetFileType() == mModule->GetFileType();
}

PresetRef StandardPresetManager::Read(UTF16View inPath) const
{
    const PresetRef preset = FileBasedPresetHandler::ReadPresetFromFile(inPath);
    return IsOfThisFormat(preset) ? preset : nullptr;
}

ZUP::Result StandardPresetManager::Write(const PresetRef& inPreset, UTF16View inPath) const
{
    if (!zkocore::file::CreateFolders(mUserFolder))
        return kErrWriteFailed;
    return FileBasedPresetHandler::WritePresetToFile(inPreset, inPath);
}

void StandardPresetManager::ScanUserFolder()
{
    FilesAside::FinishInterrupted(mUserFolder);
    PresetFiles files;
    for (const UTF16String& path : zkocore::file::ListFiles(mUserFolder, kExtension)) {
        // Known paths keep their preset objects, so references handed out earlier still match in
        // FindUserFile; a file is read just when its path is new. The old map ends with this call,
        // and iterators into it with it.
        const auto known = mUserFiles.find(path);
        files.emplace(path, known != mUserFiles.end() ? known->second : Read(path));
    }
    mUserFiles.swap(files);
}

StandardPresetManager::PresetFiles::iterator StandardPresetManager::FindUserPreset(UTF16View inName)
{
    return std::find_if(mUserFiles.begin(), mUserFiles.end(),
                        [&](const auto& inFile) { return inFile.second && inFile.second->GetName() == inName; });
}

StandardPresetManager::PresetFiles::iterator StandardPresetManager::FindUserFile(const PresetRef& inPreset)
{
    if (!IsOfThisFormat(inPreset))
        return mUserFiles.end();
    // Files copied in by hand may share a name, so the very object goes before its namesakes.
    const auto found = std::find_if(mUserFiles.begin(), mUserFiles.end(),
                                    [&](const auto& inFile) { return inFile.second == inPreset; });
    // A system preset is not looked up by name, or deleting it would remove a user preset of the
    // same name. Others, such as clones, go on to a fresh scan and a search by name.
    if (found != mUserFiles.end() ||
        std::find(mSystemPresets.begin(), mSystemPresets.end(), inPreset) != mSystemPresets.end())
        return found;
    ScanUserFolder();
    return FindUserPreset(inPreset->GetName());
}

UTF16String StandardPresetManager::GetCustomPresetPath() const
{
    // Formats may share a folder. The extension keeps the file out of the list of user presets.
    using zkocore::utility::NumberToString;
    // The hyphen keeps the two codes apart: 7 and 12 give custom-7-12 and 71 and 2 give
    // custom-71-2, whereas without it both would end in 712.
    const UTF16String name =
        u"custom-" + NumberToString(mModule->GetClassCode()) + u'-' + NumberToString(mModule->GetFileType());
    return ZUP::PathUtils::MakeFullPath({}, mUserFolder, name, u"xml");
}

PresetManagerRef StandardPresetManagerFactory::CreatePresetManager(const std::vector<UTF16String>& inFolders,
                                                                   const PresetContextRef& inContext)
{
    // The constructor uses the context at once, so null has to be caught here.
    return inContext ? ZUP::Make<StandardPresetManager>(inFolders, inContext) : nullptr;
}

} // namespace Kilnhouse
