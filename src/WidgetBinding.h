#pragma once

#include <Kilnhouse/ExporterParam.h>
#include <VNT/IVNTPropertyWidget.h>

namespace VNT {

using PropertyWidgetRef = IVUnknownRef<IVNTPropertyWidget>;

/// Where a new widget goes and whom it reports to.
struct WidgetSite {
    zkoui::ui::UI_SubView* parent;
    WidgetRect rect;
    IVNTPropertyWidgetNotification* notification;
};

/// One way to show a parameter in a widget. `fill` and `write` take only widgets that the same binding created, so a
/// widget is never read as another kind.
struct WidgetBinding {
    /// The widget's user data is the parameter, uncounted. A factory's failure is raised as a VNTVRException.
    PropertyWidgetRef (*create)(const STQ::ParamRef& inParam, const WidgetSite& inSite);
    void (*fill)(const STQ::ParamRef& inParam, IVNTPropertyWidget& ioWidget);
    /// False when the parameter did not take the value as it stands in the widget.
    bool (*write)(const STQ::ParamRef& inParam, IVNTPropertyWidget& inWidget);
};

/// The binding that suits the parameter as it is now; null when no widget can show it.
const WidgetBinding* ChooseWidgetBinding(const STQ::IExporterParam& inParam);

} // namespace VNT
