#include <VNT/Optiboard.h>

#include "VNTSettingsDlg.h"

#include <zkocore/Matrix.h>

// Hosts link against this instantiation.
template class zkocore::geom::MatrixT<float>;

namespace {

ZUP::InterfaceRef<VNT::VNTSettingsDlg> CreateSettingsDialogObject()
{
    return ZUP::Make<VNT::VNTSettingsDlg>();
}

void SettingsDialogFactory(ZUP::InterfaceRef<ZUP::ZUPUnknown>& outObject)
{
    outObject = CreateSettingsDialogObject().Query<VNT::IVNTSettingsDlg>();
    if (!outObject)
        throw ZUP::InterfaceNotFoundException();
}

/// The class factory outlives this library, and must not be left with a pointer into its code.
struct UnregisterAtUnload {
    ~UnregisterAtUnload() { ZUP::ClassFactory::UnregisterZUPClass(VNT::kVNTOptiboardClassID); }
};

} // namespace

void VNTUI::Initialize()
{
    ZUP::ClassFactory::RegisterZUPClass(VNT::kVNTOptiboardClassID, "kVNTOptiboardClassID", "VNT::VNTSettingsDlg",
                                        SettingsDialogFactory, ZUP::ZUPGetClassCategories);
    static const UnregisterAtUnload sUnregister;
}

void VNTUI::Terminate() {}
