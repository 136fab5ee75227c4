/*
 * Times how a model selects a format while its user preset folder holds 100 or 1,000 presets. The
 * model gets a FilledFolder, which writes the presets and tells it where they are, and then
 * selects the same format again and again. The final count keeps a short list from passing as a
 * fast one.
 */
#include "Ratio.h"
#include "Sandbox.h"
#include "TestFormats.h"
#include "Transcoder.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <zkocore/File.h>

#include <benchmark/benchmark.h>

namespace {

/// A folder with that many user presets, written when it is first asked for.
class FilledFolder : public test::SandboxPresetFolders {
public:
    // The count is part of the name, so the two sizes have separate folders.
    explicit FilledFolder(std::int64_t inCount) : mFolder(test::SandboxPath("presets-" + std::to_string(inCount)))
    {
        // A folder that exists is taken as filled, so later runs do not write it again. One that
        // cannot be created stays without presets, and the count after the loop then reports the
        // error.
        if (zkocore::file::IsFolder(mFolder) || !zkocore::file::CreateFolders(mFolder))
            return;
        for (std::int32_t i = 0; i < inCount; ++i) {
            const zkocore::UTF16String name = u"Preset " + zkocore::utility::NumberToString(i);
            Kilnhouse::FileBasedPresetHandler::WritePresetToFile(test::MakePreset(name, 100 + i),
                                                                 mFolder + u'/' + name + u".epr");
        }
    }

    zkocore::UTF16String GetUserPresetFolder(const KXR::ModuleRef&) override { return mFolder; }

private:
    zkocore::UTF16String mFolder;
};

void SelectFormat(benchmark::State& ioState)
{
    test::InstallTestFormats();
    const KXR::ModuleRef movie = test::FindModule(u"Movie");
    const auto model = VNT::Transcoder::Create(VNT::kModeDefault, std::make_unique<FilledFolder>(ioState.range(0)),
                                               movie, std::make_unique<VNT::OptiboardCallbacks>());
    model->AddSource(nullptr, test::MakeTinyClip(), ZUP::kTimeDisplay_25);

    for ([[maybe_unused]] auto iteration : ioState)
        model->SetFormat(movie);
    if (std::ssize(model->GetUserPresets()) != ioState.range(0))
        ioState.SkipWithError("not all presets were listed");
}

BENCHMARK(SelectFormat)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Ten times the presets may take 12 times as long, a fifth more than growth in step with their
// number.
const bench::Ratio kScaling("select a format, 1,000 user presets / 100", "SelectFormat/1000", "SelectFormat/100", 12);

} // namespace
