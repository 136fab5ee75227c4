/*
 * Builds the three top groups of parameters from a format's description: the target with one tab
 * for each medium and any further tabs, the filters, and the post-encode tasks. The groups are
 * made once, in the constructor, and hold copies of the described parameters.
 */
#include "Format.h"

#include <zkocore/Localizer.h>

namespace Kilnhouse {

namespace {

ParamDescription DescribeTab(const char16_t* inIdentifier, const char16_t* inName, const MediumDescription& inMedium)
{
    return {.identifier = inIdentifier, .name = inName, .children = inMedium.params};
}

ParamDescription DescribeTarget(const FormatDescription& inFormat)
{
    // The two names are not localised: the dialog tells a pane's medium by them.
    ParamDescription target{.type = STQ::ParamType::TopGroup};
    // The order of insertion is the order of the tabs: video, audio, then the others. A medium
    // that the format lacks gets no tab.
    if (inFormat.video)
        target.children.push_back(DescribeTab(kVideoTabGroup, u"Video", *inFormat.video));
    if (inFormat.audio)
        target.children.push_back(DescribeTab(kAudioTabGroup, u"Audio", *inFormat.audio));
    target.children.insert(target.children.end(), inFormat.otherTabs.begin(), inFormat.otherTabs.end());
    return target;
}

ParamDescription DescribeSwitchedGroups(const char16_t* inIdentifier, std::string_view inNameKey,
                                        std::vector<ParamDescription> inGroups)
{
    for (ParamDescription& group : inGroups)
        group.flags |= kParamSwitchedGroup;
    return {.type = STQ::ParamType::TopGroup,
            .identifier = inIdentifier,
            .name = zkocore::Localize(inNameKey),
            .flags = inGroups.empty() ? kParamHidden : 0U,
            .children = std::move(inGroups)};
}

} // namespace

// The groups are built from mDescription, as inDescription has been moved from by then. The class
// must therefore declare mDescription before the three groups, since members are initialised in
// order of declaration.
Format::Format(FormatDescription inDescription)
    : mDescription(std::move(inDescription)), mTargetGroup(DescribeTarget(mDescription)),
      mFilterGroup(
          DescribeSwitchedGroups(kFiltersMultiGroup, "$$$/Kilnhouse/FiltersTab=Filters", mDescription.filters)),
      mPostEncodeGroup(DescribeSwitchedGroups(kPostEncodeMultiGroup, "$$$/Kilnhouse/PostEncodeTab=Others",
                                              mDescription.postEncodeTasks))
{
}

} // namespace Kilnhouse
