/*
 * Moves a transcoder's metadata from raw bytes into a parsed packet, matches its dynamic media
 * properties to the exporter, lets the user edit it in the Metafold panel and writes the
 * serialized result back. EnsureInitialized comes first: it starts the libraries and creates the
 * packet without which RunPanel returns at once. An XMP_Error raised while the panel is in use
 * ends in a message box, but one raised by parsing the transcoder's own packet goes on to the
 * caller. The mHolds flags record which starts succeeded, so that the destructor undoes just
 * those.
 */
#include "OutputMetadata.h"

#include "ErrorBox.h"
#include "GRVClient.h"
#include "MetafoldString.h"
#include "ModuleInstance.h"
#include "PanelLocale.h"
#include "SuiteBinding.h"
#include "Transcoder.h"

#include <zkoui/OS_Window.h>

namespace VNT {

namespace {

using zkocore::utility::UTF16to8;
using zkocore::utility::UTF8to16;

void SetVideoProperties(TXMPMeta& ioPacket, const Kilnhouse::OutputInfo& inInfo)
{
    // Frame size is one XMP structure with three fields, so a 1920 by 1080 output gives w "1920",
    // h "1080" and unit "pixel".
    ioPacket.SetStructField(kXMP_NS_DM, kXMP_DM_FrameSize, kXMP_NS_Dimensions, "w", std::to_string(inInfo.width));
    ioPacket.SetStructField(kXMP_NS_DM, kXMP_DM_FrameSize, kXMP_NS_Dimensions, "h", std::to_string(inInfo.height));
    ioPacket.SetStructField(kXMP_NS_DM, kXMP_DM_FrameSize, kXMP_NS_Dimensions, "unit", "pixel");
    ioPacket.SetFloatProperty(kXMP_NS_DM, kXMP_DM_FrameRate, inInfo.frameRate.GetValue());
    ioPacket.SetProperty(kXMP_NS_DM, kXMP_DM_FieldOrder,
                         UTF16to8(Kilnhouse::ConvertFieldOrderToString(inInfo.fieldOrder)));

    const STQ::PixelAspectRatio& aspect = inInfo.pixelAspectRatio;
    // The ratio is stored as a text fraction, 10 over 11 as "10/11"; a zero denominator gives no
    // meaningful fraction and is not written.
    if (aspect.GetDenominator() != 0) {
        ioPacket.SetProperty(kXMP_NS_DM, kXMP_DM_PixelAspectRatio,
                             std::to_string(aspect.GetNumerator()) + '/' + std::to_string(aspect.GetDenominator()));
    }
}

void SetAudioProperties(TXMPMeta& ioPacket, const Kilnhouse::OutputInfo& inInfo)
{
    ioPacket.SetProperty(kXMP_NS_DM, kXMP_DM_SampleRate, std::to_string(inInfo.audioSampleRate));
    ioPacket.SetProperty(kXMP_NS_DM, kXMP_DM_SampleType,
                         UTF16to8(Kilnhouse::ConvertSampleSizeToString(inInfo.sampleType)));
    ioPacket.SetProperty(kXMP_NS_DM, kXMP_DM_ChannelType,
                         UTF16to8(Kilnhouse::ConvertChannelToString(inInfo.channelType)));
}

} // namespace

OutputMetadata::OutputMetadata(boost::shared_ptr<Transcoder> inTranscoder) : mTranscoder(std::move(inTranscoder)) {}

OutputMetadata::~OutputMetadata()
{
    // Members are destroyed only after this body, so the packet's handle has to be released by
    // hand while the XMP library is still running.
    mPacket.reset();
    // The panel library was started on top of the binding, so it stops before the binding is
    // released.
    if (mHoldsPanelLibrary)
        TerminateMetadataPanelLibrary();
    if (mHoldsBinding)
        ReleaseSuiteBinding();
    if (mHoldsXMPLibrary)
        TXMPMeta::Terminate();
}

void OutputMetadata::EnsureInitialized()
{
    // Repeated calls are harmless: each flag stops a second counted start that the destructor
    // would not balance. If the binding cannot be acquired, the flag stays false and the next call
    // tries again.
    if (!mHoldsBinding) {
        mHoldsBinding = AcquireSuiteBinding();
        mHoldsPanelLibrary = InitMetadataPanelLibrary(GetSuiteBinding());
    }
    if (!mHoldsXMPLibrary) {
        TXMPMeta::Initialize();
        mHoldsXMPLibrary = true;
    }
    // Creating a packet already calls the XMP library, so this has to follow TXMPMeta::Initialize.
    // A packet that is already there is kept.
    if (!mPacket)
        mPacket.emplace();
}

OutputMetadata::PanelResult OutputMetadata::RunPanel(const zkoui::ui::OS_Window& inParent)
{
    if (!mPacket)
        return kPacketUnchanged;
    // The model's packet is read afresh on each run and replaces the one held here. With a size of
    // zero there is nothing to parse, and the packet already held is used.
    if (const std::uint32_t size = mTranscoder->GetMetadataPacketSize(); size != 0)
        ParseFromBuffer({reinterpret_cast<const char*>(mTranscoder->GetMetadataPacket()), size});
    // These updates change only the packet held here; they reach the transcoder together with the
    // user's edit, or not at all if the panel reports no change.
    FillDynamicMediaProperties();

    try {
        if (!EditInPanel(inParent))
            return kPacketUnchanged;
    } catch (const GRV_T_NMT::CGRVError& error) {
        GRV_T_NMT::ReportGRVError(error.GetMessage());
        return kPacketUnchanged;
    } catch (const XMP_Error& error) {
        // The host's packet was read, so the fault is ours; still, the user learns why the panel did not open.
        VNTUI::ShowErrorBox(inParent, VNTUI::kGeneralCaption, UTF8to16(error.what()));
        return kPanelFailed;
    } catch (const std::exception&) {
        return kPacketUnchanged;
    } catch (...) {
        return kPanelFailed;
    }

    // Reached only after an accepted edit, when EditInPanel has already put the panel's result
    // into mPacket.
    const std::string bytes = Serialize();
    mTranscoder->SetMetadataPacket(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   static_cast<std::uint32_t>(bytes.size()));
    return kPacketChanged;
}

void OutputMetadata::FillDynamicMediaProperties()
{
    if (!mPacket)
        return;
    const Kilnhouse::ExporterRef exporter = mTranscoder->GetEncoder();
    Kilnhouse::OutputInfo info;
    // If the exporter cannot describe its output, info holds nothing usable, and both media are
    // then treated like media that are not exported.
    const bool known = !ZUP::Failed(exporter->GetOutputInfo(mTranscoder->GetParamGroupIndex(), info));

    // Handles one medium: either its listed properties are deleted, or inSet writes them from
    // info. The name list has to cover what inSet writes, or a stale property would survive when
    // the medium is switched off.
    const auto update = [&](bool inExported, auto inSet, std::initializer_list<const char*> inNames) {
        if (!known || !inExported) {
            for (const char* name : inNames)
                mPacket->DeleteProperty(kXMP_NS_DM, name);
            return;
        }
        // The guard is per medium, so a failure among the video properties does not keep the audio
        // properties from being written. What was set before the failure stays.
        try {
            inSet(*mPacket, info);
        } catch (const XMP_Error&) {
            // The user can still edit everything else.
        }
    };
    update(exporter->IsVideoEnabled(), SetVideoProperties,
           {kXMP_DM_FrameSize, kXMP_DM_FrameRate, kXMP_DM_FieldOrder, kXMP_DM_PixelAspectRatio});
    update(exporter->IsAudioEnabled(), SetAudioProperties,
           {kXMP_DM_SampleRate, kXMP_DM_SampleType, kXMP_DM_ChannelType});
}

void OutputMetadata::ParseFromBuffer(std::string_view inBytes)
{
    // The bytes are parsed into a new packet first. If that raises XMP_Error, the assignment never
    // happens and mPacket keeps its old content.
    SetPacket(TXMPMeta(inBytes.data(), inBytes.size()));
}

void OutputMetadata::SetPacket(const TXMPMeta& inPacket)
{
    // Copying a TXMPMeta shares its handle, so later edits through mPacket also show in the
    // caller's object unless the caller passes a clone.
    mPacket = inPacket;
}

std::string OutputMetadata::Serialize() const
{
    std::string bytes;
    if (mPacket)
        mPacket->SerializeToBuffer(&bytes);
    return bytes;
}

bool OutputMetadata::EditInPanel(const zkoui::ui::OS_Window& inParent)
{
    using namespace corvane::metafold;

    const std::string bytes = Serialize();
    // Has to outlive the dialog call below, since the record carries only this string's handle.
    const gen::String<char> packet(bytes.data(), bytes.size());
    DialogInitRecord record = DefaultMetafoldDialogInitRecord_Internal();
    record.packet = packet.GetHandle();
    record.locale = GetPanelLocale(ZUP::GetLanguageID());
    record.module = &GetModuleInstance();
    record.parentWindow = inParent.GetPlatformWindow(false);

    Dialog* made = nullptr;
    const Status status = MetafoldMake_Internal(&record, &made);
    // Raised as XMP_Error so that RunPanel shows it to the user; other failures to make the dialog
    // just count as no change.
    if (status == kStatusBadPacket)
        throw XMP_Error(CorvaneXMP::kErrorBadXML, "The metadata panel cannot read the metadata.");
    if (status != kStatusOK)
        return false;
    // From here on the dialog is disposed of on each way out, including an exception from parsing
    // the result.
    const std::unique_ptr<Dialog, decltype(&MetafoldDispose)> dialog(made, MetafoldDispose);
    for (const PanelNumber panel : {kPanelDescription, kPanelVideo, kPanelAudio, kPanelAllProperties})
        MetafoldAddPanel2(dialog.get(), panel);

    bool changed = false;
    // A failed dialog and one closed without changes are treated alike, and the result packet is
    // not looked at.
    if (MetafoldDoMetafoldDialog(dialog.get(), MetafoldDefaultClientCallback(), &changed) != kStatusOK || !changed)
        return false;
    const gen::String<char> edited(record.resultPacket);
    // If the panel's result cannot be parsed, this raises XMP_Error before mPacket is replaced.
    ParseFromBuffer({edited.GetData(), edited.GetLength()});
    return true;
}

} // namespace VNT
