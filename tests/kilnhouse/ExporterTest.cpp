/*
 * Covers an exporter from the editing of single parameters to summaries, output size, validation
 * and the installation of its format. Most tests change a value with Edit or a Writer, then look
 * at what the exporter reports: which other rows changed, what Output() says and what the summary
 * reads. The exporter is shared fixture state, so within a test the edits build on one another and
 * their order matters. The last test works on descriptions instead, spoiling one detail at a time
 * and expecting the installation to throw.
 */
#include "SampleFormat.h"

#include <Kilnhouse/SDKEvents.h>

#include <cmath>
#include <set>

namespace {

using namespace Kilnhouse;
using STQ::ParamValue;
using STQ::Ratio;
using testing::ElementsAre;
using zkocore::UTF16String;

class Exporter : public test::SampleFormatTest {
protected:
    // Lists the parameters of group "0" that the exporter reports as changed, in the exporter's
    // own order.
    std::vector<UTF16String> Changed() const
    {
        std::vector<UTF16String> identifiers;
        for (const STQ::ParamChange& change : mExporter->GetChangedParams(u"0"))
            identifiers.push_back(change.param->GetIdentifier());
        return identifiers;
    }

    // Takes the size from the provider's frame and checks on the way that the output info agrees.
    // The exporter must have video, since otherwise there is no provider to ask.
    std::pair<int, int> OutputSize() const
    {
        const FrameBounds bounds = mExporter->GetOutputVideoProvider()->GetFrameBounds();
        EXPECT_EQ(std::pair(bounds.Width(), bounds.Height()), std::pair(Output().width, Output().height));
        return {bounds.Width(), bounds.Height()};
    }
};

TEST_F(Exporter, AnIntegerTravelsInEither32BitTypeAndInNoOther)
{
    Edit<std::uint32_t>(kVideoWidthParam, 640);
    EXPECT_EQ(Find(kVideoWidthParam)->Read<std::int32_t>(), 640);
    EXPECT_EQ(Find(kVideoWidthParam)->Read<std::uint32_t>(), 640U);

    ParamValue<double> other(1.5);
    // A read in the wrong type must leave the caller's variable alone, so it still holds 1.5
    // afterwards.
    EXPECT_EQ(Find(kVideoWidthParam)->GetParamValue(other), kErrWrongType);
    EXPECT_EQ(other.GetValue(), 1.5);
    EXPECT_EQ(Writer(kVideoWidthParam)->SetParamValue(other), kErrWrongType);
}

TEST_F(Exporter, AnUnfitValueIsClampedOrRefusedAndItsRowIsToldSo)
{
    // As a signed number 0xFFFFFFFF would be -1 and end at the lower limit of 16; ending at 4096
    // shows that it was compared as unsigned.
    EXPECT_EQ(Edit<std::uint32_t>(kVideoWidthParam, 0xFFFFFFFF), (Answer{true, false}));
    EXPECT_THAT(Changed(), ElementsAre(kVideoWidthParam));
    Edit(kVideoHeightParam, -5);
    Edit<std::uint64_t>(kVideoFrameRateParam, 1);
    Edit(kVideoPixelAspectParam, Ratio(1, 0));
    // No codec has the value 9, so the choice stays at 1. NaN cannot be clamped to a range either,
    // and the rate below stays at 80.
    Edit(kVideoCodecParam, 9);
    Edit(u"Rate", std::nan(""));

    EXPECT_EQ(OutputSize(), std::pair(4096, 16));
    EXPECT_EQ(Output().frameRate, ZUP::kFrameRate_Video60);
    EXPECT_EQ(Output().pixelAspectRatio, STQ::PixelAspectRatio(1, 1));
    EXPECT_EQ(Find(kVideoCodecParam)->Read<std::int32_t>(), 1);
    EXPECT_EQ(Find(u"Rate")->Read<double>(), 80.0);
}

TEST_F(Exporter, ParamChangedTellsExactlyWhatFollowed)
{
    // A default Answer means that no other row followed and no refresh is needed.
    EXPECT_EQ(Edit(kVideoWidthParam, 100), Answer());
    EXPECT_EQ(Edit(u"Depth", 32), Answer());
    EXPECT_EQ(Edit(u"Rate", 150.0), Answer());

    // Peak stands at 200, so a rate of 150 leaves it alone and a rate of 300 pulls it up to 300.
    EXPECT_EQ(Edit(u"Rate", 300.0), (Answer{true, false}));
    EXPECT_THAT(Changed(), ElementsAre(u"Peak"));
    EXPECT_EQ(Find(u"Peak")->Read<double>(), 300.0);

    EXPECT_EQ(Edit(kResizeVideoParam, false), (Answer{true, false}));
    // The width's row counts as changed because it became disabled.
    EXPECT_THAT(Changed(), ElementsAre(kVideoWidthParam));
    EXPECT_TRUE(Find(kVideoWidthParam)->IsDisabled());

    const STQ::ParamRef depth = Find(u"Depth");
    // Codec 3 offers a single depth, 24, so the 32 chosen above is no longer in the list and the
    // value falls to 24. The reference fetched before sees this, as the parameter is changed in
    // place.
    EXPECT_EQ(Edit(kVideoCodecParam, 3), (Answer{true, false}));
    EXPECT_THAT(Changed(), ElementsAre(u"Depth"));
    EXPECT_EQ(depth->GetValueCount(), 1);
    EXPECT_EQ(depth->Read<std::int32_t>(), 24);
    EXPECT_EQ(depth->IndexOfValue(ParamValue<std::int32_t>(32)), -1);

    EXPECT_TRUE(Find(u"Quality")->IsHidden());
    // Codec 2 brings the hidden Quality row into view, which takes a refresh of the whole list.
    EXPECT_TRUE(Edit(kVideoCodecParam, 2).refreshAll);
    EXPECT_FALSE(Find(u"Quality")->IsHidden());

    Answer answer;
    // The crop notice is accepted although it is no edit of a parameter and has no followers here;
    // an unknown group is an error even with a known identifier.
    EXPECT_EQ(mExporter->ParamChanged(u"0", kCropSettingsChanged, answer.dependents, answer.refreshAll), ZUP::kSuccess);
    EXPECT_EQ(answer, Answer());
    EXPECT_EQ(mExporter->ParamChanged(u"7", u"Rate", answer.dependents, answer.refreshAll), kErrNoSuchItem);
}

TEST_F(Exporter, ParametersKeepTheirIdentityAcrossPresetsAndOutliveTheExporter)
{
    const STQ::ParamRef rate = Find(u"Rate");
    const PresetRef before = Snapshot();
    Edit(u"Rate", 5.0);
    ASSERT_EQ(mExporter->ApplyPreset(before), ZUP::kSuccess);
    // Applying a preset writes into the existing parameters, so a reference taken earlier stays
    // valid and shows the restored 80.
    EXPECT_EQ(Find(u"Rate"), rate);
    EXPECT_EQ(rate->Read<double>(), 80.0);

    // From here on only the reference keeps the parameter alive. Its parent is gone, and its name
    // must not depend on the format's description.
    mExporter = nullptr;
    InstallFormats({});
    EXPECT_FALSE(rate->GetParent());
    EXPECT_EQ(rate->GetDisplayName(), u"Rate");
}

TEST_F(Exporter, ACopiedTargetIsIndependentAndCountsTowardsTheDataRate)
{
    const STQ::ParamListRef root = mExporter->GetParamRoot();
    const STQ::ParamRef copy = mExporter->GetTargetTemplates()->GetParam(1)->AddCopyTo(*root);
    EXPECT_EQ(mExporter->SetParamRoot(root), ZUP::kSuccess);
    EXPECT_EQ(copy->GetTargetBitRate(), 200);
    // The first target takes 96 kbps, the copied one 200, together 296000 / 8 = 37000 bytes per
    // second.
    EXPECT_EQ(Output().dataRate, (96000U + 200000) / 8);

    const STQ::ParamRef rate = copy->GetChildren()->FindParam(u"Rate");
    rate.Query<STQ::ParamWriter>()->SetParamValue(ParamValue<double>(4));
    // The copy's rate was just changed; the template must still show its own 200.
    EXPECT_EQ(mExporter->GetTargetTemplates()->GetParam(1)->GetTargetBitRate(), 200);
    // Parameters with the same identifier still have different numeric ids, in the template's copy
    // as in the original target.
    const std::set ids{rate->GetParamID(), Find(u"Rate")->GetParamID(), copy->GetParamID()};
    EXPECT_EQ(ids.size(), 3U);
    EXPECT_GT(*ids.begin(), 1000);

    // The selection falls back when its target goes.
    mExporter->SelectParamGroup(1);
    EXPECT_EQ(mExporter->GetSummary().target, u"High");
    EXPECT_EQ(root->RemoveParam(copy->GetIdentifier()), ZUP::kSuccess);
    EXPECT_EQ(mExporter->GetSummary().target, u"Low");
    OutputInfo info;
    // With the copy removed, one target is left, and index 1 no longer names any.
    EXPECT_EQ(mExporter->GetOutputInfo(1, info), kErrNoSuchItem);
}

TEST_F(Exporter, SummaryRateAndExtensionFollowTheSettings)
{
    // Joins the extension and the texts for video, audio and bit rate with bars, so that one
    // comparison covers them together.
    const auto describe = [&] {
        UTF16String extension;
        mExporter->GetFileExtension(extension);
        const ExportSummary summary = mExporter->GetSummary();
        return zkocore::utility::UTF16to8(extension + u'|' + summary.video + u'|' + summary.audio + u'|' +
                                          summary.bitRate);
    };
    EXPECT_EQ(describe(), "smp|320x240, One|8000 Hz|video 80, 96 kbps in all");

    Edit(kVideoCodecParam, 2);
    Edit(u"Rate", 999.5);
    Writer(u"Keys")->SetOptionOn(true);
    EXPECT_EQ(describe(), "two|320x240, Two, quality 50, keys 10|8000 Hz|video 999.5, 1.02 Mbps in all");
    // The sum is 1015900 bits, shown rounded as 1.02 Mbps. Integer division cuts 126987.5 to
    // 126987 bytes.
    EXPECT_EQ(Output().dataRate, (999500U + 400 + 16000) / 8);

    mExporter->SetVideoEnabled(false, 1);
    // Without video, its 80 kbps and its details go, but the extension still follows the chosen
    // codec.
    EXPECT_EQ(describe(), "two|No video|8000 Hz|16 kbps in all");
}

TEST_F(Exporter, TheOutputSizeComesFromTheParametersTheSourceOrTheCrop)
{
    EXPECT_EQ(OutputSize(), std::pair(320, 240));
    // Without resizing, the output takes the source's 64x48 and its 3:2 pixels.
    Edit(kResizeVideoParam, false);
    EXPECT_EQ(OutputSize(), std::pair(64, 48));
    EXPECT_EQ(Output().pixelAspectRatio, STQ::PixelAspectRatio(3, 2));

    const auto crop = mExporter->GetStandardFilterSettings();
    crop->SetCropEnabled(true);
    crop->SetCropType(CropType::ChangeOutputSize);
    // The insets are left, top, right and bottom. They leave 64 - 24 = 40 by 48 - 18 = 30 pixels,
    // and widening the 3:2 pixels to square ones makes 40 * 3 / 2 = 60 by 30.
    crop->SetCropInsets(4, 8, 20, 10);
    EXPECT_EQ(OutputSize(), std::pair(60, 30));
    // Insets of 80 across a width of 64 would leave nothing, so the full frame is used: 64 * 3 / 2
    // = 96 by 48.
    crop->SetCropInsets(40, 0, 40, 0);
    EXPECT_EQ(OutputSize(), std::pair(96, 48));

    // A provider that is kept does not have to scale its frame again.
    EXPECT_EQ(mExporter->GetOutputVideoProvider(), mExporter->GetOutputVideoProvider());
}

TEST_F(Exporter, WithoutVideoInTheFormatOrTheSourceThereIsNoPreview)
{
    // A clip described by a sound rate alone has no pictures. The loop pairs it with a format that
    // has video, and a sound format with the usual clip.
    const auto sound = ZUP::Make<host::PatternClip>(host::ClipInfo{.rate = ZUP::FrameRate(48000.0)});
    for (const ExporterRef& exporter :
         {CreateExporter(test::kSoundType), mHost->CreateExporter(sound, sound, Module(test::kSampleType))}) {
        EXPECT_FALSE(exporter->SupportsVideoPreview());
        EXPECT_FALSE(exporter->GetSourceVideoProvider());
        EXPECT_FALSE(exporter->GetOutputVideoProvider());
    }
    EXPECT_FALSE(mHost->CreateExporter(mClip, mClip, nullptr));
}

TEST_F(Exporter, ButtonsMatchTheSourceAndRestoreTheirOwnGroup)
{
    // A rate of 500 also lifts Peak, so Reset has two values and an option to restore.
    Edit(u"Rate", 500.0);
    Writer(u"Keys")->SetOptionOn(true);
    EXPECT_EQ(mExporter->ButtonPressed(u"0", u"Match", nullptr), ZUP::kSuccess);
    // Reset comes after Match so that the matched size, frame rate and pixel aspect below prove it
    // left the other group alone.
    EXPECT_EQ(mExporter->ButtonPressed(u"0", u"Reset", nullptr), ZUP::kSuccess);

    EXPECT_EQ(OutputSize(), std::pair(64, 48));
    EXPECT_EQ(Output().frameRate, ZUP::kFrameRate_VideoPAL);
    EXPECT_EQ(Output().pixelAspectRatio, STQ::PixelAspectRatio(3, 2));
    EXPECT_EQ(Find(u"Peak")->Read<double>(), 200.0);
    EXPECT_FALSE(Find(u"Keys")->IsOptionOn());
    // "Rate" exists but is no button, which is answered like an unknown identifier.
    EXPECT_EQ(mExporter->ButtonPressed(u"0", u"Rate", nullptr), kErrNoSuchItem);
}

TEST_F(Exporter, IncompleteSettingsAreRejectedWithAnEventThatSaysWhy)
{
    struct Listener : ZUP::Listener {
        void OnMessage(const ZUP::Message&) override { KXR::SDKErrors::GetEventBuffer(events); }
        std::vector<KXR::SDKErrors::Event> events;
    } listener;
    // Declared after the listener, the subscription ends first and so does not outlast the object
    // it refers to.
    const ZUP::Subscription subscription(KXR::SDKErrors::kEventSuite, listener);

    EXPECT_TRUE(mExporter->ValidateSettings());
    // While "Upload" was disabled its missing server did not matter. Once it is enabled a server
    // is required, and one made of blanks counts as missing.
    Writer(u"Upload")->SetDisabled(false);
    Edit<UTF16String>(u"Server", u"  ");
    // The second round shows that events do not pile up: a repeated validation again leaves
    // exactly one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(mExporter->ValidateSettings());
        ASSERT_EQ(listener.events.size(), 1U);
        EXPECT_EQ(listener.events[0].message, u"Please fill in \"Server\" under \"Upload\".");
    }

