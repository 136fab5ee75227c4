#pragma once

#include <VNT/IVUnknown.h>
#include <zkocore/String.h>

namespace zkoui::ui {
class UI_Node;
}

namespace VNT {

inline constexpr std::int32_t kMaxPresetNameLength = 100;

/// Asks for the name of a preset that is about to be saved, and lets OK through only with a valid one. The two
/// options then go to the current model, if there is one.
class VNTPresetNameDialog : public IVUnknown {
public:
    static constexpr std::int32_t kConfirmed = 0;
    static constexpr std::int32_t kCancelled = 1;

    /// The initial name, or the text at the last press of OK, even a refused one.
    virtual void GetName(zkocore::UTF16String& outName) const = 0;

    /// Answers kConfirmed or kCancelled. The initial name may be null. The prompt and the length limit are fixed,
    /// whatever is passed for them.
    virtual std::int32_t Run(const zkocore::UTF16String& inCaption, const zkocore::UTF16String& inPrompt,
                             const zkocore::UTF16Char* inInitialName, std::int32_t inMaxLength, bool inSaveFilters,
                             bool inSaveOthers) = 0;

    virtual bool GetSaveFilters() const = 0;
    virtual bool GetSaveOthers() const = 0;
    virtual ~VNTPresetNameDialog() = default;
};

/// The parent must outlive the dialog. An option that is not shown keeps the state given to Run.
IVUnknownRef<VNTPresetNameDialog> CreatePresetNameDialog(zkoui::ui::UI_Node& inParent, bool inShowSaveFilters,
                                                         bool inShowSaveOthers);

} // namespace VNT
