/*
 * Carries out the user's edits of cue points and parameters. An edit prepares a point or a changed
 * copy of one, wraps it in a command and hands it to Run, which executes it with the model's
 * undoer. Only after success are mCuePoints and then the lists changed to match. Loading runs its
 * own command and rebuilds the lists from the store, while saving leaves the store unchanged and
 * needs no command.
 */
#include "CuePointsView.h"

#include "CuePointCommands.h"
#include "Transcoder.h"

#include <zkocore/Localizer.h>
#include <zkoui/OS_FileDialog.h>
#include <zkoui/UI_MessageBox.h>
#include <zkoui/UI_Popup.h>

namespace VNTUI {

using namespace zkoui;
using namespace zkoui::dialogs;
using Kilnhouse::CuePoint;
using zkocore::Localize;
using zkocore::utility::MakeCounted;
using Notify = yrn::MultiColumnList::Notify;

namespace {

constexpr char kDeleteCuePointKey[] =
    "$$$/VNT/Optiboard/CuePointsDeleteWarning=Are you sure you want to delete this cue point? This action is not undoable.";
constexpr char kDeleteParameterKey[] =
    "$$$/VNT/Optiboard/CuePointParamsDeleteWarning=Are you sure you want to delete this parameter? This action is not undoable.";
constexpr char kPointsDiscardedKey[] =
    "$$$/VNT/Optiboard/CuePoints/CuePointOutOfTimeRange=Some loaded cue points were discarded because they are at invalid times for a clip of this duration.";
constexpr char kFileInvalidKey[] =
    "$$$/VNT/Optiboard/CuePoints/CuePointFileInvalidError=The xml cue point file could not be loaded because it is invalid.";
constexpr char kWriteFailedKey[] =
    "$$$/VNT/Optiboard/CuePoints/CuePointFileWriteError=The cue point file could not be saved.";

int Warn(const ui::UI_Node& inView, const char* inTextKey, int inButtons = messagebox::kButton_OK,
         int inDefaultButton = messagebox::kButton_OK)
{
    return messagebox::Messagebox(inView.UI_GetDrawSupplier(), Localize("$$$/VNT/Optiboard/Warning=Warning"),
                                  Localize(inTextKey), inButtons, inDefaultButton, messagebox::kIcon_Warning,
                                  inView.UI_GetRootNode());
}

bool Confirm(const ui::UI_Node& inView, const char* inQuestionKey)
{
    using namespace messagebox;
    // No is the default button, and any answer but Yes counts as a refusal.
    return Warn(inView, inQuestionKey, kButton_Yes | kButton_No, kButton_No) == kButton_Yes;
}

FileDialogFilters MakeFilters()
{
    const UTF16String extension = u"xml";
    return {{Localize("$$$/VNT/Optiboard/CuePointFileDescription=Cue Point Files") + u" (*." + extension + u")",
             extension, extension}};
}

} // namespace

bool CuePointsView::Run(const VNT::CommandRef& inCommand)
{
    // A retired view also answers false, but without rebuilding its lists.
    if (mRetired)
        return false;
    if (!ZUP::Failed(VNT::RunCommand(inCommand, mTranscoder->GetUndoer())))
        return true;

    // Rebuilding clears the selection, so it is noted first and restored afterwards. It is
    // restored without notification, because OnCuePointSelectionChanged would also move the
    // preview. The two calls after it do the rest of that handler's work.
    const std::optional<std::size_t> selected = mCuePointList->GetSelectedRow();
    RebuildCuePointList();
    if (selected) {
        mCuePointList->SelectRow(*selected, Notify::kNo);
        RebuildParameterList();
        UpdateButtons();
    }
    return false;
}

bool CuePointsView::UpdateCuePoint(std::size_t inRow, const CuePoint& inChanged)
{
    // An unchanged point also gives false but runs no command, so leaving a cell without an edit
    // adds no step to undo.
    if (inChanged == mCuePoints.at(inRow) ||
        !Run(MakeCounted<VNT::UpdateCuePointCommand>(mStore, mCuePoints[inRow], inChanged)))
        return false;
    mCuePoints[inRow] = inChanged;
    return true;
}

void CuePointsView::AddCuePoint()
{
    CuePoint point{Localize("$$$/VNT/Optiboard/CuePointDefaultName=Cue Point"), mTimecode.GetTime()};
    // The command is held in a variable because the new point's ID is read from it after it has
    // run. The row's copy takes that ID, as later commands are built from the copy.
    const auto command = MakeCounted<VNT::AddCuePointCommand>(mStore, point);
    if (!Run(command))
        return;
    point.identity = command->GetCuePointID();

    // The row is found before the insertion, which puts the point ahead of the first later one and
    // keeps the vector sorted.
    const std::size_t row = FindRowForCurrentTime();
    mCuePoints.insert(mCuePoints.begin() + static_cast<std::ptrdiff_t>(row), std::move(point));
    mCuePointList->InsertRow(row);
    // The button is about to be disabled, and F2 should name the new point.
    mCuePointList->UI_SetKeyboardFocus();
    // The notification fills the parameter list and updates the buttons for the new point.
    mCuePointList->SelectRow(row, Notify::kYes);
}

void CuePointsView::RemoveSelectedCuePoints()
{
    const std::optional<std::size_t> row = mCuePointList->GetSelectedRow();
    // The order of the tests matters: the question is asked only when a row is selected, and the
    // command runs only after a Yes.
    if (!row || !Confirm(*this, kDeleteCuePointKey) ||
        !Run(MakeCounted<VNT::RemoveCuePointCommand>(mStore, mCuePoints.at(*row))))
        return;

    mCuePoints.erase(mCuePoints.begin() + static_cast<std::ptrdiff_t>(*row));
    mCuePointList->RemoveRow(*row);
    mCuePointList->UI_SetKeyboardFocus();
    // The notification makes OnCuePointSelectionChanged empty the parameter list and disable the
    // buttons that need a point.
    mCuePointList->DeselectAllRows(Notify::kYes);
}

void CuePointsView::OnCuePointCellChanged(std::size_t inRow, CuePointUpdateType inType, ui::UI_Node& inCell)
{
    CuePoint point = mCuePoints.at(inRow);
    if (inType == CuePointUpdateType::kName)
        point.name = inCell.UI_GetDisplayText();
    else
        point.type = static_cast<Kilnhouse::CuePointType>(ui::CheckedCast<controls::UI_Popup>(&inCell)->GetValue());
    // The title of the parameter list quotes the selected point's name, which may be the one just
    // edited.
    if (UpdateCuePoint(inRow, point))
        UpdateParameterTitle();
}

void CuePointsView::AddParameter()
{
    const std::optional<std::size_t> row = mCuePointList->GetSelectedRow();
    if (!row)
        return;

    CuePoint point = mCuePoints.at(*row);
    // Taken before the new pair is added, so it serves both as the number in the default texts and
    // as the index of the new row. A point with two parameters gets Name_2 and Value_2 in row 2.
    const std::size_t count = point.parameters.size();
    const UTF16String number = zkocore::utility::NumberToString(count);
    point.parameters.push_back({Localize("$$$/VNT/Optiboard/CuePointParamNameDefault=Name_@0", {number}),
                                Localize("$$$/VNT/Optiboard/CuePointParamValueDefault=Value_@0", {number})});
    if (UpdateCuePoint(*row, point)) {
        mParameterList->InsertRow(count);
        mParameterList->ScrollToRow(count);
    }
}

void CuePointsView::RemoveSelectedParameter()
{
    const std::optional<std::size_t> row = mCuePointList->GetSelectedRow();
    const std::optional<std::size_t> parameter = mParameterList->GetSelectedRow();
    if (!row || !parameter || !Confirm(*this, kDeleteParameterKey))
        return;

    // Parameters are part of their point, so removing one is an update of the whole point and uses
    // the same command as a new name.
    CuePoint point = mCuePoints.at(*row);
    point.parameters.erase(point.parameters.begin() + static_cast<std::ptrdiff_t>(*parameter));
    if (UpdateCuePoint(*row, point)) {
        mParameterList->RemoveRow(*parameter);
        UpdateRemoveParameterButton();
    }
}

void CuePointsView::OnParamCellChanged(std::size_t inRow, ParamUpdateType inType, const ui::UI_Node& inCell)
{
    const std::optional<std::size_t> row = mCuePointList->GetSelectedRow();
    if (!row)
        return;

    CuePoint point = mCuePoints.at(*row);
    VNT::CuePointParam& parameter = point.parameters.at(inRow);
    (inType == ParamUpdateType::kName ? parameter.name : parameter.value) = inCell.UI_GetDisplayText();
    // The result is not needed: the cell already shows the new text, and after a refusal Run has
    // rebuilt the lists.
    UpdateCuePoint(*row, point);
}

void CuePointsView::LoadCuePointsFromFile()
{
    // Tested here because this command does not go through Run.
    if (mRetired)
        return;
    OS_FileOpenDialog dialog(UI_GetRootNode(), MakeFilters(), 0, kFileDialog_MustExist);
    dialog.SetWindowTitle(Localize("$$$/VNT/Optiboard/CuePointLoadDlgKey=Load Cue Points File"));
    if (dialog.RunModal() != ui::kResponse_OK)
        return;

    const ZUP::Result result = VNT::RunCommand(
        MakeCounted<VNT::ReadCuePointsFromFileCommand>(mStore, dialog.GetPath(), mStore->GetCuePoints()),
        mTranscoder->GetUndoer());
    // Rebuilt whatever the result, since a load that discards some points can still have changed
    // the store.
    RebuildCuePointList();
    // Every result other than success brings a warning, including a load that only left some
    // points out.
    if (result != ZUP::kSuccess)
        Warn(*this, result == Kilnhouse::CuePointsDiscarded ? kPointsDiscardedKey : kFileInvalidKey);
}

void CuePointsView::SaveCuePointsToFile()
{
    OS_FileSaveAsDialog dialog(UI_GetRootNode(), MakeFilters(), 0, {},
                               kFileDialog_ConfirmOverwrite | kFileDialog_MustExist | kFileDialog_KeepWorkingDirectory |
                                   kFileDialog_RequireExtension);
    dialog.SetWindowTitle(Localize("$$$/VNT/Optiboard/CuePointSaveDlgKey=Save Cue Points File"));
    if (dialog.RunModal() == ui::kResponse_OK && ZUP::Failed(mStore->WriteCuePointsToFile(dialog.GetPath())))
        Warn(*this, kWriteFailedKey);
}

} // namespace VNTUI
