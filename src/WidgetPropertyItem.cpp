/*
 * Ties one parameter to one widget as a row. Create picks the binding, builds the widget and fills
 * it, and later fills and writes go through that same binding. A change in the widget travels
 * through the change handler to OnWidgetChanged, which writes the value, scales a linked frame
 * side, commits and broadcasts through the transcoder. Visibility, the group's disabling and the
 * parameter's own flags are merged into one widget state, which is applied again whenever one of
 * them is updated through the row.
 */
#include "WidgetPropertyItem.h"

#include "Counted.h"
#include "FrameSizeLink.h"
#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <VNT/PropertyWidgets.h>
#include <zkocore/Error.h>

namespace VNT {

/// The widget's listener. It is counted apart from the row, because the widget still holds it when a callback has
/// ended the row.
class WidgetPropertyItem::WidgetPropertyItemChangeHandler : public Counted<IVNTPropertyWidgetNotification> {
public:
    explicit WidgetPropertyItemChangeHandler(WidgetPropertyItem& inRow) : mWidgetItem(&inRow) {}

    void Detach() { mWidgetItem = nullptr; }

    Result QueryInterface(const ZUP::Guid&, void**) override { return kErrNotSupported; }

    Result OnWidgetChanged(IVNTPropertyWidget*) override
    {
        return Deliver([](WidgetPropertyItem& ioRow) { ioRow.OnWidgetChanged(); });
    }

    Result OnWidgetHover(std::int32_t inEvent, IVNTPropertyWidget*) override
    {
        return Deliver([&](WidgetPropertyItem& ioRow) { ioRow.OnWidgetHover(inEvent); });
    }

private:
    template <class Event>
    Result Deliver(Event inEvent)
    {
        if (mWidgetItem == nullptr)
            return kErrNullArgument;
        // Keeps the row alive until the event is done, since a broadcast inside it can make the
        // pane drop the row.
        const IVUnknownRef<WidgetPropertyItem> row(mWidgetItem);
        inEvent(*row);
        return kSuccess;
    }

