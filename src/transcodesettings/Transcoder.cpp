/*
 * Sets the model up, connects it to its messages and saves the user's choices at the end. The
 * constructor settles the format and two switches, then subscribes to the model's own station, two
 * event suites and a station shared by all models. Messages arrive in OnMessage, which turns edits
 * into a custom preset and hands events to AnnounceEvent. Events can come on other threads, so the
 * latest one is kept under a lock, and listeners fetch it with GetLatestEvent.
 */
#include "Transcoder.h"

#include "Constants.h"
#include "Exceptions.h"
#include "Messages.h"
#include "Targets.h"

#include <ZUP/ClassFactory.h>
#include <zkocore/Localizer.h>

#include <boost/make_shared.hpp>

namespace VNT {

using foundation::CPreferences;

namespace {

constexpr std::size_t kUndoLevels = 1000;

/// The event buffer goes to the first model that hears of it, which need not be the one whose window is open. It
/// passes the event on to all models here.
const ZUP::StationID kDrainedEventStation = ZUP::StationID::CreateStatic("VNT.DrainedEvents");

struct EventDrained : ZUP::MessageImpl<EventDrained> {
    explicit EventDrained(KXR::SDKErrors::Event inEvent) : event(std::move(inEvent)) {}
    KXR::SDKErrors::Event event;
};

// With a word of 0101 and a mask of 0110 in binary, on gives 0111 and off gives 0001.
std::uint32_t WithBits(std::uint32_t inWord, std::uint32_t inMask, bool inOn)
{
    return inOn ? inWord | inMask : inWord & ~inMask;
}

} // namespace

boost::shared_ptr<Transcoder> Transcoder::Create(DialogMode inMode,
                                                 std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                                                 KXR::ModuleRef inModule,
                                                 std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks)
{
    // The constructor already calls the host through the callbacks while it lists the formats, so
    // a missing object has to be caught before it runs.
    if (!inProvider || !inCallbacks)
        throw VNTNullArgumentException();
    return boost::shared_ptr<Transcoder>(
        new Transcoder(inMode, std::move(inProvider), std::move(inModule), std::move(inCallbacks)));
}

Transcoder::Transcoder(DialogMode inMode, std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                       KXR::ModuleRef inModule, std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks)
    : mFolderProvider(std::move(inProvider)), mCallbacks(std::move(inCallbacks)),
      mExporterHost(ZUP::ClassFactory::Create<Kilnhouse::ExporterHost>(Kilnhouse::kExporterHostClassID)),
      mPresetManagerFactory(
          ZUP::ClassFactory::Create<Kilnhouse::IPresetManagerFactory>(Kilnhouse::kPresetManagerFactoryClassID)),
      mStation(ZUP::StationRegistry::RegisterUniqueStation()), mTargets(boost::make_shared<Targets>(nullptr, mStation)),
      mUndoer(zkocore::utility::MakeCounted<yrn::undo::MultiUndoer>(kUndoLevels)), mModule(std::move(inModule)),
      mDialogMode(inMode)
{
    ListFormats();
    CPreferences::GetInstance().GetBool(kPrefAdvancedMode, mAdvancedMode);
    CPreferences::GetInstance().GetBool(kPrefWidthHeightConstraint, mWidthHeightConstrained);

    // Subscribing comes last, so that no message reaches a model whose format is still being
    // chosen.
    mOwnMessages.Start(mStation, *this);
    mExporterEvents.Start(KXR::SDKErrors::kEventSuite, *this);
    mPostEncodeEvents.Start(Tailrun::kEventSuite, *this);
    mDrainedEvents.Start(kDrainedEventStation, *this);
}

Transcoder::~Transcoder()
{
    // First of all, because another thread may be about to deliver an event.
    mExporterEvents.Stop();
    mPostEncodeEvents.Stop();
    mDrainedEvents.Stop();
    RememberFormatAndPreset();
}

void Transcoder::RememberFormatAndPreset()
{
    CPreferences& preferences = CPreferences::GetInstance();
    if (mModule) {
        // ChooseFirstModule reads both codes back. The signed casts keep the bits, so the codes
        // compare equal again as unsigned numbers.
        preferences.SetInt(kPrefEncoderFileType, static_cast<std::int32_t>(mModule->GetFileType()));
        preferences.SetInt(kPrefEncoderClassID, static_cast<std::int32_t>(mModule->GetClassCode()));
    }
    preferences.SetInt(kPrefLastPresetType, mCurrentPreset.GetType());
    // Without a host preset, the name stored earlier stays in place, although the type has been
    // overwritten.
    if (mCurrentPreset.GetPresetRef())
        preferences.SetString(kPrefLastPresetName, mCurrentPreset.GetName());
    StoreCustomPreset();
}

void Transcoder::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<SettingsChanged>()) {
        SwitchToCustomPreset();
    } else if (inMessage.Is<TargetSelectionChanged>()) {
        // A removal announces the selection first, and no view may find the index past the end then.
        SetGroupIndex(mGroupIndex);
    } else if (inMessage.Is<TargetSettingsChanged>()) {
        OnTargetSettingsChanged();
    } else if (inMessage.Is<KXR::SDKErrors::SDKEventBufferChanged>()) {
        DrainEventBuffer();
    } else if (const auto* drained = inMessage.As<EventDrained>()) {
        AnnounceEvent(drained->event);
    } else if (const auto* message = inMessage.As<Tailrun::PostEncoderEventMessage>()) {
        AnnounceEvent(message->GetEvent());
    }
}

