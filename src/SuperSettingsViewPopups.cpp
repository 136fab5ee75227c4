/*
 * Fills the format and preset popups, keeps their selection equal to the transcoder's state and
 * applies what the user picks. Items carry a number, not an object: a format item holds an index
 * into the exporter modules, a preset item an index into mPopupPresets. That vector and the preset
 * popup therefore have to be filled and cleared together. A current format or preset that is not
 * listed gets an entry of its own, so that the popup can still show a selection.
 */
#include "SuperSettingsView.h"

#include "Constants.h"
#include "ErrorBox.h"
#include "Messages.h"
#include "PresetDialogs.h"
#include "ScopedCursor.h"
#include "Transcoder.h"

#include <zkocore/Localizer.h>

namespace VNTUI {
namespace {

using VNT::Preset;
using zkocore::Localize;

/// The value of a separator, and of the item for a current format that the host keeps out of the list.
constexpr std::intptr_t kNoValue = -1;
// Result of FindPresetItem when nothing matches; SelectCurrentPreset then falls back to the custom
// entry.
constexpr std::int32_t kNoItem = -1;

void InsertSeparator(VNT::VNTPopUpWindow& ioPopup, std::int32_t inIndex)
{
    const VNT::PopUpItem separator{.text = {}, .value = kNoValue, .separator = true};
    ioPopup.InsertItem(&separator, inIndex);
}

} // namespace

VNT::PopUpWindowRef SuperSettingsView::CreatePopup(std::int32_t inID, const zkoui::controls::UI_StaticText& inLabel,
                                                   const char* inToolTipKey)
{
    VNT::PopUpWindowRef popup = VNT::MakeControlWindow<VNT::VNTPopUpWindowImpl>(inID, *this);
    // The callback is a static function, so the view travels along as user data and OnPopupChanged
    // casts it back. The view must stay alive for as long as the popup can call.
    popup->SetSelectionCallback(&OnPopupChanged, reinterpret_cast<VNT::UserData>(this));
    popup->SetTooltip(Localize(inToolTipKey).c_str());
    popup->UI_SetAccessibleName(inLabel.GetText());
    return popup;
}

VNT::Result SuperSettingsView::OnPopupChanged(VNT::VNTWindow* inPopup, VNT::UserData inView)
{
    auto* view = reinterpret_cast<SuperSettingsView*>(inView);
    if (inPopup->GetID() == kFormatPopupID)
        view->OnFormatSelected();
    else if (inPopup->GetID() == kPresetPopupID)
        view->OnPresetSelected();
    return VNT::kSuccess;
}

void SuperSettingsView::FillFormatPopup()
{
    if (!mFormatPopup)
        return;

    mFormatPopup->DeleteAllItems();
    KXR::ModuleRef hostsChoice;
    std::intptr_t index = 0;
    // The index counts modules the host leaves out as well, so values stay valid positions in the
    // module list. If the second of three is left out, the items carry 0 and 2. Should the host
    // mark several as selected, the last one wins.
    for (const KXR::ModuleRef& module : mTranscoder->GetExporterModules()) {
        bool select = false;
        const zkocore::UTF16String name = module->GetDisplayName();
        if (mTranscoder->GetCallbacks()->OnListNextEncodingFormat(name, select)) {
            mFormatPopup->AddItem(name.c_str(), index, false);
            if (select)
                hostsChoice = module;
        }
        ++index;
    }
    // Must come before the selection below, which reads the current format from the model.
    if (hostsChoice)
        mTranscoder->FollowHostsFormatChoice(hostsChoice);
    SelectCurrentFormat();
}

void SuperSettingsView::SelectCurrentFormat()
{
    const std::int32_t lastItem = mFormatPopup->GetItemCount() - 1;
    if (lastItem >= 0 && mFormatPopup->GetItem(lastItem)->value == kNoValue)
        mFormatPopup->DeleteItem(lastItem);

    const std::vector<KXR::ModuleRef>& modules = mTranscoder->GetExporterModules();
    const auto current = std::ranges::find_if(modules, [this](const KXR::ModuleRef& inModule) {
        return mTranscoder->IsFormat(inModule->GetClassCode(), inModule->GetFileType());
    });
    if (mFormatPopup->SelectByValue(current - modules.begin()) == VNT::kSuccess)
        return;

    mFormatPopup->AddItem(mTranscoder->GetExporterModule()->GetDisplayName().c_str(), kNoValue, false);
    mFormatPopup->SelectByValue(kNoValue);
}

void SuperSettingsView::OnFormatSelected()
{
    const VNT::PopUpItem* item = mFormatPopup->GetSelectedItem();
    if (item == nullptr)
        return;
    const KXR::ModuleRef module = mTranscoder->GetExporterModules().at(static_cast<std::size_t>(item->value));
    // A format that the host left out of the list has no index that the host could look up, so it is not told.
    const auto tellHost = [this] {
        // Reads the selection afresh on each call: the first call reports the user's pick, the one
        // after a failure reports the format that SelectCurrentFormat has put back.
        const VNT::PopUpItem shown = *mFormatPopup->GetSelectedItem();
        if (shown.value != kNoValue)
            mTranscoder->GetCallbacks()->OnSelectFormat(static_cast<std::uint32_t>(shown.value), shown.text);
    };

    try {
        const VNT::ScopedCursor busy;
        // Twice: the host hears of a format that is already current, and may prepare the exporter that counts.
        mTranscoder->SetFormat(module);
        tellHost();
        const VNT::Result result = mTranscoder->SetFormat(module);
        SelectCurrentFormat();
        if (ZUP::Failed(result))
            tellHost();
    } catch (...) {
        // The model may not have taken the new format, so the popup is matched to it again before
        // the exception travels on. The broadcast at the end is then skipped.
        SelectCurrentFormat();
        throw;
    }
    mTranscoder->Broadcast(VNT::SelectedNewFormat(module));
}

// Rebuilds the list in the order custom, user, system. The custom entry appears only if the model
// has a custom preset.
void SuperSettingsView::FillPresetPopup()
{
    if (!mPresetPopup)
        return;

    ClearPresetPopup();
    if (mTranscoder->GetCustomPreset().GetPresetRef())
        InsertPresetItem(Preset::Custom(), 0);
    AppendPresetSection(mTranscoder->GetUserPresets());
    AppendPresetSection(mTranscoder->GetSystemPresets());
    SelectCurrentPreset();
}

// Both go together, since an item's value would otherwise point at the wrong preset or past the
// end of the vector.
void SuperSettingsView::ClearPresetPopup()
{
    mPresetPopup->DeleteAllItems();
    mPopupPresets.clear();
}

// The value is the vector's size before the preset is added, so it depends on the order of
// insertion and not on the position in the popup. With five presets stored, one inserted at the
// top gets value 5 and the existing values remain correct.
void SuperSettingsView::InsertPresetItem(const Preset& inPreset, std::int32_t inIndex)
{
    const VNT::PopUpItem item{.text = inPreset.IsCustom() ? Localize(VNT::kCustomPresetNameKey) : inPreset.GetName(),
                              .value = std::ssize(mPopupPresets)};
    // A copy of the custom preset would go stale with the next edit; Preset::Custom() stands for the model's own.
    mPopupPresets.push_back(inPreset.IsCustom() ? Preset::Custom() : inPreset);
    mPresetPopup->InsertItem(&item, inIndex);
}

void SuperSettingsView::AppendPresetSection(const std::vector<Preset>& inPresets)
{
    // A separator is added only between two filled sections. A custom entry, no user presets and
    // three system presets make five items with one separator.
    if (!inPresets.empty() && mPresetPopup->GetItemCount() > 0)
        InsertSeparator(*mPresetPopup, mPresetPopup->GetItemCount());
    for (const Preset& preset : inPresets)
        InsertPresetItem(preset, mPresetPopup->GetItemCount());
}

// Null for a separator or an index without an item. The pointer leads into mPopupPresets and is
// good only until the next insertion or clearing, so callers that go on to change the list take a
// copy.
const Preset* SuperSettingsView::GetItemPreset(std::int32_t inIndex) const
{
    const VNT::PopUpItem* item = mPresetPopup->GetItem(inIndex);
    if (item == nullptr || item->separator)
        return nullptr;
    return &mPopupPresets[static_cast<std::size_t>(item->value)];
}

// Looks for the same type and index first, then falls back to the name, which still finds a preset
// whose index has changed. Separators have empty text, so an empty name is not searched for.
std::int32_t SuperSettingsView::FindPresetItem(const Preset& inPreset) const
{
    for (std::int32_t i = 0; i < mPresetPopup->GetItemCount(); ++i) {
        const Preset* listed = GetItemPreset(i);
        if (listed != nullptr && listed->GetType() == inPreset.GetType() && listed->GetIndex() == inPreset.GetIndex())
            return i;
    }
    // Not for the custom preset: a user preset may be called "Custom" too.
    if (inPreset.IsCustom() || inPreset.GetName().empty())
        return kNoItem;
    return mPresetPopup->FindItemByText(inPreset.GetName().c_str());
}

void SuperSettingsView::SelectCurrentPreset()
{
    const std::int32_t item = FindPresetItem(mTranscoder->GetCurrentPreset());
    if (item != kNoItem)
        mPresetPopup->SetSelectedIndex(item);
    else
        EnsureCustomPresetEntry(Preset::Custom());
}

// Does nothing but select if the custom entry already heads the list. Otherwise the separator goes
// in first and the preset is inserted above it: A, B becomes separator, A, B and then Custom,
// separator, A, B. An empty list gets no separator.
void SuperSettingsView::EnsureCustomPresetEntry(const Preset& inPreset)
{
    if (!mPresetPopup)
        return;

    const Preset* first = GetItemPreset(0);
    if (first == nullptr || !first->IsCustom()) {
        if (mPresetPopup->GetItemCount() > 0)
            InsertSeparator(*mPresetPopup, 0);
        InsertPresetItem(inPreset, 0);
    }
    mPresetPopup->SetSelectedIndex(0);
}

void SuperSettingsView::OnPresetSelected()
{
    const Preset* selected = GetItemPreset(mPresetPopup->GetSelectedIndex());
    if (selected == nullptr)
        return;

    // Copied because refilling the popup empties the vector that the pointer leads into. The
    // previous preset has to be read before ApplyPreset can replace it.
    const Preset chosen = *selected;
    const Preset previous = mTranscoder->GetCurrentPreset();
    VNT::Result result = VNT::kSuccess;
    try {
        const VNT::ScopedCursor busy;
        result = mTranscoder->ApplyPreset(chosen, true, false);
    } catch (...) {
        // The earlier preset is restored before the error is shown, so the dialog behind the box
        // is consistent again. ShowCurrentError must stay inside this handler, where the exception
        // is still the current one; the one ReturnToPreset may swallow has ended by then.
        ReturnToPreset(previous);
        ShowCurrentError(*this, kPresetSelectionErrors);
        return;
    }

    // The whole list, because a "Custom" entry that only stood in for an unlisted preset has to go with it.
    FillPresetPopup();
    // Failure reported by result instead of by exception does not restore the previous preset; the
    // list is refilled from the model's state and then the message appears. The busy cursor has
    // already gone out of scope.
    if (ZUP::Failed(result))
        ShowErrorBox(*this, kPresetErrorCaption, Localize(kPresetApplyFailed));
}

// Lets no exception from ApplyPreset escape, and selects whatever preset the model ends up with,
// even if the return itself failed.
void SuperSettingsView::ReturnToPreset(const Preset& inPreset)
{
    try {
        mTranscoder->ApplyPreset(inPreset, true, true);
    } catch (...) {
        // The user is about to hear of the failure that made this necessary.
    }
    SelectCurrentPreset();
}

} // namespace VNTUI
