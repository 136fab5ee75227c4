/*
 * Builds the parameters, filter lists, post-encode tasks and presets that the format sources put
 * together into their descriptions. The functions share no state and return plain data, in which
 * conditions, summaries and data rates refer to parameters by identifier. A format nests single
 * parameters in BasicVideoGroup, while PcmAudio and CompressedAudio return a whole medium. Picture
 * and Preset name values for the same identifiers, so those values have to fit the choices and
 * limits set here.
 */
#include "CommonParams.h"

namespace host {

using namespace Kilnhouse;

namespace {

// The lower limit for both sides of the frame; the upper one comes from the format.
constexpr std::int32_t kSmallestSide = 16;

// The default is 48000 whatever the list holds, so inRates has to contain 48000.
Param SampleRateChoice(const std::vector<std::int32_t>& inRates)
{
    return OneOf({kAudioSampleRateParam, u"Sample Rate", u"Samples per second; 48000 Hz is usual for video."}, 48000,
                 Amounts(inRates, u"Hz"));
}

Param ChannelChoice(bool inSurround)
{
    // Mono and stereo are there in either case, which keeps the default, stereo, among the
    // choices. A preset that asks for kSurround needs inSurround to be true.
    std::vector<Choice> choices{{u"Mono", kMono}, {u"Stereo", kStereo}};
    if (inSurround)
        choices.push_back({u"5.1", kSurround});
    return OneOf({kAudioChannelsParam, u"Channels", u"How many audio channels the output has."}, kStereo,
                 std::move(choices));
}

Param BasicAudioGroup(std::vector<ParamDescription> inChildren)
{
    return Group({u"BasicAudio", u"Basic Audio Settings", u"The make-up of the sound."}, std::move(inChildren));
}

// Shows the codec's name as a disabled text field. As a parameter it has an identifier, so the
// summaries can name it as {AudioCodec}.
Param AudioCodecName(const char16_t* inCodec)
{
    return Text({u"AudioCodec", u"Codec", u"This format has only one audio codec."}, inCodec).With(kParamDisabled);
}

} // namespace

Param FrameWidth(std::int32_t inMaximum)
{
    // The default of 1280 does not follow inMaximum, so a maximum under 1280 would put it out of
    // range.
    return Integer({kVideoWidthParam, u"Frame Width", u"The width of the output, in pixels."}, 1280)
        .Between(kSmallestSide, inMaximum);
}

Param FrameHeight(std::int32_t inMaximum)
{
    return Integer({kVideoHeightParam, u"Frame Height", u"The height of the output, in pixels."}, 720)
        .Between(kSmallestSide, inMaximum);
}

Param FrameRateChoice()
{
    // OneOf takes the parameter's type from the default, here a frame rate, so the choices hold
    // frame rates too and not plain numbers.
    return OneOf({kVideoFrameRateParam, u"Frame Rate", u"Frames per second; the source's rate moves most smoothly."},
                 ZUP::kFrameRate_VideoPAL,
                 {{u"10", ZUP::FrameRate::FromRatio(10, 1)},
                  {u"12", ZUP::FrameRate::FromRatio(12, 1)},
                  {u"15", kFrameRate15},
                  {u"23.976", ZUP::kFrameRate_23976},
                  {u"24", ZUP::kFrameRate_Film24},
                  {u"25", ZUP::kFrameRate_VideoPAL},
                  {u"29.97", ZUP::kFrameRate_VideoNTSC},
                  {u"30", ZUP::kFrameRate_Video30},
                  {u"50", ZUP::kFrameRate_VideoPAL_HD},
                  {u"59.94", ZUP::kFrameRate_VideoNTSC_HD},
                  {u"60", ZUP::kFrameRate_Video60}});
}

// Progressive is the default and carries no condition, so a valid choice is left when
// inMayInterlace does not hold.
Param FieldOrderChoice(const Condition& inMayInterlace)
{
    constexpr auto kProgressive = static_cast<std::int32_t>(FieldOrder::Progressive);
    return OneOf({kVideoFieldOrderParam, u"Field Order", u"Progressive for screens; fields for interlaced broadcast."},
                 kProgressive,
                 {{u"Progressive", kProgressive},
                  {u"Upper First", kUpperFieldFirst, inMayInterlace},
                  {u"Lower First", kLowerFieldFirst, inMayInterlace}});
}

Param PixelAspectChoice()
{
    using STQ::Ratio;
    // The ratio turns stored columns into displayed width: 1440 columns at 4:3 show as 1440 * 4 /
    // 3 = 1920, and 704 at 10:11 show as 640, which is 4:3 against 480 lines.
    return OneOf({kVideoPixelAspectParam, u"Pixel Aspect", u"The shape of one pixel, as width to height."}, Ratio(1, 1),
                 {{u"Square", Ratio(1, 1)},
                  {u"NTSC 4:3", Ratio(10, 11)},
                  {u"NTSC 16:9", Ratio(40, 33)},
                  {u"PAL 4:3", Ratio(12, 11)},
                  {u"PAL 16:9", Ratio(16, 11)},
                  {u"HD 1440", Ratio(4, 3)}})
        .With(kParamCustomValue)
        .Between(Ratio(1, 1), Ratio(256, 256));
}

Param MatchSourceButton()
{
    return Button({u"MatchSource", u"Match Source", u"Use the source's size and rate."}, ButtonAction::MatchSource);
}

Param VideoKilobits(std::int32_t inDefault)
{
    // The number is in kilobits, so a format that uses this has to scale it by kKilo in its data
    // rate.
    return Integer({kVideoBitRate, u"Bit Rate [kbps]", u"More gives a better picture and a larger file."}, inDefault)
        .Between(16, 20000)
        .With(kParamSlider);
}

Param BasicVideoGroup(std::vector<ParamDescription> inChildren)
{
    return Group({u"BasicVideo", u"Basic Video Settings", u"The size and pace of the picture."}, std::move(inChildren));
}

MediumDescription PcmAudio()
{
    // The factors multiply to bits per second: 48000 samples of 16 bits make 768000 for one
    // channel. The names in braces are parameter identifiers and have to change with them.
    return {
        .params = {BasicAudioGroup(
            {AudioCodecName(u"PCM"), SampleRateChoice({8000, 22050, 32000, 44100, 48000, 96000}), ChannelChoice(true),
             OneOf({kAudioSampleTypeParam, u"Sample Size", u"More bits keep quiet passages cleaner."}, 16,
                   Amounts({8, 16, 24, 32}, u"bit"))})},
        .summary = {u"{AudioCodec}", u"{CRVNAudioSampleRate}", u"{CRVNAudioChannels}", u"{CRVNAudioSampleType}"},
        .dataRate = {{1, {kAudioSampleRateParam, kAudioChannelsParam, kAudioSampleTypeParam}}}};
}

MediumDescription CompressedAudio(const char16_t* inCodec, bool inSurround)
{
    // The chosen bit rate alone gives the data rate: 128 * 1000 = 128000 bits per second, whatever
    // the sample rate and channels. Presets have to pick from the bit rates listed here.
    return {.params = {BasicAudioGroup(
                {AudioCodecName(inCodec), SampleRateChoice({22050, 32000, 44100, 48000}), ChannelChoice(inSurround),
                 OneOf({kAudioBitRate, u"Bit Rate", u"More gives a fuller sound and a larger file."}, 128,
                       Amounts({16, 32, 48, 64, 96, 128, 160, 192, 256, 320}, u"kbps"))})},
            .summary = {u"{AudioCodec}", u"{AudioBitRate}", u"{CRVNAudioSampleRate}", u"{CRVNAudioChannels}"},
            .dataRate = {{kKilo, {kAudioBitRate}}}};
}

std::vector<ParamDescription> VideoFilters()
{
    // The radius is a Floating parameter, so its limits are doubles; the blend amount is an
    // Integer and has whole limits.
    return {Group({u"Blur", u"Gaussian Blur", u"Softens noise, so that the picture compresses better."},
                  {Floating({u"BlurRadius", u"Radius", u"How far the blur reaches, in pixels."}, 1.0)
                       .Between(0.0, 50.0)
                       .With(kParamSlider),
                   OneOf({u"BlurDirection", u"Direction", u"Along which sides the picture is blurred."}, 0,
                         {{u"Both", 0}, {u"Horizontal", 1}, {u"Vertical", 2}})}),
            Group({kMotionOnlyGroup, u"Frame Blending", u"Smooths motion when the frame rate changes."},
                  {Integer({u"BlendAmount", u"Amount [%]", u"How much of the neighbouring frames is mixed in."}, 50)
                       .Between(0, 100)
                       .With(kParamSlider)})};
}

std::vector<ParamDescription> AudioFilters()
{
    return {Group({u"Normalize", u"Normalize", u"Brings the sound to an even loudness."},
                  {Floating({u"Loudness", u"Loudness [LUFS]", u"The loudness to aim for; broadcast uses -23."}, -23.0)
                       .Between(-40.0, -5.0)
                       .With(kParamSlider),
                   Floating({u"PeakLimit", u"Peak Limit [dB]", u"No sample gets louder than this."}, -1.0)
                       .Between(-12.0, 0.0)
                       .With(kParamOptional)})};
}

std::vector<ParamDescription> PostEncodeTasks()
{
    // The copy folder needs two flags and gets them joined in one call. The port's limits are the
    // range of TCP ports without 0.
    return {Group({u"Upload", u"Upload by FTP", u"Sends the finished file to a server."},
                  {Text({u"UploadServer", u"Server", u"The name or address of the server."}).With(kParamRequired),
                   Integer({u"UploadPort", u"Port", u"The server's port, usually 21."}, 21).Between(1, 65535),
                   Text({u"UploadUser", u"User Name", u"The account to log in with."}),
                   Text({u"UploadPassword", u"Password", u"Used for this export only; it is never saved."})
                       .With(kParamPassword)}),
            Group({u"Copy", u"Copy to Folder", u"Puts a copy of the finished file into a second folder."},
                  {Text({u"CopyFolder", u"Folder", u"Where the copy goes."}).With(kParamFolderPath | kParamRequired),
                   Switch({u"CopyReplaces", u"Replace Existing", u"Overwrite a file of the same name in that folder."},
                          false)})};
}

std::vector<Setting> Picture(std::int32_t inWidth, std::int32_t inHeight, ZUP::FrameRate inRate,
                             std::vector<Setting> inOthers)
{
    // Goes in at the front, so the caller's settings keep their order behind these three. Nothing
    // is merged: a width in inOthers would stand in the list twice.
    inOthers.insert(inOthers.begin(),
                    {{kVideoWidthParam, inWidth}, {kVideoHeightParam, inHeight}, {kVideoFrameRateParam, inRate}});
    return inOthers;
}

PresetDescription Preset(const char16_t* inName, const char16_t* inDescription, std::vector<Setting> inSettings)
{
    return {inName, inDescription, {.targets = {{.settings = std::move(inSettings)}}}};
}

} // namespace host
