#pragma once

#include "PropertyItem.h"
#include "WidgetBinding.h"

#include <boost/shared_ptr.hpp>

namespace VNT {

class IVNTCmdButtonPropertyWidget;
class Transcoder;

/// The row of one leaf parameter, which it keeps alive. An edit goes into the parameter and the exporter at once and
/// is announced on the model's station; a listener may answer by removing the row.
class WidgetPropertyItem : public PropertyItem {
public:
    /// A shown row with the parameter's ID; empty when no widget suits the parameter.
    static IVUnknownRef<WidgetPropertyItem> Create(const STQ::ParamRef& inParam, zkoui::ui::UI_SubView* inParent,
                                                   const WidgetRect& inRect,
                                                   const boost::shared_ptr<Transcoder>& inTranscoder);

    /// Shows the present value, range, choices and state of the parameter, which becomes the row's.
    void UpdateFromParam(const STQ::ParamRef& inParam);
    /// The parameter has changed so that it calls for another kind of widget.
    bool NeedsNewWidget(const STQ::ParamRef& inParam) const;
    /// The widget is a field for a whole number, and so can take part in the width/height link.
    bool IsIntegerField() const;

    Kind GetItemKind() const override { return Kind::kWidget; }
    float GetLabelPreferredWidth() const override { return mWidget->GetLabelPreferredWidth(); }
    void SetLabelWidth(float inWidth) override;
    void Layout(unsigned inIndent, float inTop, float inWidth) override;
    float GetHeight() const override { return mWidget->GetHeight(); }
    float GetControlRight() const override;
    void Show() override;
    void Hide() override;
    bool IsDisabled() const override { return (mWidget->GetState() & kStateDisabled) != 0; }
    void Enable() override;
    void Disable() override;

private:
    class WidgetPropertyItemChangeHandler;

    WidgetPropertyItem(const STQ::ParamRef& inParam, const WidgetBinding& inBinding,
                       boost::shared_ptr<Transcoder> inTranscoder);
    ~WidgetPropertyItem() override;

    void ApplyWidgetState();
    /// Answers whether the edit stands and is still to be committed.
    bool WriteWidgetValue();
    void OnWidgetChanged();
    void OnWidgetHover(std::int32_t inEvent);
    static ZUP::Result OnCommand(IVNTCmdButtonPropertyWidget* inWidget, UserData inRow);

    boost::shared_ptr<Transcoder> mTranscoder;
    STQ::ParamRef mParam;
    const WidgetBinding& mBinding;
    IVUnknownRef<WidgetPropertyItemChangeHandler> mChangeHandler;
    PropertyWidgetRef mWidget;
    bool mDisabledByGroup = false;
};

} // namespace VNT
