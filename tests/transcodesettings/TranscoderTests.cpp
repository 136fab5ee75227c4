/*
 * Tests the model apart from its preset lists: the choice and change of format, source switches,
 * output names, work areas, metadata, events, preferences and the current-model holder. Message
 * taps stand in for the views and look at the model while a message is being delivered, so they
 * check the order of its steps and not only the end state. Event tests add a second thread to
 * check the locking.
 */
#include "CurrentTranscoder.h"
#include "ModelFixture.h"

#include <Kilnhouse/ParamIdentifiers.h>

#include <gmock/gmock.h>

#include <future>
#include <optional>
#include <set>

namespace {

using namespace VNT;
using zkocore::UTF16String;

using Model = test::ModelFixture;

ZUP::Time Seconds(double inSeconds)
{
    return ZUP::Time::FromSeconds(inSeconds);
}

struct FormatFilter : OptiboardCallbacks {
    bool OnListNextEncodingFormat(const UTF16String& inName, bool& ioSelect) override
    {
        // Both answers are given for each format: ioSelect asks for it to be chosen, and a false
        // return drops it from the list.
        ioSelect = selected.contains(inName);
        return inName != dropped;
    }

    std::set<UTF16String> selected;
    UTF16String dropped;
};

TEST_F(Model, StartsWithTheSelectedElseTheGivenElseTheLastElseTheFallbackFormat)
{
    // Each row starts with what the row before left in the preferences.
    const struct {
        UTF16String given;
        std::set<UTF16String> selected;
        UTF16String dropped;
        UTF16String expected;
    } runs[] = {
        {u"", {}, u"", u"Movie"},
        {u"", {}, u"Movie", u"Sound"},
        {u"Movie", {u"Sound", u"Still", u"Hidden"}, u"", u"Still"},
        {u"", {}, u"", u"Still"},
        {u"", {}, u"Still", u"Movie"},
        {u"Still", {}, u"Still", u"Still"},
    };
    for (const auto& run : runs) {
        auto callbacks = std::make_unique<FormatFilter>();
        callbacks->selected = run.selected;
        callbacks->dropped = run.dropped;
        Start(run.given, std::move(callbacks));
        EXPECT_EQ(mModel->GetExporterModule()->GetDisplayName(), run.expected) << &run - runs;
        EXPECT_EQ(mModel->GetExporterModules().size(), run.dropped.empty() ? 4U : 3U);
    }
}

TEST_F(Model, AFormatChangeReplacesSwitchesAndGroupsBeforeAnyViewHearsOfIt)
{
    Start();
    EXPECT_TRUE(mModel->IsParamGroupEnabled(Kilnhouse::kVideoTabGroup));
    EXPECT_TRUE(mModel->IsFilterGroup(Kilnhouse::kFiltersMultiGroup));
    EXPECT_TRUE(mModel->FindParamGroup(Kilnhouse::kPostEncodeMultiGroup));

    std::vector<std::string> heard;
    // These checks run for each message, the first included, so the switches and groups have to be
    // exchanged before anything is announced.
    const test::MessageTap tap(mModel->GetStationID(), [&](const ZUP::Message& inMessage) {
        EXPECT_FALSE(mModel->IsExportVideo());
        EXPECT_FALSE(mModel->FindParamGroup(Kilnhouse::kPostEncodeMultiGroup));
        EXPECT_EQ(mModel->FindParamGroup(Kilnhouse::kFiltersMultiGroup)->GetChildren()->GetCount(), 0);
        EXPECT_TRUE(mModel->GetCurrentPreset().GetPresetRef());
        if (const auto* added = inMessage.As<MediaAdded>())
            heard.push_back("+" + std::to_string(added->kind));
        if (const auto* removed = inMessage.As<MediaRemoved>())
            heard.push_back("-" + std::to_string(removed->kind));
        if (inMessage.Is<FormatChanged>())
            heard.emplace_back("format");
    });
    EXPECT_EQ(mModel->SetFormat(test::FindModule(u"Sound")), kSuccess);
    // Video cannot be switched on for Sound. The refusal still announces video as removed, the
    // second "-1", and the last entry comes from switching audio off.
    EXPECT_EQ(mModel->SetExportVideo(true), kErrMediaNotSupported);
    EXPECT_EQ(mModel->SetExportAudio(false), kSuccess);
    EXPECT_FALSE(mModel->GetEncoder()->IsAudioEnabled());
    EXPECT_THAT(heard, testing::ElementsAre("+0", "-1", "format", "-1", "-0"));
}

TEST_F(Model, WithoutANewExporterFormatAndSourceStay)
{
    Start();
    AddSource();
    Pick(kPresetSystem, u"Large");
    const Kilnhouse::ExporterRef exporter = mModel->GetEncoder();

    // From here on creating an exporter fails. A change of source needs a new one too, so index,
    // format and the exporter object must remain as they were.
    mScript->createsExporters = false;
    EXPECT_EQ(mModel->SetFormat(test::FindModule(u"Still")), kErrExporterCreateFailed);
    mModel->SetCurrentSource(1);
    EXPECT_EQ(mModel->GetCurrentSourceIndex(), 0);
    EXPECT_EQ(mModel->GetExporterModule()->GetDisplayName(), u"Movie");
    EXPECT_TRUE(mModel->GetEncoder() == exporter);

    // The views rebuild on FormatChanged, so the preset must be back by then.
    std::string shown;
    const test::MessageTap tap(mModel->GetStationID(), [&](const ZUP::Message& inMessage) {
        if (inMessage.Is<FormatChanged>())
            shown = DescribeCurrent();
    });
    mScript->createsExporters = true;
    mModel->SetCurrentSource(1);
    EXPECT_EQ(mModel->GetCurrentSourceIndex(), 1);
    // A successful change of source replaces the exporter, and Large has to be applied to the new
    // one before the message goes out.
    EXPECT_FALSE(mModel->GetEncoder() == exporter);
    EXPECT_EQ(shown, "Large 1920");
}

TEST_F(Model, TheOutputExtensionFollowsTheExporter)
{
    Start();
    const std::pair<UTF16String, UTF16String> names[] = {
        {u"", u""},
        {u"/a.b/cut", u"/a.b/cut.avi"},
        {uR"(\\?\/films/cut.avi)", u"/films/cut.avi"},
        {u"/films/cut.v2.mp4", u"/films/cut.v2.avi"},
    };
    for (const auto& [given, expected] : names) {
        mModel->SetOutputFileName(given);
        EXPECT_EQ(mModel->GetOutputFileName(), expected);
    }
    // Another codec can change the extension without a change of format.
    Edit(Kilnhouse::kVideoCodecParam, 1);
    EXPECT_EQ(mModel->GetOutputFileName(), u"/films/cut.v2.mov");
    mModel->SetFormat(test::FindModule(u"Sound"));
    EXPECT_EQ(mModel->GetOutputFileName(), u"/films/cut.v2.wav");
}

TEST_F(Model, WorkAreasStayInsideTheirClipAndAStillStartsAtItsFrame)
{
    const auto workArea = [&](std::int32_t inSource) {
        ZUP::Time in;
        ZUP::Time out;
        EXPECT_EQ(mModel->GetWorkArea(inSource, in, out), kSuccess);
        return std::pair(in.GetSeconds(), out.GetSeconds());
    };
    Start();
    AddSource(4);
    mModel->SetWorkArea(1, Seconds(1), Seconds(4));
    // An empty area, one before the start and one past the end of the four-second clip are
    // ignored, yet reported as success. Only a bad source index is an error.
    for (const auto& [in, out] : {std::pair(2, 2), std::pair(-1, 2), std::pair(2, 5)})
        EXPECT_EQ(mModel->SetWorkArea(1, Seconds(in), Seconds(out)), kSuccess);
    EXPECT_EQ(workArea(1), std::pair(1.0, 4.0));
    EXPECT_EQ(workArea(0), std::pair(0.0, 10.0));
    EXPECT_EQ(mModel->SetWorkArea(2, Seconds(1), Seconds(2)), kErrBadIndex);
    EXPECT_EQ(mModel->SetWorkArea(-1, Seconds(1), Seconds(2)), kErrBadIndex);

    mModel->SetFormat(test::FindModule(u"Still"));
    // The start is a frame number: at 25 frames a second frame 50 is 2.0 seconds. It moves the in
    // point of both sources.
    mModel->SetStillSequenceStart(0, 50);
    EXPECT_EQ(workArea(0), std::pair(2.0, 10.0));
    EXPECT_EQ(workArea(1), std::pair(2.0, 4.0));
    // Frame 250 would be at 10.0 seconds, the very end. It is held to each clip's last frame: 249
    // at 9.96 seconds, and 99 at 3.96 for the shorter clip.
    mModel->SetStillSequenceStart(0, 250);
    EXPECT_EQ(workArea(0), std::pair(9.96, 10.0));
    EXPECT_EQ(workArea(1), std::pair(3.96, 4.0));
    // For a single still the in point chooses the frame, while the out point stays at the end of
    // the clip.
    mModel->SetWorkArea(0, Seconds(3), Seconds(5));
    EXPECT_EQ(workArea(0), std::pair(3.0, 10.0));
    // A refused area must not move the frame either.
    for (const auto& [in, out] : {std::pair(-2, 4), std::pair(6, 6), std::pair(6, 11)}) {
        EXPECT_EQ(mModel->SetWorkArea(0, Seconds(in), Seconds(out)), kSuccess);
        EXPECT_EQ(workArea(0), std::pair(3.0, 10.0)) << in << ' ' << out;
    }
    // With a sequence the out point counts as well.
    Pick(kPresetSystem, u"Sequence");
    mModel->SetWorkArea(0, Seconds(4), Seconds(5));
    EXPECT_EQ(workArea(0), std::pair(4.0, 5.0));
}

TEST_F(Model, TheMetadataPacketMayBeSetFromItsOwnBytes)
{
    Start();
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    mModel->SetMetadataPacket(bytes.data(), 4);
    // The source lies inside the packet being replaced, so the bytes have to be copied before the
    // old storage is freed or overwritten.
    mModel->SetMetadataPacket(mModel->GetMetadataPacket() + 1, 3);
    EXPECT_THAT(std::vector(mModel->GetMetadataPacket(), mModel->GetMetadataPacket() + mModel->GetMetadataPacketSize()),
                testing::ElementsAre(2, 3, 4));
    // A size of zero clears the packet even though the pointer is valid.
    mModel->SetMetadataPacket(bytes.data(), 0);
    EXPECT_EQ(mModel->GetMetadataPacket(), nullptr);
}

TEST_F(Model, HostEventsAreAnnouncedOutsideTheLock)
{
    Start();
    std::vector<UTF16String> titles;
    // The futures are kept outside the handler because the destructor of a std::async future waits
    // for its thread. Destroyed inside the handler, one would hang if the lock were held, and the
    // time limit below would be of no use.
    std::vector<std::future<KXR::SDKErrors::Event>> readers;
    const test::MessageTap tap(mModel->GetStationID(), [&](const ZUP::Message&) {
        // Another thread can read the event only if this one does not hold the lock.
        readers.push_back(std::async(std::launch::async, [&] { return mModel->GetLatestEvent(); }));
        if (readers.back().wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            titles.push_back(readers.back().get().title);
    });
    // The first event is put into a buffer and then announced, while the second travels within its
    // message. Both must end up as the latest event.
    KXR::SDKErrors::PostEvent({.title = u"Exporter"});
    ZUP::StationUtils::BroadcastMessage(KXR::SDKErrors::kEventSuite, KXR::SDKErrors::SDKEventBufferChanged());
    ZUP::StationUtils::BroadcastMessage(Tailrun::kEventSuite, Tailrun::PostEncoderEventMessage({.title = u"Upload"}));
    EXPECT_THAT(titles, testing::ElementsAre(u"Exporter", u"Upload"));
}

TEST_F(Model, AnEventReachesEveryModelOnceAndAnEmptyBufferNothing)
{
    // Whichever model drains the buffer, the other must not miss the event, and neither may show it twice.
    Start();
    const boost::shared_ptr<Transcoder> other = Transcoder::Create(
        kModeDefault, std::make_unique<test::SandboxPresetFolders>(), nullptr, std::make_unique<OptiboardCallbacks>());
    std::vector<std::string> heard;
    const auto tapOf = [&](const Transcoder& inModel, const std::string& inWho) {
        return [&heard, &inModel, inWho](const ZUP::Message& inMessage) {
            if (inMessage.Is<NewEventGenerated>())
                heard.push_back(inWho + ' ' + zkocore::utility::UTF16to8(inModel.GetLatestEvent().title));
        };
    };
    const test::MessageTap first(mModel->GetStationID(), tapOf(*mModel, "first"));
    const test::MessageTap second(other->GetStationID(), tapOf(*other, "second"));

    KXR::SDKErrors::PostEvent({.title = u"Disk full"});
    // The second broadcast finds the buffer already drained and must announce nothing.
    for (int i = 0; i < 2; ++i)
        ZUP::StationUtils::BroadcastMessage(KXR::SDKErrors::kEventSuite, KXR::SDKErrors::SDKEventBufferChanged());
    // Which model hears the broadcast first is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("first Disk full", "second Disk full"));
}

TEST_F(Model, AnEventIsNeverReadHalfWritten)
{
    Start();
    const auto writer = std::async(std::launch::async, [] {
        for (int i = 0; i < 20000; ++i) {
            // Title and message are equal within each event, and the lengths run from 20 to 219. A
            // reader that caught one event half replaced by the next would see two different
            // texts.
            const UTF16String text(20 + i % 200, u'a' + i % 26);
            ZUP::StationUtils::BroadcastMessage(Tailrun::kEventSuite,
                                                Tailrun::PostEncoderEventMessage({.title = text, .message = text}));
        }
    });
    while (writer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const KXR::SDKErrors::Event event = mModel->GetLatestEvent();
        ASSERT_EQ(event.title, event.message);
    }
}

TEST_F(Model, PreferencesHaveTheirDefaultsAndThenOutlastTheModel)
{
    const auto read = [&] {
        std::int32_t aspect = 7;
        std::int32_t edge = 0;
        UIPreferences& preferences = mModel->GetUIPreferences();
        // GetAspect is called before the tuple is built, since the order in which arguments are
        // evaluated is not fixed and the old value 7 might be read.
        const Result aspectResult = preferences.GetAspect(aspect);
        return std::tuple(mModel->IsAdvancedMode(), mModel->IsWidthHeightConstrained(),
                          preferences.GetSummaryExpanded(), aspectResult, aspect,
                          preferences.GetSettingsWindowPos(edge, edge, edge, edge));
    };
    Start();
    // The 7 has become 0 although the result says that no aspect is stored, and the missing window
    // position is reported as -1.
    EXPECT_EQ(read(), std::tuple(false, true, true, UIPreferences::kNoAspect, 0, -1));
    mModel->SetAdvancedMode(true);
    mModel->SetWidthHeightConstrained(false);
    mModel->GetUIPreferences().SetSummaryExpanded(false);
    mModel->GetUIPreferences().SetAspect(-255);
    mModel->GetUIPreferences().SetSettingsWindowPos(1, 2, 3, 4);
    Start();
    EXPECT_EQ(read(), std::tuple(true, false, false, 0, -255, 0));
}

TEST_F(Model, AnOlderWindowDoesNotClearTheCurrentModel)
{
    Start();
    std::optional<CurrentTranscoderHolder> older(mModel);
    std::optional<CurrentTranscoderHolder> newer(mModel);
    // Both holders refer to the same model, so comparing models would not show that the older one
    // has been replaced. Its end must leave the newer one's entry in place.
    older.reset();
    EXPECT_EQ(GetCurrentTranscoder(), mModel);
    newer.reset();
    EXPECT_FALSE(GetCurrentTranscoder());
}

} // namespace
