/*
 * Puts a toolkit text field behind the VNTEditWindow interface and answers the last committed
 * text, not what is being typed. SetText writes mCommittedText and the field together. A finished
 * edit goes through OnChanged, which compares the two, stores a new text and calls the callback.
 */
#include "ControlWindow.h"
#include "WindowFactories.h"

#include <zkoui/UI_TextEdit.h>

namespace VNT {
namespace {

using namespace zkoui::controls;

class VNTEditWindowImpl final : public ControlWindow<VNTEditWindow, UI_TextEdit> {
public:
    // The style is taken from the parameter, as mMultiline is not yet initialised while the base
    // is constructed.
    VNTEditWindowImpl(std::int32_t inID, bool inMultiline)
        : ControlWindow(inID, inMultiline ? kMultilineStyle : 0), mMultiline(inMultiline)
    {
        SetMargins(kHorizontalMargin, 0.0f);
        FollowChanges(&VNTEditWindowImpl::OnChanged);
    }

    Result SetText(const zkocore::UTF16Char* inText) override
    {
        if (inText == nullptr)
            return kErrNullArgument;
        mCommittedText = inText;
        UI_TextEdit::SetText(mCommittedText);
        return kSuccess;
    }

    // The pointer leads into mCommittedText, so it must not be kept across SetText or a finished
    // edit.
    const zkocore::UTF16Char* GetText() const override { return mCommittedText.c_str(); }
    bool IsMultiline() const override { return mMultiline; }

    Result SetPasswordMode(bool inPassword) override
    {
        mPassword = inPassword;
        UI_TextEdit::SetPasswordMode(inPassword);
        return kSuccess;
    }

    bool IsPasswordMode() const override { return mPassword; }
    std::int32_t GetKind() const override { return kEditKindText; }

    Result SetTag(std::int32_t inTag) override
    {
        mTag = inTag;
        return kSuccess;
    }

    std::int32_t GetTag() const override { return mTag; }

    Result SetChangeCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mChangeCallback.Set(inCallback, inUserData);
    }

private:
    static constexpr std::uint32_t kMultilineStyle = kStyle_Multiline | kStyle_WordWrap;
    static constexpr float kHorizontalMargin = 4.0f;

    void OnChanged(ChangeKind inKind)
    {
        // After SetText with "A", typing "AB" leaves GetText at "A" until the finish, which stores
        // "AB" before the callback asks for it. Another finish with "AB" is silent.
        if (inKind != kChange_Finish || UI_TextEdit::GetText() == mCommittedText)
            return;
        mCommittedText = UI_TextEdit::GetText();
        mChangeCallback(this);
    }

    zkocore::UTF16String mCommittedText;
    const bool mMultiline;
    bool mPassword = false;
    std::int32_t mTag = 0;
    ChangeCallback mChangeCallback;
};

} // namespace

Result CreateEditWindow(VNTEditWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent, bool inMultiline)
{
    return CreateControlWindow<VNTEditWindowImpl>(outWindow, inID, inParent, inMultiline);
}

} // namespace VNT
