// What it costs to build and paint a pane of slider rows, against the same rows made of bare Qt widgets.
#include "ParamsView.h"
#include "Ratio.h"
#include "TestFormats.h"
#include "Transcoder.h"

#include <Kilnhouse/FormatDescription.h>
#include <zkoui/OS_Window.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 432;
constexpr int kHeight = 400;
// A pitch of 27 with rows 17 high leaves a gap of 10 between them. Only BareRows places its rows
// by these two.
constexpr int kRowPitch = 27;
constexpr int kRowHeight = 17;

boost::shared_ptr<VNT::Transcoder> MakeModel(std::int64_t inRowCount)
{
    Kilnhouse::MediumDescription video;
    for (std::int64_t row = 0; row < inRowCount; ++row) {
        // The row number keeps the identifiers apart, as the name serves for both: the third row
        // is "Parameter 2".
        const zkocore::UTF16String name = u"Parameter " + zkocore::utility::NumberToString(row);
        video.params.push_back({.type = STQ::ParamType::Integer,
                                .identifier = name,
                                .name = name,
                                .defaultValue = 50,
                                .minimum = 0,
                                .maximum = 100,
                                .flags = Kilnhouse::kParamSlider});
    }
    // The format is installed before the model is created, so that it is there when the model is
    // set up.
    Kilnhouse::InstallFormats({{.name = u"Sliders",
                                .classCode = ZUP::FourCC("TEST"),
                                .fileType = ZUP::FourCC("SLID"),
                                .extensions = {{u"test"}},
                                .video = video}});

    auto model = VNT::Transcoder::Create(VNT::kModeDefault, std::make_unique<test::SandboxPresetFolders>(), nullptr,
                                         std::make_unique<VNT::OptiboardCallbacks>());
    const host::ClipRef clip = test::MakeTinyClip();
    model->AddSource(clip, clip, clip->GetTimeDisplayCode());
    return model;
}

/// Times inFill and the painting that follows it in a window on screen, but not inEmpty.
template <class Fill, class Empty>
void Measure(benchmark::State& ioState, Fill inFill, Empty inEmpty)
{
    // Declared before the window, and so destroyed after it.
    const zkoui::Application application;
    const auto window =
        zkocore::utility::MakeCounted<zkoui::ui::OS_Window>(nullptr, u"", zkoui::PointF(kWidth, kHeight));
    window->ShowWindow(true);
    // Deals with the events of showing the window now, so that they do not count in the first
    // round.
    application.ProcessEvents();

    for ([[maybe_unused]] auto round : ioState) {
        inFill(*window->GetContentView());
        // Qt paints when it handles the paint events, so without this call only the building would
        // be timed.
        application.ProcessEvents();

        ioState.PauseTiming();
        inEmpty(*window->GetContentView());
        // Still off the clock: whatever the emptying has left to do is done here and does not run
        // into the next round.
        application.ProcessEvents();
        ioState.ResumeTiming();
    }
}

void Pane(benchmark::State& ioState)
{
    // Made once, outside the timing, so that a round pays for the pane and not for the parameters
    // behind it.
    const auto model = MakeModel(ioState.range(0));
    const auto fill = [&](zkoui::ui::UI_SubView& ioView) {
        const auto pane = zkocore::utility::MakeCounted<VNTUI::ParamsView>(model, Kilnhouse::kVideoTabGroup);
        pane->Initialize();
        pane->UI_SetLocalRectF(ioView.UI_GetBoundsF());
        ioView.ChildPushBack(pane);
        if (std::ssize(pane->GetItems()) != ioState.range(0))
            ioState.SkipWithError("rows are missing");
    };
    // Without the removal each round would add its pane to those of the rounds before.
    Measure(ioState, fill, [](zkoui::ui::UI_SubView& ioView) { ioView.DeleteChildren(); });
}

/// As after a change of preset: the rows of a pane on screen are replaced.
void Refresh(benchmark::State& ioState)
{
    const auto pane =
        zkocore::utility::MakeCounted<VNTUI::ParamsView>(MakeModel(ioState.range(0)), Kilnhouse::kVideoTabGroup);
    pane->Initialize();
    pane->UI_SetLocalRectF({0, 0, kWidth, kHeight});
    const auto fill = [&](zkoui::ui::UI_SubView& ioView) {
        // Only the first round attaches the pane. The emptying step leaves it in place, so later
        // rounds time the replacement of the rows alone.
        if (ioView.ChildSize() == 0)
            ioView.ChildPushBack(pane);
        pane->Refresh();
    };
    Measure(ioState, fill, [](zkoui::ui::UI_SubView&) {});
}

void BareRows(benchmark::State& ioState)
{
    // Declared outside both lambdas, since one fills it and the other resets it.
    std::unique_ptr<QScrollArea> area;
    const auto fill = [&](zkoui::ui::UI_SubView& ioView) {
        auto* content = new QWidget;
        int top = 0;
        for (int row = 0; row < ioState.range(0); ++row, top += kRowPitch) {
            (new QLabel(QString("Parameter %1: ").arg(row), content))->setGeometry(15, top, 100, kRowHeight);
            auto* slider = new QSlider(Qt::Horizontal, content);
            // The same range and value as the parameters in MakeModel, so that both sides show
            // like sliders.
            slider->setRange(0, 100);
            slider->setValue(50);
            slider->setGeometry(122, top, 230, kRowHeight);
            (new QLineEdit("50", content))->setGeometry(353, top, 50, kRowHeight);
        }
        // After the loop, top is the height of all rows: 100 rows of 27 give 2,700.
        content->resize(kWidth - 20, top);
        area = std::make_unique<QScrollArea>(ioView.UI_GetPlatformView());
        // The area takes ownership of the content, which owns the labels, sliders and edits, so
        // deleting the area deletes every row.
        area->setWidget(content);
        area->resize(kWidth, kHeight);
        area->show();
    };
    // Reset in each round while the parent view still exists. If the view went first, Qt would
    // delete the area as its child and the pointer would then delete it again.
    Measure(ioState, fill, [&](zkoui::ui::UI_SubView&) { area.reset(); });
}

BENCHMARK(Pane)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// Only 100 rows, the one size at which a pane is compared with it.
BENCHMARK(BareRows)->Arg(100)->Unit(benchmark::kMillisecond);

const bench::Ratio kAgainstQt("a pane of 100 slider rows / 100 bare Qt rows", "Pane/100", "BareRows/100", 3);
const bench::Ratio kScaling("a pane of 1,000 rows / of 100", "Pane/1000", "Pane/100", 15);

} // namespace
