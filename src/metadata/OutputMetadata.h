#pragma once

#include "TXMPMeta.h"

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <optional>
#include <string_view>

namespace zkoui::ui {
class OS_Window;
}

namespace VNT {

class Transcoder;

/// The output's XMP packet in parsed form, and the command that lets the user edit it. While it lives it keeps
/// the libraries running that it could start.
class OutputMetadata : boost::noncopyable {
public:
    enum PanelResult { kPanelFailed = -1, kPacketUnchanged = 0, kPacketChanged = 1 };

    explicit OutputMetadata(boost::shared_ptr<Transcoder> inTranscoder);
    ~OutputMetadata();

    void EnsureInitialized();

    /// Runs the metadata panel on the model's packet, and stores the packet in the model when the user changed it.
    /// A corrupt packet in the model raises XMP_Error and changes nothing. A packet that the panel cannot take, or
    /// one that it gives back and cannot be read, is shown in a message box over inParent and changes nothing.
    PanelResult RunPanel(const zkoui::ui::OS_Window& inParent);

    /// Describes what the exporter will produce, and removes the properties of a medium that it will not.
    void FillDynamicMediaProperties();

    void ParseFromBuffer(std::string_view inBytes);
    void SetPacket(const TXMPMeta& inPacket);

    /// Empty without a packet.
    std::string Serialize() const;

private:
    bool EditInPanel(const zkoui::ui::OS_Window& inParent);

    bool mHoldsBinding = false;
    bool mHoldsPanelLibrary = false;
    bool mHoldsXMPLibrary = false;
    std::optional<TXMPMeta> mPacket;
    boost::shared_ptr<Transcoder> mTranscoder;
};

} // namespace VNT
