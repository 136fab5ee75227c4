/*
 * Drives a model the way the user interface would, over formats and a host made for tests. The
 * constructor installs both but makes no model, so a test calls Start before it edits or queries.
 * Edits go straight into the current target's parameters and are then broadcast, and the queries
 * read back what the exporter and the current preset hold.
 */
#include "ModelFixture.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <Kilnhouse/ParamWriter.h>

namespace test {

ModelFixture::ModelFixture()
{
    InstallTestFormats();
    mScript = InstallScriptedHost();
}

void ModelFixture::Start(zkocore::UTF16View inFormat, std::unique_ptr<VNT::AbstractOptiboardCallbacks> inCallbacks)
{
    // The assignment alone would let go of the old model only after the new one was made, and the
    // two would overlap.
    mModel.reset();
    mModel = VNT::Transcoder::Create(VNT::kModeDefault, std::make_unique<SandboxPresetFolders>(), FindModule(inFormat),
                                     std::move(inCallbacks));
    AddSource();
}

void ModelFixture::AddSource(double inSeconds)
{
    const host::ClipRef clip = MakeTinyClip(inSeconds);
    mModel->AddSource(clip, clip, clip->GetTimeDisplayCode());
}

void ModelFixture::Edit(zkocore::UTF16View inIdentifier, std::int32_t inValue)
{
    const STQ::ParamRef param = mModel->GetCurrentParamGroup()->GetChildren()->FindParam(inIdentifier);
    param.Query<STQ::ParamWriter>()->SetParamValue(STQ::ParamValue<std::int32_t>(inValue));
    mModel->Broadcast(VNT::SettingsChanged());
}

void ModelFixture::EditWidth(std::int32_t inWidth)
{
    Edit(Kilnhouse::kVideoWidthParam, inWidth);
}

ZUP::Result ModelFixture::Pick(VNT::PresetType inType, zkocore::UTF16View inName)
{
    return mModel->ApplyPreset(mModel->FindPreset(inType, inName), true, false);
}

Kilnhouse::PresetRef ModelFixture::GetExporterSettings() const
{
    Kilnhouse::PresetRef settings;
    mModel->GetEncoder()->GetCurrentPreset(settings);
    return settings;
}

std::string ModelFixture::DescribeCurrent() const
{
    const VNT::Preset current = mModel->GetCurrentPreset();
    // A mismatch marks the test as failed but does not stop it, and the text is still returned.
    EXPECT_TRUE(current.GetPresetRef()->GetSettings() == GetExporterSettings()->GetSettings())
        << "the current preset differs from the exporter's settings";
    return zkocore::utility::UTF16to8(current.GetName()) + ' ' + std::to_string(WidthOf(current.GetPresetRef()));
}

} // namespace test
