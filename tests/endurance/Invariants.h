#pragma once

#include <string>
#include <vector>

namespace VNT {
class Transcoder;
}

namespace zkoui::ui {
class UI_Node;
}

namespace test {

/// What is wrong between the main window, the model and the exporter; nothing when all is well. Ask while the window
/// is at rest: no drag under way, no posted call waiting and no other window over it.
std::vector<std::string> FindBrokenInvariants(zkoui::ui::UI_Node& inWindow, VNT::Transcoder& inModel);

} // namespace test
