#pragma once

#include "Command.h"

#include <Kilnhouse/CuePointStore.h>
#include <ZUP/Station.h>
#include <ZUP/Timecode.h>
#include <yrn/MultiColumnList.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The cue-point editor: the points of the exporter's store, and the parameters of the selected one. Every change is
/// a command on the model's undo stack, and the lists show only what the store has accepted. New points get the time
/// that the preview last announced, and selecting one moves the preview there.
///
/// Its first child is a zkocore::arrange::DynamicGroup of two sections, one for each list.
class CuePointsView : public zkoui::ui::UI_SubView, public ZUP::Listener {
public:
    CuePointsView(boost::shared_ptr<VNT::Transcoder> inTranscoder, Kilnhouse::CuePointStoreRef inStore);
    ~CuePointsView() override;

    float GetSectionHeight() const { return mSectionHeight; }
    Kilnhouse::CuePointStoreRef GetCuePointStore() const { return mStore; }

    /// For when the window has closed: from now on the view neither hears the model nor changes the store, not even
    /// for an edit that was still open.
    void Retire();

    void OnMessage(const ZUP::Message& inMessage) override;

private:
    enum class CuePointUpdateType { kName = 0, kType = 1 };
    enum class ParamUpdateType { kName = 0, kValue = 1 };

    using Cells = std::vector<zkoui::ui::UI_NodePtr>;

    // CuePointsView.cpp: what is shown
    void BuildLayout();
    void SetUpLists();
    void SetUpButtons();
    Cells MakeCuePointCells(std::size_t inRow);
    Cells MakeParameterCells(std::size_t inRow);
    void RebuildCuePointList();
    void RebuildParameterList();
    void UpdateParameterTitle();
    void UpdateButtons();
    /// Deleting a pair needs a pair, not just a point, to be selected.
    void UpdateRemoveParameterButton();
    void UpdateAddButton();
    void OnCuePointSelectionChanged();
    void SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);
    /// Null without a selection.
    const Kilnhouse::CuePoint* GetSelectedCuePoint() const;
    /// The first row whose point is not before the preview's time.
    std::size_t FindRowForCurrentTime() const;

    // CuePointsViewCommands.cpp: what changes the store
    void AddCuePoint();
    void RemoveSelectedCuePoints();
    void OnCuePointCellChanged(std::size_t inRow, CuePointUpdateType inType, zkoui::ui::UI_Node& inCell);
    void AddParameter();
    void RemoveSelectedParameter();
    void OnParamCellChanged(std::size_t inRow, ParamUpdateType inType, const zkoui::ui::UI_Node& inCell);
    void LoadCuePointsFromFile();
    void SaveCuePointsToFile();
    bool UpdateCuePoint(std::size_t inRow, const Kilnhouse::CuePoint& inChanged);
    /// False when the store refused; the lists have then been rebuilt from it.
    bool Run(const VNT::CommandRef& inCommand);

    const boost::shared_ptr<VNT::Transcoder> mTranscoder;
    const Kilnhouse::CuePointStoreRef mStore;
    std::vector<Kilnhouse::CuePoint> mCuePoints; ///< One for each row.
    ZUP::Timecode mTimecode;                     ///< The preview's time and display format.
    boost::intrusive_ptr<yrn::MultiColumnList> mCuePointList;
    boost::intrusive_ptr<yrn::MultiColumnList> mParameterList;
    zkoui::ui::UI_NodePtr mAddButton;
    zkoui::ui::UI_NodePtr mRemoveButton;
    zkoui::ui::UI_NodePtr mSaveButton;
    zkoui::ui::UI_NodePtr mAddParameterButton;
    zkoui::ui::UI_NodePtr mRemoveParameterButton;
    float mSectionHeight = 0;
    bool mRetired = false;
    ZUP::Subscription mModelMessages;
};

} // namespace VNTUI
