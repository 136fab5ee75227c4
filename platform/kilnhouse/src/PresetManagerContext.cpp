#include "InstalledFormats.h"

#include <Kilnhouse/PresetManager.h>

namespace Kilnhouse {

namespace {

class PresetManagerContext : public ZUP::Implements<IPresetManagerContext> {
public:
    explicit PresetManagerContext(KXR::ModuleRef inModule) : mModule(std::move(inModule)) {}

    KXR::ModuleRef GetModule() const override { return mModule; }

    std::vector<PresetRef> GetSystemPresets() const override
    {
        std::vector<PresetRef> presets;
        const FormatRef format = FindFormat(mModule);
        if (!format)
            return presets;
        for (const PresetDescription& description : format->GetDescription().systemPresets) {
            presets.push_back(CreatePreset(format->GetClassCode(), format->GetFileType(), description.settings));
            presets.back()->SetName(description.name);
            presets.back()->SetDescription(description.description);
        }
        return presets;
    }

private:
    KXR::ModuleRef mModule;
};

} // namespace

PresetContextRef CreatePresetManagerContext(const KXR::ModuleRef& inModule)
{
    return inModule ? ZUP::Make<PresetManagerContext>(inModule) : nullptr;
}

} // namespace Kilnhouse
