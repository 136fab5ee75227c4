#pragma once

#include "Exceptions.h"
#include "IVNTPropertyWidgetImpl.h"
#include "WindowFactories.h"

#include <VNT/PropertyWidgets.h>
#include <zkoui/UI_Node.h>

#include <vector>

namespace VNT {

/// Base of the ten kinds of property widget. It passes the common operations on to the kind's rows, and its
/// windows' events on to the listener. The widget is held for the length of every event, so the listener may
/// release it.
///
/// A kind's constructor creates its windows and rows; CreatePropertyWidget then lays it out.
template <class Interface>
class PropertyWidget : public Counted<Interface> {
public:
    Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) override
    {
        return AnswerQuery(*this, {Interface::kIID, IVNTPropertyWidget::kIID}, inInterfaceID, outInterface);
    }

    std::int32_t GetID() const override { return mRow->GetID(); }
    std::int32_t ReservedA() override { return mRow->ReservedA(); }
    UserData GetUserData() const override { return mRow->GetUserData(); }
    StateFlags GetState() const override { return mRow->GetState(); }
    const zkocore::UTF16Char* GetLabel() const override { return mRow->GetLabel(); }
    const zkocore::UTF16Char* GetTooltip() const override { return mRow->GetTooltip(); }
    zkoui::ui::UI_SubView* GetParent() const override { return mRow->GetParent(); }
    bool GetShowLabel() const override { return mRow->GetShowLabel(); }
    float GetLabelPreferredWidth() const override { return mRow->GetLabelPreferredWidth(); }
    float GetLabelWidth() const override { return mRow->GetLabelWidth(); }

    UserData SetUserData(UserData inUserData) override { return SetInAllRows(&Row::SetUserData, inUserData); }
    Result SetState(StateFlags inState) override { return mRow->SetState(inState); }
    Result SetTooltip(const zkocore::UTF16Char* inText) override { return SetInAllRows(&Row::SetTooltip, inText); }
    Result SetParent(zkoui::ui::UI_SubView* inParent) override { return SetInAllRows(&Row::SetParent, inParent); }
    Result SetShowLabel(bool inShow) override { return SetInAllRows(&Row::SetShowLabel, inShow); }
    Result SetLabelWidth(float inWidth) override { return SetInAllRows(&Row::SetLabelWidth, inWidth); }

    Result SetLabel(const zkocore::UTF16Char* inLabel) override
    {
        const Result result = SetInAllRows(&Row::SetLabel, inLabel);
        for (VNTWindow* field : mSideFields)
            field->GetNode()->UI_SetAccessibleName(GetLabel());
        return result;
    }

    Result SetNotification(IVNTPropertyWidgetNotification* inNotification,
                           IVNTPropertyWidgetNotification** outPrevious) override
    {
        if (outPrevious != nullptr)
            GetNotification(outPrevious);
        return SetInAllRows(&Row::SetNotification, inNotification, nullptr);
    }

    Result GetNotification(IVNTPropertyWidgetNotification** outNotification) const override
    {
        return mRow->GetNotification(outNotification);
    }

    float GetHeight() const final
    {
        WidgetRect rect;
        return GetRect(&rect)->Height();
    }

    Result SetRect(WidgetRect* ioRect) final
    {
        if (ioRect == nullptr)
            return kErrNullArgument;
        if (mFixedHeight)
            ioRect->bottom = ioRect->top + GetFixedHeight(ioRect->Width());
        const Result result = Layout(*ioRect);
        if (!ZUP::Failed(result))
            mRect = *ioRect;
        return result;
    }

    WidgetRect* GetRect(WidgetRect* outRect) const override
    {
        if (outRect != nullptr)
            *outRect = mRect;
        return outRect;
    }

protected:
    using Row = IVNTPropertyWidgetImpl;

    explicit PropertyWidget(const WidgetSetup& inSetup) : mFixedHeight(inSetup.fixedHeight) {}

    virtual float GetFixedHeight(float inWidth) const = 0;
    virtual Result Layout(const WidgetRect& inRect) { return SetInAllRows(&Row::Layout, inRect); }

