/*
 * Drives the settings dialog's preview with simulated mouse and keyboard input and checks that the
 * model, the time code field, the timeline and the picture agree on the frame. A test first makes
 * a dialog with a clip, then plays a script while the window is open, which is when the controls
 * can be looked up. Scripts that check the position must run with the message listener, because
 * that check also compares the last announced time, kept in the fixture. Work areas are compared
 * rounded to a tenth of a second, so tests that care about single frames or ticks read the exact
 * times as well.
 */
#include "FileClip.h"
#include "ModelFixture.h"
#include "PreviewFixture.h"
#include "TestClips.h"
#include "TimecodeCtrl.h"
#include "VNTSplitterView.h"
#include "VNTTimeline.h"

namespace test {
namespace {

using VNTUI::TimeSpan;
using namespace zkoui;

ZUP::Time Seconds(double inSeconds)
{
    return ZUP::Time::FromSeconds(inSeconds);
}

class PreviewTime : public PreviewFixture {
protected:
    VNTUI::TimecodeCtrl& Timecode() const { return The<VNTUI::TimecodeCtrl>(); }
    VNTUI::VNTTimeline& Timeline() const { return The<VNTUI::VNTTimeline>(); }

    /// As Run, and keeps track of the last PreviewTimeChanged.
    void RunListening(const Script& inScript)
    {
        // The tap listens to the model's station, so Start must have made the dialog before. It is
        // in place before Run, so announcements made while the dialog opens are caught too.
        const MessageTap tap(Model().GetStationID(), [this](const ZUP::Message& inMessage) {
            if (const auto* change = inMessage.As<VNT::PreviewTimeChanged>())
                mAnnounced = change->time;
        });
        Run(inScript);
    }

    /// The preview's frame. Fails the test unless the model, the controls and the last announcement agree on it.
    std::int64_t Position() const
    {
        std::int32_t source = 0;
        std::int64_t frame = 0;
        Model().GetStillSequenceStart(source, frame);
        EXPECT_EQ(source, Model().GetCurrentSourceIndex());
        EXPECT_EQ(Timecode().GetValue(), frame);
        // The timeline's value may lie inside a frame, so it is cut down to the frame's number
        // before the comparison.
        EXPECT_EQ(std::floor(Timeline().GetValue()), frame);
        EXPECT_EQ(mAnnounced.ToFrame64(Timecode().GetTimecode().GetFrameRate()), frame);
        return frame;
    }

    /// The number in the picture on screen, for a numbered clip.
    int NumberOnScreen(VNTUI::VNTPreviewWindow& inWindow, float inLeft = 0)
    {
        const PointF size = inWindow.GetFrameSize();
        return ReadFrameNumber([&](double inShare) {
            // Shares run between two margins of inLeft pixels: in a frame 400 wide with margins of
            // 40, a share of 0.05 is read at 40 + 0.05 * 320 = 56.
            return ColorAt(inWindow, {inLeft + static_cast<float>(inShare) * (size.x - 2 * inLeft), size.y / 2});
        });
    }

    /// Where the pointer takes a handle to that share of the clip.
    PointF HandlePlace(float inShare) const
    {
        const RectF reach = Timeline().GetTrackRect();
        // The in handle's height serves for both handles, as a drag to this place is used for
        // either.
        return {reach.left + reach.width * inShare, Timeline().GetInHandleRect().Center().y};
    }

    void DragHandle(const RectF& inHandle, float inShare)
    {
        mDriver.Drag(Timeline(), inHandle.Center(), HandlePlace(inShare));
    }

    /// The model's, to the nearest tenth of a second. Fails the test unless the timeline shows it.
    std::pair<double, double> WorkArea() const
    {
        TimeSpan area;
        Model().GetWorkArea(Model().GetCurrentSourceIndex(), area.start, area.end);
        // The timeline must match the model exactly; the rounding below is for the caller's
        // comparison alone. It hides a frame: 3.04 s, frame 76 at 25 frames a second, comes back
        // as 3.0.
        EXPECT_TRUE(Timeline().GetWorkArea() == area);
        return {std::round(area.start.GetSeconds() * 10) / 10, std::round(area.end.GetSeconds() * 10) / 10};
    }

