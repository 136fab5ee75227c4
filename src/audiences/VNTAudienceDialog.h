#pragma once

#include <zkoui/UI_Node.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// Adds, duplicates, renames and removes the exporter's audiences. Every change goes into the model at once, so it
/// does not matter how the dialog is closed.
class VNTAudienceDialog {
public:
    /// Runs the dialog modally and answers the toolkit's response.
    virtual int Run() = 0;
    virtual ~VNTAudienceDialog() = default;
};

/// The node is a VNTAudienceDialog. Only for use while the library's UI resources are held.
zkoui::ui::UI_NodePtr CreateAudienceDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder,
                                           zkoui::ui::UI_Node& inParent);

} // namespace VNTUI
