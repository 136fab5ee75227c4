#pragma once

#include <zkoui/UI_Node.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// Offers the system audiences. OK adds the checked ones to the exporter, or none and stays open when they would be
/// too many.
class VNTSystemAudiencesDialog {
public:
    /// Runs the dialog modally and answers the toolkit's response.
    virtual int Run() = 0;
    virtual ~VNTSystemAudiencesDialog() = default;
};

/// The node is a VNTSystemAudiencesDialog. Only for use while the library's UI resources are held.
zkoui::ui::UI_NodePtr CreateSystemAudiencesDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder,
                                                  zkoui::ui::UI_Node& inParent);

} // namespace VNTUI
