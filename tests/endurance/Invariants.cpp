/*
 * Compares what an open window shows with the model and the exporter behind it, and describes each
 * disagreement in a sentence. FindBrokenInvariants hands one list of faults to five checks, which
 * append to it and do not stop one another, so an empty result means that all of them passed. Rows
 * and controls are tied to exporter parameters by their ID, through FindShownParam. Fields that
 * are being edited are excused, because their content may run ahead of the exporter.
 */
#include "Invariants.h"

#include "ParamAccess.h"
#include "ParamListView.h"
#include "Transcoder.h"
#include "UIDriver.h"
#include "VNTSourceWindow.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <VNT/ControlWindows.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_TextEdit.h>

#include <gtest/gtest.h>

#include <cmath>

namespace test {

namespace {

using namespace zkoui::controls;
using STQ::ParamRef;
using STQ::ParamType;
using testing::PrintToString;
using zkocore::utility::UTF16to8;
using Faults = std::vector<std::string>;

// The rows show the exporter's values

/// Among the parameters that the panes are to show now.
ParamRef FindShownParam(const VNT::Transcoder& inModel, std::int32_t inID)
{
    // The groups are searched in this order and the first match wins; a null group is skipped. A
    // null result means that the ID belongs to no parameter now on show.
    for (const ParamRef& group :
         {inModel.GetCurrentParamGroup(), inModel.GetParamGroup(VNT::Transcoder::kFilterGroupCode),
          inModel.GetParamGroup(VNT::Transcoder::kPostEncodeGroupCode)}) {
        const auto hasID = [&](const STQ::IExporterParam& inParam) { return inParam.GetParamID() == inID; };
        if (const ParamRef param = group ? VNT::FindParam(group, hasID) : nullptr)
            return param;
    }
    return nullptr;
}

double ReadNumber(const STQ::IExporterParam& inParam)
{
    // A frame rate is read as an unsigned 64-bit value and has to be converted before it can be
    // compared with the number in a field.
    if (inParam.GetParamType() == ParamType::FrameRate)
        return ZUP::FrameRate::Create(static_cast<std::int64_t>(inParam.Read<std::uint64_t>())).GetValue();
    return inParam.GetParamType() == ParamType::Integer ? inParam.Read<std::int32_t>() : inParam.Read<double>();
}

template <class... Types>
std::int32_t FindListIndex(const STQ::IExporterParam& inParam)
{
    // Tries the parameter's value as each listed type. A type that GetParamValue refuses counts as
    // -1, so the maximum is the index found with the type that fits: -1, 2, -1 gives 2. If no type
    // fits, the result is -1.
    const auto indexAs = [&]<class T>(STQ::ParamValue<T> inValue) {
        return ZUP::Failed(inParam.GetParamValue(inValue)) ? -1 : inParam.IndexOfValue(inValue);
    };
    return std::max({indexAs(STQ::ParamValue<Types>())...});
}

// Real entries have the indexes 0 to GetValueCount() - 1, so with 5 values a selected index of 5
// is the custom entry and passes without a comparison.
bool ShowsChoice(std::int32_t inSelected, const STQ::IExporterParam& inParam)
{
    // The last entry, "Custom", may stand for any value: its fields tell which.
    return (inParam.HasCustomValue() && inSelected == inParam.GetValueCount()) ||
           inSelected == FindListIndex<bool, std::int32_t, double, std::uint64_t, UTF16String, STQ::Ratio>(inParam);
}

/// Goes by the toolkit's control, which is what the user sees.
bool ShowsValue(UI_Node& inControl, const STQ::IExporterParam& inParam)
{
    // A number rounded to two decimals is off by up to 0.005, as 23.976 shown as 23.98 is off by
    // 0.004. The extra 0.00001 leaves room for floating-point error.
    constexpr double kHalfOfLastDecimal = 0.00501;

    if (const auto* number = dynamic_cast<UI_HotTextNumber*>(&inControl))
        return number->IsEditingInPlace() || std::abs(number->GetValue() - ReadNumber(inParam)) < kHalfOfLastDecimal;
    // Half a unit of tolerance allows for a slider that stands on the nearest whole number.
    if (const auto* slider = dynamic_cast<VNT::VNTSliderWindow*>(&inControl))
        return std::abs(slider->GetValue() - ReadNumber(inParam)) <= 0.5;
    if (const auto* edit = dynamic_cast<UI_TextEdit*>(&inControl))
        return edit->IsChangingInteractively() || edit->GetText() == inParam.Read<UTF16String>();
    // For an optional parameter the box tells whether the option is on, not what its value is.
    if (const auto* box = dynamic_cast<UI_Checkbox*>(&inControl))
        return box->GetValue() == (inParam.IsOptional() ? inParam.IsOptionOn() : inParam.Read<bool>());
    if (const auto* popup = dynamic_cast<UI_Popup*>(&inControl))
        return ShowsChoice(popup->GetValue(), inParam);
    if (const auto* radios = dynamic_cast<VNT::VNTRadioButtonGroupWindow*>(&inControl))
        return ShowsChoice(radios->GetSelectedIndex(), inParam);
    // Other kinds of control are not judged, so a new kind needs a branch above to be checked.
    return true;
}

void CheckControls(VNTUI::ParamListView& inPane, const VNT::Transcoder& inModel, Faults& ioFaults)
{
    for (VNT::VNTWindow* control : UIDriver::FindAll<VNT::VNTWindow>(inPane)) {
        const ParamRef param = FindShownParam(inModel, control->GetID());
        // Controls without a parameter, and those of groups, have no single value to compare.
        if (param && !VNT::IsGroupParam(*param) && !ShowsValue(*control->GetNode(), *param)) {
            ioFaults.push_back("The row " + UTF16to8(param->GetIdentifier()) + " shows \"" +
                               UTF16to8(control->GetNode()->UI_GetDisplayText()) + "\", not the exporter's value");
        }
    }
}

void CheckRows(const VNT::PropertyItems& inRows, const VNTUI::ParamListView& inPane, const VNT::Transcoder& inModel,
               Faults& ioFaults)
{
    for (const VNT::PropertyItemRef& row : inRows) {
        // Children come first and for every kind of row, since a row that is no widget itself may
        // still contain some.
        CheckRows(row->GetChildren(), inPane, inModel, ioFaults);
        if (row->GetItemKind() != VNT::PropertyItem::Kind::kWidget)
            continue;

        const ParamRef param = FindShownParam(inModel, row->GetID());
        // Skipping the rest is necessary as well as tidy: the checks below dereference the
        // parameter.
        if (!param || param->IsHidden()) {
            ioFaults.push_back("A row in " + UTF16to8(inPane.UI_GetAccessibleName()) + " has outlived its parameter");
            continue;
        }
        // Checked in one direction: an enabled parameter may have a disabled row without this
        // being a fault.
        if (param->IsDisabled() && !row->IsDisabled())
            ioFaults.push_back("The row of the disabled " + UTF16to8(param->GetIdentifier()) + " can be edited");
        // The reverse check, from parameters to rows. It starts from a row that exists, so a
        // missing sibling is reported once for every such row under the same parent.
        for (const ParamRef& sibling : param->GetParent()->GetChildren()->GetParams()) {
            if (!VNT::IsGroupParam(*sibling) && !sibling->IsHidden() && !inPane.FindItem(sibling->GetParamID()))
                ioFaults.push_back(UTF16to8(sibling->GetIdentifier()) + " has no row");
        }
    }
}

void CheckPanes(UI_Node& inWindow, const VNT::Transcoder& inModel, Faults& ioFaults)
{
    for (VNTUI::ParamListView* pane : UIDriver::FindAll<VNTUI::ParamListView>(inWindow)) {
        CheckRows(pane->GetItems(), *pane, inModel, ioFaults);
        CheckControls(*pane, inModel, ioFaults);
    }
}

// The current preset, which is what the host will export with, equals the exporter's settings

std::string DescribeDifference(const Kilnhouse::IPreset& inFirst, const Kilnhouse::IPreset& inSecond)
{
    const std::vector<Kilnhouse::NamedValue> first = Kilnhouse::ListSettings(inFirst);
    const std::vector<Kilnhouse::NamedValue> second = Kilnhouse::ListSettings(inSecond);
    // Compares the lists position by position, up to the end of the shorter one, and reports the
    // first pair that differs in name or value.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (first[i].name != second[i].name || first[i].value != second[i].value)
            return UTF16to8(first[i].name) + ": " + PrintToString(first[i].value) + " against " +
                   PrintToString(second[i].value);
    }
    // Reached when the settings differ as a whole but the compared pairs do not, for instance when
    // one list is longer.
    return "a setting that is not in effect";
}

void CheckPreset(const VNT::Transcoder& inModel, Faults& ioFaults)
{
    Kilnhouse::PresetRef exporters;
    inModel.GetEncoder()->GetCurrentPreset(exporters);
    const VNT::Preset current = inModel.GetCurrentPreset();
    if (current.GetPresetRef()->GetSettings() != exporters->GetSettings()) {
        ioFaults.push_back("The preset \"" + UTF16to8(current.GetName()) + "\" differs from the exporter in " +
                           DescribeDifference(*current.GetPresetRef(), *exporters));
    }
}

// The settings view names what the model has

void CheckSelectors(UI_Node& inWindow, const VNT::Transcoder& inModel, Faults& ioFaults)
{
    // Takes the control along with the verdict so that the message can name it and quote what it
    // shows.
    const auto expect = [&](bool inHolds, const UI_Node& inControl) {
        if (!inHolds) {
            ioFaults.push_back("\"" + UTF16to8(inControl.UI_GetAccessibleName()) + "\", showing \"" +
                               UTF16to8(inControl.UI_GetDisplayText()) + "\", disagrees with the model");
        }
    };
    // Controls are recognised by their tool tip or label. Whoever changes one of these texts must
    // change it here too, or the control drops out of the check.
    for (const UI_Popup* popup : UIDriver::FindAll<UI_Popup>(inWindow)) {
        if (popup->UI_GetToolTip() == u"Encoding Format")
            expect(popup->UI_GetDisplayText() == inModel.GetExporterModule()->GetDisplayName(), *popup);
        if (popup->UI_GetToolTip() == u"Choose a Preset to export with")
            expect(popup->UI_GetDisplayText() == inModel.GetCurrentPreset().GetName(), *popup);
    }
    for (const UI_Checkbox* box : UIDriver::FindAll<UI_Checkbox>(inWindow)) {
        if (box->UI_GetDisplayText() == u"Export Video")
            expect(box->GetValue() == inModel.GetEncoder()->IsVideoEnabled(), *box);
        if (box->UI_GetDisplayText() == u"Export Audio")
            expect(box->GetValue() == inModel.GetEncoder()->IsAudioEnabled(), *box);
    }
}

// The crop lies inside the frame, and the work area inside the clip

void CheckCrop(UI_Node& inWindow, const VNT::Transcoder& inModel, Faults& ioFaults)
{
    const auto frame = inModel.GetCurrentSource().clip->GetFrameSize();
    const auto settings = inModel.GetEncoder()->GetStandardFilterSettings();
    if (!inModel.GetEncoder()->SupportsVideoPreview())
        return;

    for (const VNTUI::VNTSourceWindow* source : UIDriver::FindAll<VNTUI::VNTSourceWindow>(inWindow, true)) {
        const RectF crop = source->GetCropRect();
        // The view gives edges and the exporter keeps insets, so right and bottom are measured
        // from the far side: in a frame 1920 wide, a crop from 100 to 1820 has insets of 100 on
        // both sides. Rounding comes first because the edges are fractional.
        const Kilnhouse::CropInsets shown{static_cast<std::int32_t>(std::lround(crop.left)),
                                          static_cast<std::int32_t>(std::lround(crop.top)),
                                          frame.x - static_cast<std::int32_t>(std::lround(crop.Right())),
                                          frame.y - static_cast<std::int32_t>(std::lround(crop.Bottom()))};
        const std::string insets = PrintToString(std::vector{shown.left, shown.top, shown.right, shown.bottom});
        if (!shown.Fits(frame.x, frame.y))
            ioFaults.push_back("The crop " + insets + " does not lie inside the frame");

        // Insets that were made for a larger source stand for the whole frame.
        const Kilnhouse::CropInsets kept = settings->GetCropInsets();
        // A text field inside the view means that the crop is being typed in. The cast is there
        // because FindAll is given a non-const node.
        const bool isEditing = !UIDriver::FindAll<UI_TextEdit>(const_cast<VNTUI::VNTSourceWindow&>(*source)).empty();
        // The enabled state must agree even during editing; the insets are compared only when the
        // crop is on and nobody is typing. A kept left inset of 1000 does not fit a frame 640
        // wide, so default insets are expected instead.
        if (source->IsCropEnabled() != settings->GetCropEnabled() ||
            (source->IsCropEnabled() && !isEditing &&
             shown != (kept.Fits(frame.x, frame.y) ? kept : Kilnhouse::CropInsets())))
            ioFaults.push_back("The crop " + insets + " is not the exporter's " +
                               PrintToString(std::vector{kept.left, kept.top, kept.right, kept.bottom}));
    }
}

void CheckWorkAreas(const VNT::Transcoder& inModel, Faults& ioFaults)
{
    for (const VNT::SourceEntry& source : inModel.GetSources()) {
        // The range must satisfy 0 <= in < out <= duration. For a clip of 10 seconds, 0 to 10
        // passes, while 4 to 4 is empty and 4 to 11 leaves the clip.
        if (source.in < ZUP::kTime_Zero || source.out <= source.in || source.out > source.clip->GetDuration())
            ioFaults.push_back("The work area of " + UTF16to8(source.clip->GetName()) + " is empty or leaves the clip");
    }
}

} // namespace

// The faults come back in the order of these calls. The window and the model should have settled
// before the call, as a pending update would show up as a disagreement.
std::vector<std::string> FindBrokenInvariants(UI_Node& inWindow, VNT::Transcoder& inModel)
{
    Faults faults;
    CheckPanes(inWindow, inModel, faults);
    CheckPreset(inModel, faults);
    CheckSelectors(inWindow, inModel, faults);
    CheckCrop(inWindow, inModel, faults);
    CheckWorkAreas(inModel, faults);
    return faults;
}

} // namespace test