// The model listens on this station too, so a SettingsChanged sent from here also comes back to
// OnMessage.
void Transcoder::Broadcast(const ZUP::Message& inMessage) const
{
    ZUP::StationUtils::BroadcastMessage(mStation, inMessage);
}

void Transcoder::OnTargetSettingsChanged()
{
    mEncoder->SetParamRoot(GetParamRoot());
    // Limits the index to the groups there are now before anyone is told, because
    // GetCurrentParamGroup uses it unchecked.
    SetGroupIndex(mGroupIndex);
    Broadcast(RefreshPropertyVault());
    Broadcast(SettingsChanged());
}

void Transcoder::DrainEventBuffer()
{
    std::vector<KXR::SDKErrors::Event> events;
    KXR::SDKErrors::GetEventBuffer(events);
    // Only the last event in the buffer is passed on. This model hears it through the shared
    // station like the others, and one that finds the buffer already empty sends nothing.
    if (!events.empty())
        ZUP::StationUtils::BroadcastMessage(kDrainedEventStation, EventDrained(events.back()));
}

// The message carries no event, so the event is stored first. The lock is released before the
// broadcast, so that a listener can call GetLatestEvent at once. When two events come close
// together, a listener may read the second one twice.
void Transcoder::AnnounceEvent(const KXR::SDKErrors::Event& inEvent)
{
    {
        const std::scoped_lock lock(mEventLock);
        mLatestEvent = inEvent;
    }
    Broadcast(NewEventGenerated());
}

KXR::SDKErrors::Event Transcoder::GetLatestEvent() const
{
    const std::scoped_lock lock(mEventLock);
    return mLatestEvent;
}

zkocore::UTF16String Transcoder::FetchMessageText(const char* inKey) const
{
    const zkocore::UTF16String hostText = mCallbacks->OnFetchErrorOrWarningMessage(inKey);
    return hostText.empty() ? zkocore::Localize(inKey) : hostText;
}

zkocore::UTF16String Transcoder::GetErrorText(Result)
{
    return u"Fix me error message";
}

void Transcoder::SetAdvancedMode(bool inOn)
{
    mAdvancedMode = inOn;
    CPreferences::GetInstance().SetBool(kPrefAdvancedMode, inOn);
    Broadcast(ShowAdvancedSettings(inOn));
}

void Transcoder::SetWidthHeightConstrained(bool inOn)
{
    CPreferences::GetInstance().SetBool(kPrefWidthHeightConstraint, inOn);
    mWidthHeightConstrained = inOn;
}

void Transcoder::SetDialogElementsVisible(DialogElementsFlags inMask, bool inVisible)
{
    mDialogElements = WithBits(mDialogElements, inMask, inVisible);
    // Listeners get the whole word, not just the bits that changed.
    Broadcast(DialogElementsVisibleStatusChanged(mDialogElements));
}

void Transcoder::SetDialogOption(DialogOptionFlags inMask, bool inOn)
{
    mDialogOptions = WithBits(mDialogOptions, inMask, inOn);
}

} // namespace VNT
