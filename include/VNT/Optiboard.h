#pragma once

#include <VNT/Export.h>
#include <VNT/IVNTSettingsDlg.h>
#include <ZUP/ClassFactory.h>

/// The library's front door. A host registers its formats (Kilnhouse::InstallFormats), and then:
///
///     VNTUI::Initialize();
///     auto dialog = ZUP::ClassFactory::Create<VNT::IVNTSettingsDlg>(VNT::kVNTOptiboardClassID);
///     dialog->Initialize(parent, std::make_unique<MyFolders>(), nullptr, std::make_unique<VNT::OptiboardCallbacks>());
///     dialog->AddSource(media, clip, ZUP::kTimeDisplay_25);
///     dialog->SetOutputFileName(u"/films/out");
///     if (dialog->ShowDialog(0, nullptr, VNT::kModeDefault) == VNT::kDialogConfirmed)
///         dialog->GetCurrentPreset(index, type, preset);
namespace VNT {

inline constexpr ZUP::Guid kVNTOptiboardClassID{"5A876C53-0D9A-49d0-8D50-7CB5CEBD890C"};

} // namespace VNT

namespace VNTUI {

/// Registers the dialog class with the class factory, until the library is unloaded.
VNT_EXPORT void Initialize();

/// Does nothing. Release every dialog object before unloading the library.
VNT_EXPORT void Terminate();

} // namespace VNTUI
