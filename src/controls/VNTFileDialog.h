#pragma once

#include <VNT/IVUnknown.h>
#include <VNT/VNTWindow.h>

#include <vector>

namespace VNT {

/// Opens or saves one preset file with the system's file dialog. QueryInterface refuses every interface.
class VNTFileDialog : public IVUnknown {
public:
    static constexpr Result kCancelled = 1;

    /// Filter i is description i with pattern i; the last one is selected. A path to save to gets inExtension, which
    /// is given without its dot, unless it has it. The folder and the title may be null.
    /// Answers kSuccess or kCancelled.
    virtual Result Run(bool inOpen, const zkocore::UTF16String& inExtension, const zkocore::UTF16String& inDefaultName,
                       const std::vector<zkocore::UTF16String>& inDescriptions,
                       const std::vector<zkocore::UTF16String>& inPatterns, zkoui::ui::UI_Node* inParent,
                       const zkocore::UTF16Char* inDefaultFolder, const zkocore::UTF16Char* inTitle) = 0;

    virtual void SetReserved(std::int32_t inReserved) = 0;

    /// The path of the last run that was not cancelled.
    virtual void GetPath(zkocore::UTF16String& outPath) const = 0;
    virtual void GetDefaultExtension(zkocore::UTF16String& outExtension) const = 0;
    virtual void GetDefaultFolder(zkocore::UTF16String& outFolder) const = 0;

    virtual ~VNTFileDialog() = default;
};

IVUnknownRef<VNTFileDialog> CreateFileDialog();

/// Lets the user choose a folder, over the window that the owner is in. Empty when cancelled.
zkocore::UTF16String BrowseForFolder(const zkocore::UTF16String& inDefaultFolder, VNTWindow& inOwner);

} // namespace VNT
