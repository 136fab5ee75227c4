#pragma once

#include <Kilnhouse/ExporterParam.h>
#include <Kilnhouse/Preset.h>
#include <VNT/DialogFlags.h>
#include <VNT/Export.h>

namespace VNT {

class IVNTSettingsDlg;

/// The kind of object in OnListNextObject. The library lists none.
enum enumVObjectType : std::int32_t {};

/// How the host steers the dialog. The dialog object owns the callbacks from Initialize on, and calls them on the
/// UI thread. Derive from OptiboardCallbacks to override only some.
class VNT_EXPORT AbstractOptiboardCallbacks {
public:
    /// Once, at the end of an Initialize that made the settings model. Do not keep the reference: the dialog owns
    /// the callbacks, so neither would ever go. The answer is ignored.
    virtual std::uint32_t OnInit(ZUP::InterfaceRef<IVNTSettingsDlg> inDialog) = 0;

    /// The user pressed OK. False keeps the window open.
    virtual bool OnOK() = 0;

    /// Reserved; never called.
    virtual void OnDialogClosing() = 0;

    /// The user picked a format, or the pop-up went back to the previous one. The answer is ignored.
    virtual bool OnSelectFormat(std::uint32_t inIndex, const zkocore::UTF16String& inName) = 0;

    /// False leaves the preset out of the list. The index is its position among the user or the system presets.
    virtual bool AllowListNextPreset(std::uint32_t inIndex, bool inSystem, const zkocore::UTF16String& inName) = 0;

    /// False stops the import of a preset file. Also called with the current preset after every preset button; that
    /// answer is ignored.
    virtual bool AllowImportPreset(Kilnhouse::PresetRef inPreset) = 0;

    /// A user preset was deleted. The answer is ignored.
    virtual std::int32_t OnDeletePreset(std::uint32_t inIndex, const zkocore::UTF16String& inName) = 0;

    /// False leaves the format out of the list. Asked during Initialize and each time the window opens. Setting
    /// ioSelect makes the format current, unless it was also the one selected the time before.
    virtual bool OnListNextEncodingFormat(const zkocore::UTF16String& inName, bool& ioSelect) = 0;

    /// False leaves out the parameter's row, and for a group all rows in it.
    virtual bool OnListNextProperty(const zkocore::UTF16String& inName, STQ::ParamRef inParam) = 0;

    /// Both reserved; never called.
    virtual bool OnListNextCodec(MediaType inMedia, const zkocore::UTF16String& inName, bool& ioSelect) = 0;
    virtual bool OnListNextObject(enumVObjectType inType, std::uint32_t inIndex,
                                  const zkocore::UTF16String& inName) = 0;

    /// The exporter accepted a preset. The answer is ignored.
    virtual std::int32_t OnCreateNewWriter() = 0;

    /// The kCategory bits of the parameter tabs to show.
    virtual std::uint32_t GetActiveCategories() = 0;

    /// A text that is not empty is shown in place of the library's own for the localisation key.
    virtual zkocore::UTF16String OnFetchErrorOrWarningMessage(const char* inKey) = 0;

    virtual ~AbstractOptiboardCallbacks() = default;
};

/// Callbacks that allow everything and change nothing.
class VNT_EXPORT OptiboardCallbacks : public AbstractOptiboardCallbacks {
public:
    OptiboardCallbacks();
    ~OptiboardCallbacks() override;

    std::uint32_t OnInit(ZUP::InterfaceRef<IVNTSettingsDlg> inDialog) override;
    bool OnOK() override;
    void OnDialogClosing() override;
    bool OnSelectFormat(std::uint32_t inIndex, const zkocore::UTF16String& inName) override;
    bool AllowListNextPreset(std::uint32_t inIndex, bool inSystem, const zkocore::UTF16String& inName) override;
    bool AllowImportPreset(Kilnhouse::PresetRef inPreset) override;
    std::int32_t OnDeletePreset(std::uint32_t inIndex, const zkocore::UTF16String& inName) override;
    bool OnListNextEncodingFormat(const zkocore::UTF16String& inName, bool& ioSelect) override;
    bool OnListNextProperty(const zkocore::UTF16String& inName, STQ::ParamRef inParam) override;
    bool OnListNextCodec(MediaType inMedia, const zkocore::UTF16String& inName, bool& ioSelect) override;
    bool OnListNextObject(enumVObjectType inType, std::uint32_t inIndex, const zkocore::UTF16String& inName) override;
    std::int32_t OnCreateNewWriter() override;
    std::uint32_t GetActiveCategories() override;
    zkocore::UTF16String OnFetchErrorOrWarningMessage(const char* inKey) override;
};

} // namespace VNT
