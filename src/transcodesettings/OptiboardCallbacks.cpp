#include <VNT/OptiboardCallbacks.h>

#include <VNT/IVNTSettingsDlg.h>

namespace VNT {

using zkocore::UTF16String;

OptiboardCallbacks::OptiboardCallbacks() = default;

OptiboardCallbacks::~OptiboardCallbacks() = default;

std::uint32_t OptiboardCallbacks::OnInit(ZUP::InterfaceRef<IVNTSettingsDlg>)
{
    return 0;
}

bool OptiboardCallbacks::OnOK()
{
    return true;
}

void OptiboardCallbacks::OnDialogClosing() {}

bool OptiboardCallbacks::OnSelectFormat(std::uint32_t, const UTF16String&)
{
    return true;
}

bool OptiboardCallbacks::AllowListNextPreset(std::uint32_t, bool, const UTF16String&)
{
    return true;
}

bool OptiboardCallbacks::AllowImportPreset(Kilnhouse::PresetRef)
{
    return true;
}

std::int32_t OptiboardCallbacks::OnDeletePreset(std::uint32_t, const UTF16String&)
{
    return 1;
}

bool OptiboardCallbacks::OnListNextEncodingFormat(const UTF16String&, bool&)
{
    return true;
}

bool OptiboardCallbacks::OnListNextProperty(const UTF16String&, STQ::ParamRef)
{
    return true;
}

bool OptiboardCallbacks::OnListNextCodec(MediaType, const UTF16String&, bool&)
{
    return false;
}

bool OptiboardCallbacks::OnListNextObject(enumVObjectType, std::uint32_t, const UTF16String&)
{
    return false;
}

std::int32_t OptiboardCallbacks::OnCreateNewWriter()
{
    return 1;
}

std::uint32_t OptiboardCallbacks::GetActiveCategories()
{
    return kAllCategories;
}

UTF16String OptiboardCallbacks::OnFetchErrorOrWarningMessage(const char*)
{
    return {};
}

} // namespace VNT
