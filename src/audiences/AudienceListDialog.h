#pragma once

#include <yrn/UIMultiTreeList.h>
#include <zkoui/UI_ArchivedDialog.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Targets;
class Transcoder;
} // namespace VNT

namespace VNTUI {

/// What the two audience dialogs share: a list with the columns name and bit rate, and an OK button.
class AudienceListDialog : public zkoui::ui::UI_ArchivedDialog {
public:
    /// Makes the columns and rows and centres the dialog. The creator calls it once.
    void Populate();

    bool UI_DoMouseEvent(UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_WantsKeyboardFocus() const override { return true; }

protected:
    struct Description {
        const char* layoutName;
        const char* listID;
        const char* titleKey; ///< @0 is the targets' noun
        float nameIndent;
    };

    /// Raises VNT::VNTNullArgumentException without a model.
    AudienceListDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder, UI_Node& inParent,
                       const Description& inDescription);

    /// An error of the model ends it silently.
    virtual void FillList() = 0;

    const boost::shared_ptr<VNT::Transcoder>& GetModel() const { return mTranscoder; }
    VNT::Targets& GetTargets() const;
    yrn::UIMultiTreeList& GetList() const { return *mList; }
    ButtonPtr GetButton(std::string_view inID) { return GetNodeForID<zkoui::controls::UI_TextButton>(inID); }
    zkocore::UTF16String LocalizeWithNoun(const char* inKey) const;

private:
    void SetupColumns();

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    boost::intrusive_ptr<yrn::UIMultiTreeList> mList;
    float mNameIndent;
};

} // namespace VNTUI
