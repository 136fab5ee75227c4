#pragma once

#include "Messages.h"
#include "ScriptedHost.h"
#include "TestFormats.h"
#include "Transcoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// Hands the messages of a station to a function.
class MessageTap : public ZUP::Listener {
public:
    MessageTap(const ZUP::StationID& inStation, std::function<void(const ZUP::Message&)> inHandler)
        : mHandler(std::move(inHandler)), mSubscription(inStation, *this)
    {
    }

    void OnMessage(const ZUP::Message& inMessage) override { mHandler(inMessage); }

private:
    std::function<void(const ZUP::Message&)> mHandler;
    ZUP::Subscription mSubscription;
};

/// A model over the test formats and the scripted host, with its presets and preferences in the sandbox.
class ModelFixture : public testing::Test {
protected:
    ModelFixture();

    /// Ends the model, as a program's exit would, and makes a new one with one tiny source. Without a format's
    /// name the model chooses.
    void
    Start(zkocore::UTF16View inFormat = {},
          std::unique_ptr<VNT::AbstractOptiboardCallbacks> inCallbacks = std::make_unique<VNT::OptiboardCallbacks>());
    void AddSource(double inSeconds = 10);

    /// Writes an integer of the current target and announces it, as a parameter row does.
    void Edit(zkocore::UTF16View inIdentifier, std::int32_t inValue);
    void EditWidth(std::int32_t inWidth);

    /// Applies a preset, as the preset pop-up does.
    ZUP::Result Pick(VNT::PresetType inType, zkocore::UTF16View inName = {});

    Kilnhouse::PresetRef GetExporterSettings() const;

    /// "name width", such as "Small 320". Fails the test unless the host would read the exporter's very settings.
    std::string DescribeCurrent() const;

    std::shared_ptr<HostScript> mScript;
    boost::shared_ptr<VNT::Transcoder> mModel;
};

} // namespace test
