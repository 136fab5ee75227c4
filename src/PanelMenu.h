#pragma once

#include <zkoui/OS_Menu.h>

#include <boost/shared_ptr.hpp>

#include <functional>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The menu of the settings tabs: the render switches, the audiences and the metadata command. It is filled from the
/// model each time it opens.
class PanelMenu {
public:
    explicit PanelMenu(boost::shared_ptr<VNT::Transcoder> inTranscoder) : mTranscoder(std::move(inTranscoder)) {}

    void SetMetadataCommand(std::function<void()> inCommand) { mMetadataCommand = std::move(inCommand); }

    /// While the item is disabled the model's switch is off, even one that the host turned on meanwhile: a greyed
    /// check mark could neither be trusted nor taken away.
    void SetUsePreviewFilesEnabled(bool inEnabled);

    /// Opens the menu at a point of the view and carries out the user's choice.
    void Run(zkoui::ui::UI_Node& inView, const zkoui::PointF& inPoint);

private:
    void RefreshPanelMenu();
    void AppendAudienceItems();
    bool ExporterSupportsMetafold() const;
    void RunMetadataCommand() const;
    void ToggleSwitch(int inItemID);
    void SelectAudience(int inItemID);

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    zkoui::ui::OS_Menu mMenu;
    std::function<void()> mMetadataCommand;
    bool mUsePreviewFilesEnabled = true;
};

} // namespace VNTUI
