/*
 * Sets the time to step through frames or drag a crop corner in the dialog against a floor, the
 * bare work of showing one frame. Preview hands a scenario to Session::Measure as a pointer to a
 * member function, and Measure starts a new dialog over the clip and runs the scenario inside it.
 * Each scenario first brings the dialog into the state it needs and then times only its loop.
 * Floor takes its view size and transform from that same dialog, so both sides draw at one scale.
 */
#include "DialogFixture.h"
#include "FileClip.h"
#include "Ratio.h"
#include "TestClips.h"
#include "VNTSourcePreviewWindow.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace zkoui;

constexpr int kFrames = 250;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kBytesPerPixel = 4;

ZUP::InterfaceRef<host::FileClip> OpenClip()
{
    // The clip is made once for all sessions, while each session opens the file for itself.
    static const std::string sPath = test::MakeClip(
        "hd.mp4", "-f lavfi -i testsrc2=s=1920x1080:r=25 -preset veryfast -frames:v " + std::to_string(kFrames));
    return host::FileClip::Open(sPath);
}

/// The dialog at its default size over the clip, with a 720p output. Each action of the driver ends with the window
/// painted.
class Session : public test::DialogFixture {
public:
    static void Measure(benchmark::State& ioState, void (Session::*inScenario)(benchmark::State&))
    {
        Session session;
        session.Start(u"H.264", session.mClip);
        session.Run([&] {
            session.mDriver.StopWaitingForTimers();
            (session.*inScenario)(ioState);
        });
    }

    /// The least that showing the next frame takes: decode it, convert it, copy it and draw it scaled.
    void Floor(benchmark::State& ioState)
    {
        const drawing::SupplierInterface* supplier = Window().UI_GetDrawSupplier();
        const RectF area = Source().UI_GetBoundsF();
        // As large as the source view in the dialog, with fractions of a pixel cut off.
        const drawing::SurfacePtr surface =
            supplier->NewSurface(static_cast<int>(area.width), static_cast<int>(area.height));
        // 1920 x 1080 x 4 gives 8,294,400 bytes, allocated once so that the loop pays only for the
        // copying.
        std::vector<std::uint8_t> copy(std::size_t{kWidth} * kHeight * kBytesPerPixel);
        zkocore::geom::MatrixF frameToView;
        Source().GetFrameToView()->ToMatrix(frameToView);

        std::int64_t number = 0;
        for ([[maybe_unused]] auto iteration : ioState) {
            const Kilnhouse::FrameRef frame = mClip->GetFrame({++number % kFrames, mClip->GetFrameRate()});
            // Reads the whole buffer size in one go, so the frame must hold 1920 x 1080 pixels of
            // 4 bytes with no padding between the rows.
            std::memcpy(copy.data(), frame->GetData(), copy.size());
            drawing::DrawContext context(supplier, surface);
            context.Transform(frameToView);
            context.DrawImage(drawing::BufferImageP(supplier, kWidth, kHeight, kWidth * kBytesPerPixel,
                                                    drawing::kPixelFormat_BGRA32, copy.data()),
                              {0, 0});
        }
    }

    void StepOnSourceTab(benchmark::State& ioState)
    {
        // The keys in the loop are meant for the preview, so it is clicked first.
        mDriver.Click(test::UIDriver::Find<VNTUI::VNTPreviewWindow>(Window()));
        std::int64_t number = 0;
        for ([[maybe_unused]] auto iteration : ioState)
            mDriver.PressKey(++number % kFrames == 0 ? ui::kKey_Home : ui::kKey_Right);
    }

    void StepOnOutputTab(benchmark::State& ioState)
    {
        mDriver.ClickTab(Window(), u"Output");
        StepOnSourceTab(ioState);
    }

    void CropDragStep(benchmark::State& ioState)
    {
        mDriver.Click(test::UIDriver::FindByToolTip(Window(), u"Crop"));
        VNTUI::VNTSourcePreviewWindow& source = Source();
        // The top left corner of the frame in the coordinates of the view, where the drag starts.
        const PointF corner = source.GetFrameToView()->TransformPoint({0, 0});
        mDriver.Press(source, corner);
        int step = 0;
        for ([[maybe_unused]] auto iteration : ioState) {
            // Runs from 1 to 49 and then through 0 again, so every move lands somewhere new and
            // stays within 49 of the corner on each axis.
            const auto distance = static_cast<float>(++step % 50);
            mDriver.MoveTo(source, corner + PointF(distance, distance));
        }
        // The button stays down through the whole loop, so the press and the release are not
        // timed.
        mDriver.Release();
    }

private:
    void TestBody() override {}
    VNTUI::VNTSourcePreviewWindow& Source() const
    {
        return test::UIDriver::Find<VNTUI::VNTSourcePreviewWindow>(Window());
    }

    // Floor decodes from this same clip that the dialog was started with.
    host::ClipRef mClip = OpenClip();
};

void Preview(benchmark::State& ioState, void (Session::*inScenario)(benchmark::State&))
{
    Session::Measure(ioState, inScenario);
}

BENCHMARK_CAPTURE(Preview, Floor, &Session::Floor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, SourceStep, &Session::StepOnSourceTab)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, OutputStep, &Session::StepOnOutputTab)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, CropDragStep, &Session::CropDragStep)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Ratio kSourceStep("a step on the Source tab / the floor", "Preview/SourceStep", "Preview/Floor", 3);
const bench::Ratio kOutputStep("a step on the Output tab / the floor", "Preview/OutputStep", "Preview/Floor", 3);
// The drag stays on one frame, while the floor decodes a new one each time, so a step may cost no
// more than the floor.
const bench::Ratio kCropDrag("a crop drag step / the floor", "Preview/CropDragStep", "Preview/Floor", 1);

} // namespace