    /// The user has committed a change in a window that has ForwardChangeEvent as its callback.
    virtual void OnWindowChanged(VNTWindow&) { NotifyChanged(); }

    /// Builds a row over the control, with both reporting the pointer. The first row is the shown one.
    Row& AddRow(VNTWindow& ioControl, const WidgetSetup& inSetup)
    {
        mRows.push_back(IVUnknownRef<Row>::Adopt(new Row(ioControl, inSetup)));
        mRows.back()->SetChangeCallback(ForwardHoverEvent, Self());
        mRow = mRows.front().Get();
        return *mRows.back();
    }

    /// Has screen readers call a field that lies beside the row by the row's label.
    void NameAfterLabel(VNTWindow& ioField)
    {
        mSideFields.push_back(&ioField);
        ioField.GetNode()->UI_SetAccessibleName(GetLabel());
    }

    NotificationRef GetListener() const
    {
        NotificationRef listener;
        GetNotification(listener.Receive());
        return listener;
    }

    void NotifyChanged()
    {
        if (const NotificationRef listener = GetListener())
            listener->OnWidgetChanged(this);
    }

    /// The user word of the two callbacks below.
    UserData Self() { return reinterpret_cast<UserData>(this); }

    static Result ForwardChangeEvent(VNTWindow* inWindow, UserData inSelf)
    {
        if (const auto self = Hold(inSelf))
            self->OnWindowChanged(*inWindow);
        return kSuccess;
    }

    static Result ForwardHoverEvent(std::int32_t inEvent, UserData inSelf, VNTWindow*)
    {
        if (const auto self = Hold(inSelf)) {
            if (const NotificationRef listener = self->GetListener())
                listener->OnWidgetHover(inEvent, self.Get());
        }
        return kSuccess;
    }

    /// Empty for a widget that is being destroyed: as one of its windows goes, the pointer may enter the next.
    static IVUnknownRef<PropertyWidget> Hold(UserData inSelf)
    {
        auto* self = reinterpret_cast<PropertyWidget*>(inSelf);
        return IVUnknownRef<PropertyWidget>(self->IsReleased() ? nullptr : self);
    }

    Row* mRow = nullptr; ///< the shown one
    WidgetRect mRect;    ///< the last one that the widget fitted into

private:
    /// The rows are alike, so the last one's answer stands for all.
    template <class Answer, class... Parameters, class... Arguments>
    Answer SetInAllRows(Answer (Row::*inSetter)(Parameters...), const Arguments&... inArguments)
    {
        Answer answer{};
        for (const IVUnknownRef<Row>& row : mRows)
            answer = (row.Get()->*inSetter)(inArguments...);
        return answer;
    }

    const bool mFixedHeight;
    std::vector<VNTWindow*> mSideFields;
    std::vector<IVUnknownRef<Row>> mRows;
};

/// Calls a factory of WindowFactories.h for a widget's constructor.
template <class Window, class... Extra>
IVUnknownRef<Window> AddWindow(Result (*inFactory)(Window**, std::int32_t, zkoui::ui::UI_SubView*, Extra...),
                               const WidgetSetup& inSetup, Extra... inExtra)
{
    IVUnknownRef<Window> window;
    CheckCreation(inFactory(window.Receive(), inSetup.id, inSetup.parent, inExtra...));
    return window;
}

inline bool HasNullArgument(const void* inOut, const WidgetSetup& inSetup)
{
    return inOut == nullptr || inSetup.parent == nullptr || inSetup.rect == nullptr;
}

/// The body of the exported factories.
template <class Widget, class Interface, class... Arguments>
Result CreatePropertyWidget(Interface** outWidget, const WidgetSetup& inSetup, Arguments... inArguments)
{
    if (HasNullArgument(outWidget, inSetup))
        return kErrNullArgument;
    *outWidget = nullptr;
    try {
        auto widget = IVUnknownRef<Interface>::Adopt(new Widget(inSetup, inArguments...));
        // A rectangle that is too small is no failure here: the caller may only be about to give the real one.
        widget->SetRect(inSetup.rect);
        *outWidget = widget.Detach();
        return kSuccess;
    } catch (const VNTVRException& exception) {
        return exception.GetResult();
    }
}

} // namespace VNT