    // Uncounted, because the row holds this handler and a counted pointer back would keep both
    // alive for ever. Null once the row is gone.
    WidgetPropertyItem* mWidgetItem;
};

IVUnknownRef<WidgetPropertyItem> WidgetPropertyItem::Create(const STQ::ParamRef& inParam,
                                                            zkoui::ui::UI_SubView* inParent, const WidgetRect& inRect,
                                                            const boost::shared_ptr<Transcoder>& inTranscoder)
{
    ZKO_REQUIRE(inParam, "inParamRef!=NULL");
    ZKO_REQUIRE(inParent, "inParent!=NULL");
    const WidgetBinding* binding = ChooseWidgetBinding(*inParam);
    if (binding == nullptr)
        return nullptr;

    IVUnknownRef<WidgetPropertyItem> row(new WidgetPropertyItem(inParam, *binding, inTranscoder));
    row->mWidget = binding->create(inParam, {inParent, inRect, row->mChangeHandler.Get()});
    if (const auto button = row->mWidget.Query<IVNTCmdButtonPropertyWidget>())
        button->SetCommandCallback(OnCommand, reinterpret_cast<UserData>(row.Get()));
    // The base version is called so that the widget's state is not applied before it is filled;
    // UpdateFromParam then applies it once.
    row->PropertyItem::Show();
    row->UpdateFromParam(inParam);
    return row;
}

WidgetPropertyItem::WidgetPropertyItem(const STQ::ParamRef& inParam, const WidgetBinding& inBinding,
                                       boost::shared_ptr<Transcoder> inTranscoder)
    : PropertyItem(inParam->GetParamID()), mTranscoder(std::move(inTranscoder)), mParam(inParam), mBinding(inBinding),
      mChangeHandler(IVUnknownRef<WidgetPropertyItemChangeHandler>::Adopt(new WidgetPropertyItemChangeHandler(*this)))
{
}

WidgetPropertyItem::~WidgetPropertyItem()
{
    mChangeHandler->Detach();
}

void WidgetPropertyItem::UpdateFromParam(const STQ::ParamRef& inParam)
{
    mParam = inParam;
    // The user data is an uncounted pointer to the parameter, so it has to change together with
    // mParam.
    mWidget->SetUserData(reinterpret_cast<UserData>(mParam.Get()));
    mBinding.fill(mParam, *mWidget);
    ApplyWidgetState();
}

bool WidgetPropertyItem::NeedsNewWidget(const STQ::ParamRef& inParam) const
{
    return ChooseWidgetBinding(*inParam) != &mBinding;
}

bool WidgetPropertyItem::IsIntegerField() const
{
    return static_cast<bool>(mWidget.Query<IVNTIntegerPropertyWidget>());
}

void WidgetPropertyItem::SetLabelWidth(float inWidth)
{
    if (inWidth != mWidget->GetLabelWidth())
        mWidget->SetLabelWidth(inWidth);
}

void WidgetPropertyItem::Layout(unsigned inIndent, float inTop, float inWidth)
{
    const float left = GetIndentedLeft(inIndent);
    // The indent shifts the row without narrowing it: left 20 and width 300 end at 320.
    WidgetRect rect{left, inTop, left + inWidth, inTop + GetHeight()};
    mWidget->SetRect(&rect);
}

float WidgetPropertyItem::GetControlRight() const
{
    const auto field = mWidget.Query<IVNTIntegerPropertyWidget>();
    return field ? field->GetControlRight() : 0.0f;
}

void WidgetPropertyItem::Show()
{
    PropertyItem::Show();
    ApplyWidgetState();
}

void WidgetPropertyItem::Hide()
{
    PropertyItem::Hide();
    ApplyWidgetState();
}

void WidgetPropertyItem::Enable()
{
    mDisabledByGroup = false;
    ApplyWidgetState();
}

void WidgetPropertyItem::Disable()
{
    mDisabledByGroup = true;
    ApplyWidgetState();
}

void WidgetPropertyItem::ApplyWidgetState()
{
    // A row taken out by Hide is both hidden and disabled, while a parameter that hides itself in
    // a shown row is only hidden, unless its own flag or the group disables it.
    const bool visible = IsShown() && !mParam->IsHidden();
    const bool disabled = !IsShown() || mDisabledByGroup || mParam->IsDisabled();
    const StateFlags state = (visible ? kStateVisible : kStateHidden) | (disabled ? kStateDisabled : 0);
    if (state != mWidget->GetState())
        mWidget->SetState(state);
}

bool WidgetPropertyItem::WriteWidgetValue()
{
    const bool linked = IsIntegerField() && IsLinkedSide(*mTranscoder, mParam);
    // Read before the write replaces it, because ScaleOtherSide needs the former size.
    const std::int32_t oldSide = linked ? mParam->Read<std::int32_t>() : 0;
    if (!mBinding.write(mParam, *mWidget))
        UpdateFromParam(mParam);
    // An unlinked value goes on to be committed even after a refused write; for a linked side the
    // scaling decides.
    return !linked || ScaleOtherSide(*mTranscoder, mParam, oldSide);
}

void WidgetPropertyItem::OnWidgetChanged()
{
    constexpr std::int32_t kCodecChangedValue = 1;

    if (WriteWidgetValue())
        CommitParamValue(*mTranscoder, mParam);
    if (mParam->GetIdentifier() == Kilnhouse::kVideoCodecParam)
        mTranscoder->Broadcast(CodecChanged(kCodecChangedValue));
    // Sent after the commit, and also when WriteWidgetValue withheld it.
    mTranscoder->Broadcast(SettingsChanged());
}

void WidgetPropertyItem::OnWidgetHover(std::int32_t inEvent)
{
    mTranscoder->Broadcast(UpdateStatusBarDescription(inEvent == kPointerEntered ? mWidget->GetTooltip() : u""));
}

Result WidgetPropertyItem::OnCommand(IVNTCmdButtonPropertyWidget*, UserData inRow)
{
    // Keeps the row, and with it the transcoder that the next line refers to, through broadcasts
    // that can drop the row.
    const IVUnknownRef<WidgetPropertyItem> row(reinterpret_cast<WidgetPropertyItem*>(inRow));
    const Transcoder& transcoder = *row->mTranscoder;
    std::intptr_t scratch = 0;
    transcoder.GetEncoder()->ButtonPressed(FindTopGroup(row->mParam)->GetIdentifier(), row->mParam->GetIdentifier(),
                                           &scratch);
    transcoder.Broadcast(SettingsChanged());
    transcoder.Broadcast(RefreshPropertyVault());
    return kSuccess;
}

} // namespace VNT
