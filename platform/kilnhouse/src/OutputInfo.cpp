/*
 * Maps field orders, sample types and channel layouts to short fixed names, which are not
 * translated. Each function is a plain switch without state, and a value it does not list still
 * gets a name.
 */
#include <Kilnhouse/OutputInfo.h>

namespace Kilnhouse {

zkocore::UTF16String ConvertFieldOrderToString(FieldOrder inOrder)
{
    switch (inOrder) {
    case FieldOrder::UpperFirst:
        return u"Upper";
    case FieldOrder::LowerFirst:
        return u"Lower";
    // Whatever is not one of the two interlaced orders counts as progressive.
    default:
        return u"Progressive";
    }
}

zkocore::UTF16String ConvertSampleSizeToString(SampleType inType)
{
    switch (inType) {
    case SampleType::Compressed:
        return u"Compressed";
    case SampleType::Int8:
        return u"8Int";
    case SampleType::Int16:
        return u"16Int";
    case SampleType::Int24:
        return u"24Int";
    case SampleType::Int32:
        return u"32Int";
    case SampleType::Float32:
        return u"32Float";
    default:
        return u"Other";
    }
}

zkocore::UTF16String ConvertChannelToString(ChannelType inType)
{
    switch (inType) {
    case ChannelType::Mono:
        return u"Mono";
    case ChannelType::Stereo:
        return u"Stereo";
    case ChannelType::Surround51:
        return u"5.1";
    case ChannelType::Surround71:
        return u"7.1";
    default:
        return u"Other";
    }
}

} // namespace Kilnhouse
