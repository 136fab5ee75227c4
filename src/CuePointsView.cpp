/*
 * Builds the two lists and their buttons and keeps them in step with the selection and the
 * preview. mCuePoints is a copy of the store's points with one entry for each row, and the
 * callbacks make the cells from it. A new selection refills the parameter list, updates the
 * buttons and sends the point's time to the preview. In the other direction, OnMessage takes the
 * preview's time and display format into mTimecode, which formats the time column and supplies the
 * time for the next new point.
 */
#include "CuePointsView.h"

#include "EditableStaticText.h"
#include "FrameRateFromCode.h"
#include "Messages.h"
#include "PictureButtons.h"
#include "Transcoder.h"
#include "UIResources.h"

#include <zkocore/Localizer.h>
#include <zkoui/UI_NodeBuilder.h>
#include <zkoui/UI_Popup.h>

#include <algorithm>

namespace VNTUI {

using namespace zkoui;
using Kilnhouse::CuePoint;
using zkocore::Localize;
using zkocore::utility::MakeCounted;

namespace {

constexpr char kTypeKey[] = "$$$/VNT/Optiboard/CuePointType=Type";

/// Shares of a list's width; they leave a time code and a type uncut in the narrowest window.
constexpr float kNameShare = 0.35f;
constexpr float kTimeShare = 0.265f;
constexpr float kParameterNameShare = 0.5f;

constexpr std::size_t kParameterNameColumn = 0;

ui::UI_NodePtr MakeTextCell(const UTF16String& inText, controls::UI_Control::ChangeHandler inOnChange)
{
    const auto cell = MakeCounted<EditableStaticText>(inText);
    cell->NotifyWhenChanged(std::move(inOnChange));
    return cell;
}

ui::UI_NodePtr MakeTypeCell(Kilnhouse::CuePointType inType, controls::UI_Control::ChangeHandler inOnChange)
{
    const auto cell = MakeCounted<controls::UI_Popup>();
    // The position of an item is cast to and from CuePointType, here and in OnCuePointCellChanged,
    // so the items have to stay in the order of its values.
    cell->SetItems({Localize("$$$/VNT/Optiboard/CuePointTypeEvent=Event"),
                    Localize("$$$/VNT/Optiboard/CuePointTypeNavigation=Navigation")});
    cell->SetValue(static_cast<int>(inType));
    cell->UI_SetAccessibleName(Localize(kTypeKey));
    // Attached last, so that setting the initial value cannot reach the handler and be taken for
    // an edit.
    cell->NotifyWhenChanged(std::move(inOnChange));
    return cell;
}

} // namespace

CuePointsView::CuePointsView(boost::shared_ptr<VNT::Transcoder> inTranscoder, Kilnhouse::CuePointStoreRef inStore)
    : mTranscoder(std::move(inTranscoder)), mStore(std::move(inStore))
{
    // The order matters. The lists and buttons are looked up by ID among the nodes that
    // BuildLayout adds, and SetTimeDisplay and RebuildCuePointList then use them. Messages start
    // last, so that OnMessage finds everything in place.
    BuildLayout();
    SetUpLists();
    SetUpButtons();

    const VNT::SourceEntry source = mTranscoder->GetCurrentSource();
    SetTimeDisplay(source.timeDisplay, source.clip->GetEffectiveFrameRate());
    RebuildCuePointList();
    mModelMessages.Start(mTranscoder->GetStationID(), *this);
}

CuePointsView::~CuePointsView() = default;

void CuePointsView::Retire()
{
    mRetired = true;
    mModelMessages.Stop();
}

void CuePointsView::BuildLayout()
{
    const ui::UI_SubViewPtr sections = ui::UI_NodeBuilder::Build(*VNT::GetResourceManager(), "CuePoints");
    mSectionHeight = sections->ChildGet(0)->UI_GetLocalRectF().height;
    UI_SetLocalRectF(sections->UI_GetLocalRectF());
    ChildPushBack(sections);
    SetLayoutChildren(true);
}

void CuePointsView::SetUpLists()
{
    mCuePointList = GetNodeForID<yrn::MultiColumnList>("CuePointsList");
    mCuePointList->AddColumn(Localize("$$$/VNT/Optiboard/CuePointName=Cue Point Name"), kNameShare);
    mCuePointList->AddColumn(Localize("$$$/VNT/Optiboard/Time=Time"), kTimeShare);
    // The type column gets the rest of the width: 1 - 0.35 - 0.265 = 0.385.
    mCuePointList->AddColumn(Localize(kTypeKey), 1 - kNameShare - kTimeShare);
    // The cells are made from mCuePoints, so a change has to reach that vector before the list
    // hears of new or removed rows.
    mCuePointList->SetRowVisibilityCallback([this](std::size_t inRow) { return MakeCuePointCells(inRow); });
    mCuePointList->SetSelectionCallback([this] { OnCuePointSelectionChanged(); });

    mParameterList = GetNodeForID<yrn::MultiColumnList>("ParameterList");
    mParameterList->AddColumn({}, kParameterNameShare);
    mParameterList->AddColumn(Localize("$$$/VNT/Optiboard/CuePointParamValue=Value"), 1 - kParameterNameShare);
    mParameterList->SetRowVisibilityCallback([this](std::size_t inRow) { return MakeParameterCells(inRow); });
    mParameterList->SetSelectionCallback([this] { UpdateRemoveParameterButton(); });
}

void CuePointsView::SetUpButtons()
{
    const auto setUp = [this](std::string_view inID, const char* inImage, void (CuePointsView::*inCommand)()) {
        auto button = GetNodeForID<controls::UI_PictureButton>(inID);
        SetButtonImage(*button, inImage);
        // The handler calls the command through a member pointer, which lets one helper serve
        // every button.
        button->NotifyWhenChanged([this, inCommand](const auto&) { (this->*inCommand)(); });
        return button;
    };
    mAddButton = setUp("AddCuePointBtn", "P_Plus_Sm", &CuePointsView::AddCuePoint);
    mRemoveButton = setUp("RemoveCuePointBtn", "P_Minus_Sm", &CuePointsView::RemoveSelectedCuePoints);
    // This button is not kept in a member, because loading does not depend on the selection or on
    // there being points.
    setUp("OpenCuePointFile", "P_ImportPreset_Sm", &CuePointsView::LoadCuePointsFromFile);
    mSaveButton = setUp("SaveCuePointFile", "P_Save_Sm", &CuePointsView::SaveCuePointsToFile);
    mAddParameterButton = setUp("AddCuePointParamBtn", "P_Plus_Sm", &CuePointsView::AddParameter);
    mRemoveParameterButton = setUp("RemoveCuePointParamBtn", "P_Minus_Sm", &CuePointsView::RemoveSelectedParameter);
}

CuePointsView::Cells CuePointsView::MakeCuePointCells(std::size_t inRow)
{
    const auto onChange = [this, inRow](CuePointUpdateType inType) {
        return [this, inRow, inType](const auto& inMessage) {
            OnCuePointCellChanged(inRow, inType, *inMessage.GetSource());
        };
    };
    const CuePoint& point = mCuePoints.at(inRow);
    // Works on a copy, because setting the time on mTimecode itself would change the preview time
    // that AddCuePoint uses.
    ZUP::Timecode timecode = mTimecode;
    timecode.SetTime(point.time);
    return {MakeTextCell(point.name, onChange(CuePointUpdateType::kName)),
            MakeCounted<controls::UI_StaticText>(timecode.GetString()),
            MakeTypeCell(point.type, onChange(CuePointUpdateType::kType))};
}

CuePointsView::Cells CuePointsView::MakeParameterCells(std::size_t inRow)
{
    const auto onChange = [this, inRow](ParamUpdateType inType) {
        return
            [this, inRow, inType](const auto& inMessage) { OnParamCellChanged(inRow, inType, *inMessage.GetSource()); };
    };
    // There is no test for null here: RebuildParameterList gives the list rows only while a point
    // is selected.
    const VNT::CuePointParam& parameter = GetSelectedCuePoint()->parameters.at(inRow);
    return {MakeTextCell(parameter.name, onChange(ParamUpdateType::kName)),
            MakeTextCell(parameter.value, onChange(ParamUpdateType::kValue))};
}

/// Shows what the store holds, with nothing selected.
void CuePointsView::RebuildCuePointList()
{
    mCuePoints = mStore->GetCuePoints();
    mCuePointList->SetRowCount(mCuePoints.size());
    RebuildParameterList();
    UpdateButtons();
}

void CuePointsView::RebuildParameterList()
{
    const CuePoint* point = GetSelectedCuePoint();
    mParameterList->SetRowCount(point != nullptr ? point->parameters.size() : 0);
    UpdateParameterTitle();
}

void CuePointsView::UpdateParameterTitle()
{
    const CuePoint* point = GetSelectedCuePoint();
    const UTF16String name = point != nullptr ? u'"' + point->name + u'"' : u"";
    mParameterList->SetColumnTitle(kParameterNameColumn,
                                   Localize("$$$/VNT/Optiboard/CuePointParamName=Parameter Names for: @0", {name}));
}

void CuePointsView::UpdateButtons()
{
    for (const ui::UI_NodePtr& button : {mRemoveButton, mAddParameterButton})
        button->UI_SetDisabled(GetSelectedCuePoint() == nullptr);
    mSaveButton->UI_SetDisabled(mCuePoints.empty());
    UpdateRemoveParameterButton();
    UpdateAddButton();
}

void CuePointsView::UpdateRemoveParameterButton()
{
    mRemoveParameterButton->UI_SetDisabled(!mParameterList->GetSelectedRow());
}

void CuePointsView::UpdateAddButton()
{
    const std::size_t row = FindRowForCurrentTime();
    // Two points may not be added at the same time. With points at 1, 3 and 5, a preview time of 3
    // finds the equal point and disables the button. A time of 4 finds the point at 5 and 6 finds
    // the end, and both leave it enabled.
    mAddButton->UI_SetDisabled(row < mCuePoints.size() && mCuePoints[row].time == mTimecode.GetTime());
}

void CuePointsView::OnCuePointSelectionChanged()
{
    RebuildParameterList();
    UpdateButtons();
    if (const CuePoint* point = GetSelectedCuePoint()) {
        // UpdateButtons has just judged this button by the old preview time. The broadcast below
        // sends the preview to the selected point, where a point already exists.
        mAddButton->UI_SetDisabled(true);
        mTranscoder->Broadcast(VNT::CuePointTimeChanged(point->time));
    }
}

void CuePointsView::SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    mTimecode.SetFormat(inCode, VNT::FrameRateFromCode(inCode, inRate));
    // The time cells hold finished text, so they have to be made again in the new format.
    mCuePointList->RebuildCells();
}

