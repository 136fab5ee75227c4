#pragma once

#include <zkoui/UI_HotText.h>
#include <zkoui/UI_TextEdit.h>

#include <limits>

namespace zkoui::controls {

/// A number that the user drags sideways, steps with the up and down keys, or types after a click, Enter, Space, F2 or
/// a digit. What the user enters is rounded to the decimal places and kept in the range; text that is no number leaves
/// the value. SetValue shows any value as it is.
class UI_HotTextNumber : public UI_HotText {
public:
    enum FormatFlags : std::uint32_t {
        kFormat_FixedDecimals = 0x8, ///< keep trailing zeros
    };

    /// A drag changes the value by one increment for this distance, ten with Shift.
    static constexpr float kPixelsPerIncrement = 2.0f;
    /// Removes the editor once an in-place edit has ended.
    static constexpr ui::TimerID kRemoveEditorTimer = 1;

    /// Value 0, no limits, no decimal places, increment 1.
    UI_HotTextNumber();

    void SetValue(double inValue);
    double GetValue() const { return mValue; }
    /// Shows a dash until the next SetValue.
    void SetValueUnknown();
    bool IsValueUnknown() const { return mUnknown; }
    void SetMinValue(double inMinimum) { mMinimum = inMinimum; }
    double GetMinValue() const { return mMinimum; }
    void SetMaxValue(double inMaximum) { mMaximum = inMaximum; }
    double GetMaxValue() const { return mMaximum; }
    void SetIncrement(double inIncrement) { mIncrement = inIncrement; }
    void SetDecimalPlaces(int inPlaces);
    void SetFormatFlags(std::uint32_t inFlags);
    std::uint32_t GetFormatFlags() const { return mFormatFlags; }

    /// The editor is the first child and is shown; still true while its finish or cancel is being reported.
    bool IsEditingInPlace() const;

    /// The base makes a UI_TextEdit and passes it to OpenInPlaceEditor.
    virtual void BeginInPlaceEdit();
    /// Passes the editor's steps on as the control's own. At finish UpdateValueFromEdit comes first; after finish and
    /// cancel the editor is hidden and kRemoveEditorTimer installed.
    virtual void TextEditChanged(const UI_InteractiveControlChangedMessage& inMessage);
    /// Sets the text from the value; called by SetValue.
    virtual void UpdateStringFromValue();
    virtual void UpdateValueFromEdit();
    virtual void UpdateEditFromValue();

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    bool UI_DoCursor(ui::UI_Node* inTarget, const PointF& inPosition) override;
    bool UI_DoTimerNotify(ui::TimerID inID) override;

protected:
    /// Removes a previous editor and, with the building counter raised, makes inEditor the in-place editor: it gets the
    /// control's bounds, font and alignment, its text through UpdateEditFromValue, and reports to TextEditChanged.
    /// Then it takes the focus with its text selected.
    void OpenInPlaceEditor(const boost::intrusive_ptr<UI_TextEdit>& inEditor);
    void RemovePreviousInPlaceEdit();
    /// The first child; raises the conversion error when that is no text edit.
    UI_TextEdit& GetInPlaceEditor() const;
    /// The building counter is above zero.
    bool IsBuildingInPlaceEdit() const { return mBuildingCount > 0; }
    /// Milliseconds between the end of an edit and the removal of its editor.
    static constexpr int kInPlaceEditDelay = 1;

    /// The value rounded to the decimal places and brought into the range.
    double Constrain(double inValue) const;

private:
    class DragCapture;

    void Step(double inIncrements);

    double mValue = 0.0;
    double mMinimum = std::numeric_limits<double>::lowest();
    double mMaximum = std::numeric_limits<double>::max();
    double mIncrement = 1.0;
    int mDecimalPlaces = 0;
    std::uint32_t mFormatFlags = 0;
    int mBuildingCount = 0;
    bool mUnknown = false;
};

} // namespace zkoui::controls
