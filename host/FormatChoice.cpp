/*
 * Turns the format and preset names of the command line into an exporter module by comparing them
 * with the names that the exporter host and the preset managers report. ChooseFormat is the way
 * in: a given format is looked up first and the preset then checked against it, while a preset
 * alone is searched for in each listed format. Lists are fetched anew for each question, and names
 * must match exactly, in UTF-8 and with case.
 */
#include "FormatChoice.h"

#include "HostFormats.h"

#include <Kilnhouse/ExporterHost.h>
#include <ZUP/ClassFactory.h>

#include <stdexcept>

namespace host {

namespace {

using zkocore::utility::UTF16to8;
using Names = std::vector<std::string>;

ZUP::InterfaceRef<Kilnhouse::ExporterHost> CreateExporterHost()
{
    return ZUP::ClassFactory::Create<Kilnhouse::ExporterHost>(Kilnhouse::kExporterHostClassID);
}

// Two names come out as 'A', 'B', and an empty list as an empty text.
std::string Quoted(const Names& inNames)
{
    std::string text;
    for (const std::string& name : inNames)
        text += (text.empty() ? "'" : ", '") + name + "'";
    return text;
}

// System presets come before the user's, and a name found in both is listed twice.
Names ListPresetNames(const KXR::ModuleRef& inModule)
{
    UserPresetFolders folders;
    const Kilnhouse::PresetManagerRef manager =
        ZUP::ClassFactory::Create<Kilnhouse::IPresetManagerFactory>(Kilnhouse::kPresetManagerFactoryClassID)
            ->CreatePresetManager({folders.GetUserPresetFolder(inModule)}, folders.GetPresetManagerContext(inModule));
    Names names;
    for (const auto& presets : {manager->GetSystemPresets(), manager->GetUserPresets()}) {
        for (const Kilnhouse::PresetRef& preset : presets)
            names.push_back(UTF16to8(preset->GetName()));
    }
    return names;
}

bool HasPreset(const KXR::ModuleRef& inModule, const std::string& inPreset)
{
    const Names names = ListPresetNames(inModule);
    return std::find(names.begin(), names.end(), inPreset) != names.end();
}

KXR::ModuleRef FindFormat(const std::string& inName)
{
    // Collected for the error message alone: when no name matches, the loop has run to its end and
    // the list is complete.
    Names names;
    for (const KXR::ModuleRef& module : CreateExporterHost()->ListExporterModules()) {
        if (module->IsUnlisted())
            continue;
        if (names.emplace_back(UTF16to8(module->GetDisplayName())) == inName)
            return module;
    }
    throw std::runtime_error("Unknown format '" + inName + "'. The formats are " + Quoted(names) + ".");
}

KXR::ModuleRef FindFormatOfPreset(const std::string& inPreset)
{
    std::vector<KXR::ModuleRef> modules = CreateExporterHost()->ListExporterModules();
    // HasPreset creates a preset manager for each module, so the cheaper test for unlisted ones
    // comes first.
    std::erase_if(modules, [&](const KXR::ModuleRef& inModule) {
        return inModule->IsUnlisted() || !HasPreset(inModule, inPreset);
    });
    if (modules.empty())
        throw std::runtime_error("Unknown preset '" + inPreset + "'. Add --format to see the presets of a format.");
    // With two or more matches the preset does not settle the format, and null leaves that open.
    return modules.size() == 1 ? modules.front() : nullptr;
}

} // namespace

KXR::ModuleRef ChooseFormat(const std::string& inFormat, const std::string& inPreset)
{
    if (inFormat.empty())
        return inPreset.empty() ? nullptr : FindFormatOfPreset(inPreset);

    KXR::ModuleRef module = FindFormat(inFormat);
    if (!inPreset.empty() && !HasPreset(module, inPreset)) {
        throw std::runtime_error("Unknown preset '" + inPreset + "'. The presets of " + inFormat + " are " +
                                 Quoted(ListPresetNames(module)) + ".");
    }
    return module;
}

zkocore::UTF16String GetFormatName(const Kilnhouse::IPreset& inPreset)
{
    // The file type and the class code together identify the module a preset belongs to.
    KXR::ModuleRef module;
    CreateExporterHost()->FindExporterModule(module, inPreset.GetFileType(), inPreset.GetClassCode());
    return module->GetDisplayName();
}

} // namespace host
