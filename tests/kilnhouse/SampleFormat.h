#pragma once

#include "PatternClip.h"
#include "Sandbox.h"

#include <Kilnhouse/ExporterHost.h>
#include <Kilnhouse/FormatDescription.h>
#include <Kilnhouse/ParamWriter.h>

#include <gmock/gmock.h>

namespace test {

inline constexpr std::uint32_t kClassCode = ZUP::FourCC("TST ");
inline constexpr std::uint32_t kSampleType = ZUP::FourCC("SMPL");
inline constexpr std::uint32_t kSoundType = ZUP::FourCC("SND ");

/// A multiplexer of up to three targets with a parameter of every kind, a filter and a task.
Kilnhouse::FormatDescription DescribeSampleFormat();

/// The sample format and a bare audio format are installed; mExporter is of the first, for a 64 x 48 clip of ten
/// seconds whose pixels are 3:2.
class SampleFormatTest : public testing::Test {
protected:
    struct Answer {
        bool dependents = false;
        bool refreshAll = false;

        bool operator==(const Answer&) const = default;
    };

    SampleFormatTest();

    KXR::ModuleRef Module(std::uint32_t inFileType) const;
    Kilnhouse::ExporterRef CreateExporter(std::uint32_t inFileType) const;
    Kilnhouse::PresetRef Snapshot() const;
    Kilnhouse::OutputInfo Output() const;

    /// Of the first target, the filters or the tasks.
    STQ::ParamRef Find(zkocore::UTF16View inIdentifier) const;
    ZUP::InterfaceRef<STQ::ParamWriter> Writer(zkocore::UTF16View inIdentifier) const;

    /// Writes and tells the exporter, as a row of the dialog does.
    template <class T>
    Answer Edit(zkocore::UTF16View inIdentifier, T inValue)
    {
        Writer(inIdentifier)->SetParamValue(STQ::ParamValue<T>(inValue));
        return Commit(inIdentifier);
    }

    Answer Commit(zkocore::UTF16View inIdentifier);

    /// Leaves nothing at its default.
    void EditEverything();

    host::ClipRef mClip;
    ZUP::InterfaceRef<Kilnhouse::ExporterHost> mHost;
    Kilnhouse::ExporterRef mExporter;
};

} // namespace test