    ZUP::Time mAnnounced = ZUP::kTime_Invalid;
};

TEST_F(PreviewTime, KeysTheTimelineAndCuePointsShowTheExactFrameOfARealClip)
{
    const auto clip = host::FileClip::Open(MakeNumberedClip("numbers.mp4", 200));
    Start(u"H.264", clip);
    RunListening([&] {
        mDriver.Click(Source());
        // The keys build on each other. Left at frame 0 and Right at frame 200 have nowhere to go,
        // so the position stays.
        const std::pair<ui::KeyCode, int> steps[] = {{ui::kKey_Left, 0},   {ui::kKey_Right, 1},   {ui::kKey_Right, 2},
                                                     {ui::kKey_End, 200},  {ui::kKey_Right, 200}, {ui::kKey_Left, 199},
                                                     {ui::kKey_Left, 198}, {ui::kKey_Home, 0}};
        for (const auto& [key, frame] : steps) {
            mDriver.PressKey(key);
            EXPECT_EQ(Position(), frame);
            // Position 200 is the clip's end, one past its last picture, so the screen still shows
            // number 199.
            EXPECT_EQ(NumberOnScreen(Source()), std::min(frame, 199));
        }

        // The button stays down here: the picture already follows, while the last announcement is
        // still the zero from the Home key. Position() would fail at this point, so it is first
        // asked after the release.
        mDriver.Press(Timeline(), Timeline().GetTrackRect().Center());
        EXPECT_NEAR(NumberOnScreen(Source()), 100, 1);
        EXPECT_EQ(mAnnounced, ZUP::kTime_Zero) << "only the end of a drag is announced";
        mDriver.Release();
        const std::int64_t middle = Position();
        // Up leaves the timeline where it is, so the two keys together move it by one frame.
        mDriver.PressKey(ui::kKey_Up);
        mDriver.PressKey(ui::kKey_Right);
        EXPECT_EQ(Position(), middle + 1);

        // At 25 frames a second 3.01 s is 75.25 frames. The position is frame 75, yet the
        // announcement keeps the exact time and is not moved to 3.00 s.
        Model().Broadcast(VNT::CuePointTimeChanged(Seconds(3.01)));
        EXPECT_EQ(Position(), 75);
        EXPECT_EQ(mAnnounced, Seconds(3.01));
        mDriver.ClickTab(Pane(), u"Output");
        EXPECT_EQ(NumberOnScreen(Output(), 40), 75);

        // Counted after the output picture was first read, so that decoding done for that picture
        // does not matter. A new preset and changed settings must then reuse the decoded frame.
        const std::int64_t decoded = clip->GetDecodeCount();
        PickPreset(u"Handset 360p");
        Model().Broadcast(VNT::PreviewSettingsUpdated());
        Model().Broadcast(VNT::SettingsChanged());
        EXPECT_EQ(NumberOnScreen(Output(), 20), 75);
        EXPECT_EQ(clip->GetDecodeCount(), decoded);
    });
}

TEST_F(PreviewTime, TypedTimeCodesAreAbsoluteOrRelativeAndStayInTheClip)
{
    Start();
    RunListening([&] {
        // Each entry starts from the result of the one before: 60 + 25 = 85, then 85 - 5 = 80.
        // Text that is no time code changes nothing, and results outside the clip end at 0 or at
        // 250, the end of ten seconds.
        const std::pair<UTF16String, int> entries[] = {{u"00:00:02:10", 60}, {u"  +1:00", 85}, {u"-5", 80},
                                                       {u"soon", 80},        {u"-10:00", 0},   {u"99:00:00:00", 250}};
        for (const auto& [text, frame] : entries) {
            mDriver.EnterText(Timecode(), text);
            EXPECT_EQ(Position(), frame);
        }
        EXPECT_EQ(Timecode().GetText(), u"00:00:10:00");

        // While the field is being edited, keys and wheel change its text but not the position.
        // Enter then applies the sum: Up cannot pass 250, Down takes one frame and the wheel
        // three, which leaves 246.
        mDriver.Click(Timecode());
        for (const ui::KeyCode key : {ui::kKey_Up, ui::kKey_Down, ui::kKey_Home})
            mDriver.PressKey(key);
        mDriver.Wheel(Timecode(), -3);
        EXPECT_EQ(Position(), 250) << "still editing";
        mDriver.PressKey(ui::kKey_Enter);
        EXPECT_EQ(Position(), 246);

        // Escape throws the typed 7 away, so the drag starts from 246. Twenty pixels to the left
        // take off ten frames.
        mDriver.Click(Timecode());
        mDriver.Type(u"7");
        mDriver.PressKey(ui::kKey_Escape);
        mDriver.Drag(Timecode(), {50, 8}, {30, 8});
        EXPECT_EQ(Position(), 236);
    });
}

TEST_F(PreviewTime, TheHostsStartPositionIsBroughtIntoRange)
{
    const struct {
        int source;
        std::int64_t frame;
        UTF16String shownSource;
        // Neighbouring cases expect different frames, so an announcement left over from the case
        // before cannot satisfy Position().
        int shownFrame;
    } cases[] = {{1, 30, u"Short", 30},
                 {1, INT64_MAX, u"Short", 50},
                 {2, 30, u"Test Pattern", 30},
                 {-1, INT64_MIN, u"Test Pattern", 0}};
    for (const auto& c : cases) {
        Start();
        AddSource(ZUP::Make<CountingClip>(u"Short", 160, 90, 2));
        // Set before the dialog opens. Source 0 is the default clip and source 1 the short one of
        // 50 frames; an index outside these falls back to source 0 but keeps a frame that fits.
        Model().SetStillSequenceStart(c.source, c.frame);
        RunListening([&] {
            EXPECT_EQ(ByToolTip(u"Select Asset").UI_GetDisplayText(), c.shownSource);
            EXPECT_EQ(Position(), c.shownFrame);
        });
    }
}

TEST_F(PreviewTime, ButtonsAndHandlesSetTheWorkAreaAndTheEstimateFollows)
{
    Start(u"H.264");
    RunListening([&] {
        // Takes the first text that ends in "B", as a file size does. If none is shown both
        // readings are empty, and the check that they differ fails.
        const auto estimate = [&] {
            for (UI_Node* node : UIDriver::FindAll(Window())) {
                if (node->UI_GetDisplayText().ends_with(u"B"))
                    return node->UI_GetDisplayText();
            }
            return UTF16String();
        };

        // Frame 200 becomes the out point. The In button at the same frame would leave an empty
        // work area, so the in point stays at 0.
        mDriver.EnterText(Timecode(), u"8:00");
        mDriver.Click(ByID("WorkAreaOutPoint"));
        mDriver.Click(ByID("WorkAreaInPoint"));
        EXPECT_EQ(WorkArea(), std::pair(0.0, 8.0)) << "an in point at the out point is dropped";

        const UTF16String longer = estimate();
        DragHandle(Timeline().GetInHandleRect(), 0.3f);
        EXPECT_EQ(WorkArea(), std::pair(3.0, 8.0));
        EXPECT_NE(estimate(), longer);
        // Dragging a handle shows its frame for the time of the drag only; afterwards the preview
        // is back where it was.
        EXPECT_EQ(Position(), 200);

        // The model would refuse an empty work area: a handle stops a frame short of the other.
        DragHandle(Timeline().GetOutHandleRect(), 0.1f);
        EXPECT_EQ(WorkArea(), std::pair(3.0, 3.0));
        // The rounded pair above reads 3.0 twice. The exact end shows the one frame left: in at
        // frame 75, out at frame 76, which is 3.04 s.
        EXPECT_EQ(Timeline().GetWorkArea().end, ZUP::Time(76, ZUP::kFrameRate_VideoPAL));
        DragHandle(Timeline().GetOutHandleRect(), 0.8f);
        EXPECT_EQ(WorkArea(), std::pair(3.0, 8.0));

        mDriver.Press(Timeline(), Timeline().GetOutHandleRect().Center());
        mDriver.MoveTo(Timeline(), HandlePlace(0.6f));
        EXPECT_NEAR(Timecode().GetValue(), 150, 1) << "the preview follows the handle";
        // Escape comes while the button is still down, so it cancels the drag and the release that
        // follows must not apply it.
        mDriver.PressKey(ui::kKey_Escape);
        mDriver.Release();
        EXPECT_EQ(WorkArea(), std::pair(3.0, 8.0));
        EXPECT_EQ(Position(), 200);

        mDriver.Press(Timeline(), Timeline().GetInHandleRect().Center());
        mDriver.MoveTo(Timeline(), HandlePlace(1));
        EXPECT_NEAR(Timecode().GetValue(), 200, 1) << "a handle stops at the other";
        mDriver.Release();

        // Places between two frames: a handle ends on a frame, as a Set button does.
        DragHandle(Timeline().GetInHandleRect(), 0.2345f);
        DragHandle(Timeline().GetOutHandleRect(), 0.7123f);
        // 0.2345 of 250 frames is 58.6. Frame 58 starts at 2.32 s and rounds to 2.3, whereas frame
        // 59 at 2.36 s would give 2.4.
        EXPECT_EQ(WorkArea(), std::pair(2.3, 7.1));
        const TimeSpan area = Timeline().GetWorkArea();
        for (const ZUP::Time& time : {area.start, area.end}) {
            const ZUP::FrameRate& rate = ZUP::kFrameRate_VideoPAL;
            // A time on a frame's start survives the way to a frame number and back without losing
            // a tick; a time between two frames would not.
            EXPECT_EQ(time.GetTicks(), ZUP::Time(time.ToFrame64(rate), rate).GetTicks()) << time.GetSeconds();
        }
    });
}

TEST_F(PreviewTime, AHandleDraggedToAnEndOfTheTrackTakesTheClipsOwnEnd)
{
    // 299.7 frames, as a sequence may be: its end is not the start of a frame.
    Start(u"H.264");
    AddSource(ZUP::Make<host::PatternClip>(
        host::ClipInfo{u"Sequence", 320, 240, {1, 1}, ZUP::kFrameRate_VideoNTSC, Seconds(10)}));
    // No position is checked here, so no listener is needed.
    Run([&] {
        Pick(u"Select Asset", u"Sequence");
        // To the first and the last pixel of the track, to where the handles rest, and past them.
        const RectF bar = Timeline().GetTrackRect();
        const float y = Timeline().GetInHandleRect().Center().y;
        for (const auto& [inEnd, outEnd] :
             {std::pair{bar.left, bar.Right() - 1}, std::pair{bar.left - 5, bar.Right() + 5},
              std::pair{bar.left - 100, bar.Right() + 100}}) {
            // Both handles are first pulled inwards. Otherwise the second and third pass would
            // start with the handles at the ends and prove nothing.
            DragHandle(Timeline().GetOutHandleRect(), 0.5f);
            DragHandle(Timeline().GetInHandleRect(), 0.25f);
            mDriver.Drag(Timeline(), Timeline().GetOutHandleRect().Center(), {outEnd, y});
            mDriver.Drag(Timeline(), Timeline().GetInHandleRect().Center(), {inEnd, y});
            ZUP::Time in;
            ZUP::Time out;
            // Read from the model without rounding: an out point on frame 299 would be at 9.977 s,
            // which WorkArea() would report as 10.0.
            Model().GetWorkArea(Model().GetCurrentSourceIndex(), in, out);
            EXPECT_EQ(in, ZUP::kTime_Zero) << inEnd;
            EXPECT_EQ(out, Seconds(10)) << outEnd << ": " << out.GetSeconds();
        }
    });
}

TEST(TimecodeText, TheLongestOfAFormatGrowsWithItsRate)
{
    using namespace ZUP;
    // The texts name the last whole frame of a day, counted from 0. At 25 frames a second that is
    // 2159999; at 24, with 16 frames to the foot, 2073599 gives 129599+15. At the NTSC rate it is
    // 2589409, which reads 23:58:33:19 without dropped numbers and 24;00;00;01 with them. Without
    // a rate the text is all zeros.
    const struct {
        TimeDisplayCode code;
        FrameRate rate;
        UTF16String text;
    } cases[] = {
        {kTimeDisplay_2997NonDrop, kFrameRate_VideoNTSC, u"23:58:33:19"},
        {kTimeDisplay_2997Drop, kFrameRate_VideoNTSC, u"24;00;00;01"},
        {kTimeDisplay_25, kFrameRate_VideoPAL, u"23:59:59:24"},
        {kTimeDisplay_Samples, FrameRate(192000), u"23:59:59:191999"},
        {kTimeDisplay_Samples, FrameRate(48000), u"23:59:59:47999"},
        {kTimeDisplay_Milliseconds, FrameRate(1000), u"23:59:59.999"},
        {kTimeDisplay_Frames, kFrameRate_VideoPAL, u"2159999"},
        {kTimeDisplay_Feet35mm, kFrameRate_Film24, u"129599+15"},
        {kTimeDisplay_Samples, {}, u"00:00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VNTUI::GetLongestTimecodeText(c.code, c.rate), c.text) << c.code << " at " << c.rate.GetValue();
}

TEST_F(PreviewTime, AtItsNarrowestThePaneShowsEachSourcesTimeCodeAndNameInFull)
{
    Start(u"H.264");
    // 959999 samples are 4 whole seconds, or 768000 samples, and 191999 more, so the last field is
    // at its widest.
    const ZUP::FrameRate samples(192000);
    AddSource(ZUP::Make<host::PatternClip>(host::ClipInfo{u"Sound", 0, 0, {}, samples, ZUP::Time(959999, samples)}));
    Run([&] {
        auto& splitter = The<VNTUI::VNTSplitterView>();
        // The bar is dragged to the window's left edge, further than the pane can follow, so the
        // pane stops at its minimum width. The checks below mean nothing at another width, hence
        // the ASSERT.
        mDriver.Drag(splitter, {splitter.GetBarRect().Center().x, 30}, {0, 30});
        ASSERT_EQ(Pane().UI_GetLocalRectF().width, Pane().GetMinimumWidth());

        const std::pair<UTF16String, UTF16String> ends[] = {{u"Sound", u"00:00:04:191999"},
                                                            {u"Test Pattern", u"00:00:10:00"}};
        for (const auto& [source, end] : ends) {
            Pick(u"Select Asset", source);
            // A time far past the end puts the field on the source's last time code.
            mDriver.EnterText(Timecode(), u"99:00:00:00");
            EXPECT_EQ(Timecode().GetText(), end);
            EXPECT_GE(Timecode().UI_GetLocalRectF().width, std::ceil(Timecode().GetFont()->GetTextWidth(end)));

            // Left to right, none over another, and the source pop-up as wide as the minimum width allows for.
            std::vector<RectF> row;
            for (UI_Node* node :
                 {static_cast<UI_Node*>(&Timecode()), &ByID("WorkAreaInPoint"), &ByID("WorkAreaOutPoint"),
                  &ByToolTip(u"View Zoom Level"), &ByToolTip(u"Select Asset")})
                row.push_back(node->UI_GetLocalRectF());
            // The list above is in the expected order on screen, so each element must end before
            // the next one begins.
            for (std::size_t i = 1; i < row.size(); ++i)
                EXPECT_LE(row[i - 1].Right(), row[i].left) << testing::PrintToString(source) << ", " << i;
            EXPECT_GE(row.back().width, 100) << testing::PrintToString(source);
            EXPECT_LE(row.back().Right(), Pane().UI_GetLocalRectF().width) << testing::PrintToString(source);
        }
    });
}

TEST_F(PreviewTime, TheOutButtonReachesTheEndOfAClipThatEndsJustBeforeAFrame)
{
    // A time a few ticks short of a frame counts as that frame, so the last frame starts after the clip's end.
    const ZUP::Time end = ZUP::Time(250, ZUP::kFrameRate_VideoPAL) - ZUP::Time::FromTicks(3);
    Start(u"H.264", ZUP::Make<host::PatternClip>(host::ClipInfo{u"Clip", 64, 48, {}, ZUP::kFrameRate_VideoPAL, end}));
    RunListening([&] {
        mDriver.EnterText(Timecode(), u"5:00");
        mDriver.Click(ByID("WorkAreaOutPoint"));
        EXPECT_EQ(WorkArea(), std::pair(0.0, 5.0));

        // Leads to frame 250, which starts three ticks after the clip's end. The out point must be
        // the clip's end and not that later start.
        mDriver.EnterText(Timecode(), u"99:00:00:00");
        EXPECT_EQ(Position(), 250);
        mDriver.Click(ByID("WorkAreaOutPoint"));
        EXPECT_EQ(WorkArea(), std::pair(0.0, 10.0));
        // Three ticks vanish in the rounding above, so the end is compared exactly.
        EXPECT_EQ(Timeline().GetWorkArea().end, end);
    });
}

TEST_F(PreviewTime, SetOutOnTheLastFrameTakesTheClipsEndHoweverTheFrameWasReached)
{
    const ZUP::FrameRate& rate = ZUP::kFrameRate_VideoNTSC;
    const auto thumbToTheEnd = [&] {
        const RectF thumb = Timeline().GetThumbRect();
        mDriver.Drag(Timeline(), thumb.Center(), {Timeline().UI_GetBoundsF().Right() + 50, thumb.Center().y});
    };
    const auto endKey = [&] {
        // The click gives the timeline the keyboard, which another control may have after the
        // route before.
        mDriver.Click(Timeline());
        mDriver.PressKey(ui::kKey_End);
    };
    const struct {
        const char* route;
        std::function<void()> toFrame;
        // With 0 the Out button must take the clip's own end; with more, the start of the frame
        // shown.
        int framesBeforeTheLast;
    } routes[] = {
        {"End", endKey, 0},
        {"thumb", thumbToTheEnd, 0},
        {"typed", [&] { mDriver.EnterText(Timecode(), u"1000"); }, 0},
        {"End, Left",
         [&] {
             endKey();
             mDriver.PressKey(ui::kKey_Left);
         },
         1},
    };
    // A clip of 299.7 frames, as a sequence may be, ends inside its last frame; one of whole frames at the start of
    // its last.
    for (const ZUP::Time& end : {Seconds(10), ZUP::Time(300, rate)}) {
        Start(u"H.264", ZUP::Make<host::PatternClip>(host::ClipInfo{u"Clip", 320, 240, {1, 1}, rate, end}));
        RunListening([&] {
            // Ten seconds give 299, a frame that starts at 9.977 s and would run to 10.010 s. The
            // clip of whole frames gives 300.
            const std::int64_t lastFrame = end.ToFrame64(rate);
            for (const auto& r : routes) {
                // Moves the out point away from the end, so that a result left by the route before
                // cannot pass for this one.
                DragHandle(Timeline().GetOutHandleRect(), 0.5f);
                r.toFrame();
                const std::int64_t frame = lastFrame - r.framesBeforeTheLast;
                ASSERT_EQ(Position(), frame) << r.route;
                mDriver.Click(ByID("WorkAreaOutPoint"));

                ZUP::Time in;
                ZUP::Time out;
                Model().GetWorkArea(Model().GetCurrentSourceIndex(), in, out);
                // One frame back from 299 the out point is the start of frame 298, at 9.943 s.
                const ZUP::Time expected = r.framesBeforeTheLast == 0 ? end : ZUP::Time(frame, rate);
                EXPECT_EQ(out, expected) << r.route << ", clip of " << end.GetSeconds() << " s";
                EXPECT_EQ(Timeline().GetWorkArea().end, out) << r.route;
            }
        });
    }

    // Without a rate there are no frames, and the time code stays at the start: Set Out is dropped.
    Start(u"H.264", ZUP::Make<host::PatternClip>(host::ClipInfo{u"No Rate", 64, 48, {0, 0}, {}, Seconds(1)}));
    RunListening([&] {
        // The handle still works by time, half of one second. The Out button would then set 0, an
        // empty work area, so 0.5 stays.
        DragHandle(Timeline().GetOutHandleRect(), 0.5f);
        mDriver.Click(ByID("WorkAreaOutPoint"));
        EXPECT_EQ(WorkArea(), std::pair(0.0, 0.5));
    });
}

TEST_F(PreviewTime, TheInPointOfASingleStillIsTheFrameShown)
{
    Start(u"PNG Image");
    RunListening([&] {
        // For a single still the typed position moves the in point along, and below a dragged in
        // handle leaves the preview on its frame instead of returning it.
        mDriver.EnterText(Timecode(), u"2:00");
        EXPECT_EQ(WorkArea(), std::pair(2.0, 10.0));
        DragHandle(Timeline().GetInHandleRect(), 0.6f);
        EXPECT_NEAR(Position(), 150, 1);
        // The pair is rounded to tenths, so a drag that lands a little early may read 5.9. The
        // 0.11 allows that and the error of floating point.
        EXPECT_NEAR(WorkArea().first, 6, 0.11);
    });
}

TEST_F(PreviewTime, WithoutItsElementsTheWorkAreaCannotBeChanged)
{
    Start();
    // Hidden before the window opens, so its views are made without these elements.
    Model().SetDialogElementsVisible(VNT::kElementWorkArea | VNT::kElementSourcePopup, false);
    RunListening([&] {
        EXPECT_EQ(Window().GetNodeForID("WorkAreaInPoint"), nullptr);
        // With no handle to take hold of, the same drag moves the preview position to the middle
        // of the clip.
        DragHandle(Timeline().GetOutHandleRect(), 0.5f);
        EXPECT_EQ(WorkArea(), std::pair(0.0, 10.0));
        EXPECT_NEAR(Position(), 125, 1);
    });
}

TEST_F(PreviewTime, SourcesWithoutVideoRateOrDurationDoNoHarm)
{
    Start(u"H.264", ZUP::Make<CountingClip>(u"Sound", 0, 0));
    AddSource(ZUP::Make<CountingClip>(u"Instant", 64, 48, 0));
    AddSource(ZUP::Make<host::PatternClip>(host::ClipInfo{u"No Rate", 64, 48, {0, 0}, {}, Seconds(1)}));
    RunListening([&] {
        EXPECT_TRUE(Shows(u"No Preview Available"));
        for (const char16_t* name : {u"Sound", u"Instant", u"No Rate"}) {
            Pick(u"Select Asset", name);
            // Neither a drag nor a key may move the position in a clip that lacks a picture, a
            // duration or a rate.
            mDriver.Drag(Timeline(), Timeline().GetOutHandleRect().Center(), {100, 5});
            mDriver.PressKey(ui::kKey_Right);
            EXPECT_EQ(Position(), 0);
        }
        mDriver.EnterText(Timecode(), u"+12");
        EXPECT_EQ(Position(), 0);
        // The source picked last has a picture of 64 x 48, so the message shown for the sound is
        // gone.
        EXPECT_FALSE(Shows(u"No Preview Available"));
        EXPECT_EQ(Model().GetUIPreferences().GetSource(), u"No Rate");

        // From here the host makes no exporter, so the change of source fails and the pop-up must
        // keep the earlier one.
        mHost->createsExporters = false;
        Pick(u"Select Asset", u"Sound");
        EXPECT_EQ(ByToolTip(u"Select Asset").UI_GetDisplayText(), u"No Rate");
    });
}

} // namespace
} // namespace test
