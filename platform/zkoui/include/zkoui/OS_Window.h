#pragma once

#include <zkoui/UI_SubView.h>

namespace zkoui::ui {

enum Activation : int { kActivation_Activated = 0, kActivation_Deactivated = 1 };

/// A top-level window. Its one child is the content view, to which the views are added. A host that has no node of
/// its own to open dialogs over can make one of these and never show it.
class OS_Window : public UI_Container {
public:
    /// inSupplier and inParent may be null. The parent is not held; the window stays above the parent's window.
    OS_Window(const drawing::SupplierInterface* inSupplier, const UTF16String& inTitle, const PointF& inContentSize,
              UI_Node* inParent = nullptr);

    UI_SubView* GetContentView() const { return mContentView.get(); }

    void SetTitle(const UTF16String& inTitle);
    UTF16String GetTitle() const;

    /// Puts the window on screen and activates it, or takes it off.
    void ShowWindow(bool inShow);
    bool IsOnScreen() const;

    void SetContentSize(const PointF& inSize);
    void SetMinimumSize(const PointF& inSize);
    PointF GetMinimumSize() const;
    /// Keeps the user from changing the present size.
    void FixSize();
    /// Over the parent's window when that is on screen, else on the screen.
    void Center();

    /// The window's frame, the window system's decoration included: what is read can be set again on a later window
    /// without drift. After the window left the screen, where it last was. The content is the frame's size less the
    /// decoration, which the window system tells only once the window is on screen.
    ScreenRect UI_GetGlobalStructureRect() const;
    void UI_SetGlobalStructureRect(const ScreenRect& inRect);

    /// Queues a message for UI_HandleOSEvent. Any thread may call this while the window lives; messages arrive in
    /// order, also while a nested modal window runs, and those pending when the window goes are dropped.
    void PostMessageW(std::uint32_t inMessage, std::uintptr_t inWParam, std::intptr_t inLParam = 0);

    /// The window's widget, as a parent for windows made outside the toolkit. inCreateNative also makes the window
    /// system's window, should it not exist yet.
    QWidget* GetPlatformWindow(bool inCreateNative) const;

    /// Writes the content as a PNG image, at the screen's resolution.
    bool SaveAsPNG(const UTF16String& inPath) const;

    virtual bool UI_HandleOSEvent(const OSEvent& inEvent);
    virtual void UI_ActivationChanged(Activation inState);
    /// The user clicked the close box; the base takes the window off the screen.
    virtual void UI_CloseRequested();

    UI_Node* UI_GetParentNode() const override;
    const drawing::SupplierInterface* UI_GetDrawSupplier() const override;
    UTF16String UI_GetDisplayText() const override { return GetTitle(); }
    /// Gives the bounds to the content view.
    void UI_SizeChanged(const RectF& inBounds) override;

protected:
    UTF16String GetDefaultAccessibleName() const override { return GetTitle(); }

private:
    drawing::SupplierPtr mSupplier;
    UI_SubViewPtr mContentView;
};

/// The usable area of each screen, the primary one first.
std::vector<ScreenRect> GetScreenRects();

/// inRect cut to the size of the screen that holds most of it and slid wholly onto that screen; when it lies on none
/// of inScreens, cut to the first one and centred there.
ScreenRect BringOntoScreen(const ScreenRect& inRect, const std::vector<ScreenRect>& inScreens);

} // namespace zkoui::ui