// The result points into mCuePoints, so it must not be kept across an insertion, a removal or a
// rebuild.
const CuePoint* CuePointsView::GetSelectedCuePoint() const
{
    const std::optional<std::size_t> row = mCuePointList->GetSelectedRow();
    return row ? &mCuePoints.at(*row) : nullptr;
}

std::size_t CuePointsView::FindRowForCurrentTime() const
{
    // The binary search needs the points sorted by time. AddCuePoint keeps them so by inserting at
    // the row found here.
    const auto found = std::partition_point(mCuePoints.begin(), mCuePoints.end(), [this](const CuePoint& inPoint) {
        return inPoint.time < mTimecode.GetTime();
    });
    return static_cast<std::size_t>(found - mCuePoints.begin());
}

void CuePointsView::OnMessage(const ZUP::Message& inMessage)
{
    if (const auto* move = inMessage.As<VNT::PreviewTimeChanged>()) {
        mTimecode.SetTime(move->time);
        // Of all that is shown, only the add button depends on the preview's time, so the lists
        // are left alone while the preview plays.
        UpdateAddButton();
    } else if (const auto* display = inMessage.As<VNT::PreviewTimeDisplayChanged>()) {
        SetTimeDisplay(display->code, display->rate);
    }
}

} // namespace VNTUI