    Edit<UTF16String>(u"Server", u"example.org");
    EXPECT_TRUE(mExporter->ValidateSettings());
    // The tasks are complete by now, so what fails here is an export with neither video nor audio.
    mExporter->SetVideoEnabled(false, 1);
    mExporter->SetAudioEnabled(false, 1);
    EXPECT_FALSE(mExporter->ValidateSettings());
}

TEST_F(Exporter, ADescriptionThatContradictsItselfIsNotInstalled)
{
    using Fault = void (*)(FormatDescription&);
    // Pairs a part of the expected message with a change that causes it. The lambdas capture
    // nothing and so convert to plain function pointers.
    const std::pair<const char*, Fault> cases[] = {
        {"no unique identifier", [](FormatDescription& io) { io.audio->params.push_back(io.video->params[0]); }},
        {"default of another type", [](FormatDescription& io) { io.audio->params[0].defaultValue = 8000.0; }},
        {"cannot take its default", [](FormatDescription& io) { io.audio->params[0].defaultValue = 1; }},
        {"\"Rate\" is named before",
         [](FormatDescription& io) {
             // A condition may refer only to parameters described earlier, and this one sits on
             // the first.
             io.video->params[0].shownWhen = {u"Rate", {1}};
         }},
        {"\"Typo\" is named before", [](FormatDescription& io) { io.audio->summary = {u"{Typo}"}; }},
        {"editable list", [](FormatDescription& io) { io.postEncodeTasks[0].children[0].flags = kParamCustomValue; }},
        {"given in \"Standard\"",
         [](FormatDescription& io) {
             io.systemPresets[0].settings.filters = {{u"Radius", 99.0}};
         }},
        {"file extension", [](FormatDescription& io) { io.extensions.pop_back(); }},
        {"\"Blur\" is described as a top group",
         [](FormatDescription& io) { io.filters[0].type = STQ::ParamType::TopGroup; }},
        {"\"Upload\" is described as a top group",
         [](FormatDescription& io) { io.postEncodeTasks[0].type = STQ::ParamType::TopGroup; }},
        {"\"Blur\" is of a kind that the dialog never shows",
         [](FormatDescription& io) { io.filters[0].type = static_cast<STQ::ParamType>(9); }},
        {"\"Odd\" is of a kind that the dialog never shows",
         [](FormatDescription& io) {
             io.audio->params.push_back({.type = static_cast<STQ::ParamType>(5), .identifier = u"Odd"});
         }},
        {"\"Nested\" is described as a top group",
         [](FormatDescription& io) {
             io.video->params.push_back({.type = STQ::ParamType::TopGroup, .identifier = u"Nested"});
         }},
    };
    for (const auto& [text, fault] : cases) {
        // Each case spoils a fresh description, so faults do not add up and the message can only
        // stem from its own case.
        FormatDescription format = test::DescribeSampleFormat();
        fault(format);
        EXPECT_THAT([&format] { InstallFormats({format}); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(text)));
    }
    // The failed installations left the two formats from before in place.
    EXPECT_EQ(mHost->ListExporterModules().size(), 2U);
}

} // namespace
