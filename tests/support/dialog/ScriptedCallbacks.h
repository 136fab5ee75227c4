#pragma once

#include <VNT/OptiboardCallbacks.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace test {

/// What the host answers, and what it was told. It can be changed at any time; by default everything is allowed.
struct CallbackScript {
    std::function<bool()> onOK = [] { return true; };
    std::function<void()> onSelectFormat = [] {};
    bool allowsImport = true;
    std::uint32_t categories = VNT::kAllCategories;

    /// Formats, presets and parameters to leave out, by display name.
    std::set<zkocore::UTF16String> leftOut;
    zkocore::UTF16String formatToSelect;

    /// Shown in place of every text that the library lets the host replace.
    zkocore::UTF16String messageText;

    std::vector<std::pair<std::uint32_t, zkocore::UTF16String>> selectedFormats;
    std::vector<zkocore::UTF16String> presetsOfferedForImport;
};

class ScriptedCallbacks : public VNT::OptiboardCallbacks {
public:
    explicit ScriptedCallbacks(std::shared_ptr<CallbackScript> inScript) : mScript(std::move(inScript)) {}

    bool OnOK() override { return mScript->onOK(); }

    bool OnSelectFormat(std::uint32_t inIndex, const zkocore::UTF16String& inName) override
    {
        mScript->selectedFormats.emplace_back(inIndex, inName);
        mScript->onSelectFormat();
        return true;
    }

    bool AllowImportPreset(Kilnhouse::PresetRef inPreset) override
    {
        mScript->presetsOfferedForImport.push_back(inPreset->GetName());
        return mScript->allowsImport;
    }

    bool OnListNextEncodingFormat(const zkocore::UTF16String& inName, bool& ioSelect) override
    {
        ioSelect = inName == mScript->formatToSelect;
        return Lists(inName);
    }

    bool AllowListNextPreset(std::uint32_t, bool, const zkocore::UTF16String& inName) override { return Lists(inName); }
    bool OnListNextProperty(const zkocore::UTF16String& inName, STQ::ParamRef) override { return Lists(inName); }
    std::uint32_t GetActiveCategories() override { return mScript->categories; }
    zkocore::UTF16String OnFetchErrorOrWarningMessage(const char*) override { return mScript->messageText; }

private:
    bool Lists(const zkocore::UTF16String& inName) const { return !mScript->leftOut.contains(inName); }

    std::shared_ptr<CallbackScript> mScript;
};

} // namespace test
