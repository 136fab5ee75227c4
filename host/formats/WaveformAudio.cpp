/*
 * Describes the Waveform Audio format by joining the shared PCM settings, audio filters and tasks
 * with a tab for tags and presets of its own; it has no video part.
 */
#include "CommonParams.h"
#include "FormatList.h"

namespace host {

using namespace Kilnhouse;

namespace {

Param TagsTab()
{
    return Group(
        {u"TagsTabGroup", u"Tags", u"Text that is stored in the file."},
        {Text({u"TagTitle", u"Title", u"The name that players show."}),
         Text({u"TagArtist", u"Artist", u"Who made the recording."}),
         Text({u"TagNotes", u"Notes", u"Anything else worth knowing about the recording."}).With(kParamMultiline)});
}

std::vector<PresetDescription> Presets()
{
    // The first preset has no settings: 48000 Hz, 16 bits and stereo are the defaults in PcmAudio,
    // so a change of those defaults would belie its name. Speech likewise leaves the sample size
    // at the default of 16 bits.
    return {Preset(u"48 kHz 16-bit Stereo", u"The usual sound for video.", {}),
            Preset(u"44.1 kHz 16-bit Stereo", u"The sound of an audio disc.", {{kAudioSampleRateParam, 44100}}),
            Preset(u"96 kHz 24-bit 5.1", u"A surround master.",
                   {{kAudioSampleRateParam, 96000}, {kAudioSampleTypeParam, 24}, {kAudioChannelsParam, kSurround}}),
            Preset(u"Speech", u"Small and mono, for speech.",
                   {{kAudioSampleRateParam, 22050}, {kAudioChannelsParam, kMono}})};
}

} // namespace

FormatDescription DescribeWaveformAudio()
{
    return {.name = u"Waveform Audio",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("WAVE"),
            .extensions = {{u"wav"}},
            .audio = PcmAudio(),
            .otherTabs = {TagsTab()},
            .filters = AudioFilters(),
            .postEncodeTasks = PostEncodeTasks(),
            .systemPresets = Presets()};
}

} // namespace host
