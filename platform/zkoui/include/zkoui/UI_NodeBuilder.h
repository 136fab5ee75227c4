#pragma once

#include <zkoui/OS_ResourceManager.h>
#include <zkoui/UI_SubView.h>

#include <zkocore/Xml.h>

namespace zkoui::ui {

/// The attributes of one element of a layout. A value that cannot be read raises the core library's error.
class LayoutAttributes {
public:
    explicit LayoutAttributes(const zkocore::xml::Element& inElement) : mElement(inElement) {}

    std::string GetString(const std::string& inName) const;
    /// Localised when it has the form "($$$/key=text)".
    UTF16String GetText(const std::string& inName) const;
    float GetNumber(const std::string& inName, float inDefault) const;
    /// "true" or "false".
    bool GetBool(const std::string& inName, bool inDefault) const;
    /// "left, top, width, height"; empty when the attribute is missing.
    RectF GetRect(const std::string& inName) const;

private:
    const zkocore::xml::Element& mElement;
};

/// Builds node trees from XML layouts. An element's name is the node's class and its child elements are its children:
///
///     <UI_TransformSubView id="Root" frame="0, 0, 369, 151">
///         <UI_TextButton id="ButtonOK" frame="164, 118, 90, 22" text="($$$/App/OK=OK)"/>
///     </UI_TransformSubView>
///
/// Every class takes: id, frame, binding (LayoutBinding flags, decimal), toolTip, accessibleName, and the switches
/// shown, disabled, wantsFocus and layoutChildren. Besides:
///
///     UI_SubView, UI_TransformSubView, UI_LayoutView
///     UI_ArrangementView             arrangement (0 row, 1 column), spacing
///     UI_StaticText                  text, fontSize, alignment, truncation, multiline
///     UI_TextEdit, UI_TextEdit_S     text, fontSize
///     UI_TextButton                  text, fontSize
///     UI_Checkbox                    text, fontSize, value
///     UI_PictureButton               springLoaded, alwaysDrawBorder
class UI_NodeBuilder {
public:
    /// Makes a node from the attributes of its own; the builder applies the common ones and adds the children.
    using Factory = std::function<UI_SubViewPtr(const LayoutAttributes&)>;

    /// Adds a class to the layouts' vocabulary for as long as it lives; meant to be a static object of its library.
    class Registration {
    public:
        Registration(std::string inClassName, Factory inFactory);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        std::string mClassName;
    };

    /// Builds "layouts/<name>.xml". A missing or malformed layout, or an unknown class, raises the core library's
    /// error.
    static UI_SubViewPtr Build(const utility::OS_ResourceManager& inResources, const std::string& inLayoutName);
    static UI_SubViewPtr BuildFromXml(std::string_view inXml);
};

} // namespace zkoui::ui
