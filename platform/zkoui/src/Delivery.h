#pragma once

#include <zkoui/UI_Node.h>

namespace zkoui::ui {

/// A reference that keeps the node alive; empty for one that is not counted yet (or any more), which taking and
/// dropping a reference would delete.
UI_NodePtr Hold(UI_Node* inNode);

/// Counts the scopes of one kind that are open on the UI thread.
template <typename Tag>
class NestingScope {
public:
    NestingScope() { ++sDepth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { --sDepth; }

    static bool IsOpen() { return sDepth > 0; }

private:
    static inline int sDepth = 0;
};

/// Qt has called into a node, so some widget's code is on the stack.
using DeliveryScope = NestingScope<struct DeliveryTag>;
using DrawingScope = NestingScope<struct DrawingTag>;
using LayoutScope = NestingScope<struct LayoutTag>;

/// Runs a handler on behalf of Qt: the node is held meanwhile, and an exception is shown in a message box. Nothing is
/// delivered to a node whose tree is being destroyed. Answers false when the handler threw.
bool Deliver(UI_Node& inNode, const std::function<void()>& inHandler);

void ShowContractDialog(const char* inExpression, const char* inFile, int inLine);

} // namespace zkoui::ui
