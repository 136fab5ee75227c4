/*
 * Turns XML layouts into trees of views. The name of an element selects a factory, the factory
 * reads the attributes special to its class, the common attributes follow, and the children are
 * built the same way and appended in document order. Further classes take part through
 * Registration objects, which keep their factory in the shared map for as long as they live. An
 * unknown class, a malformed value or a missing layout throws, so a caller never receives a tree
 * that is only partly built.
 */
#include <zkoui/UI_NodeBuilder.h>

#include <zkoui/UI_ArrangementView.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_PictureButton.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TextButton.h>
#include <zkoui/UI_TextEdit.h>

#include <zkocore/Localizer.h>

#include <map>

namespace zkoui::ui {

using namespace controls;
using zkocore::utility::MakeCounted;
using zkocore::utility::UTF16to8;

namespace {

[[noreturn]] void ThrowBadLayout(const std::string& inDetail)
{
    zkocore::config::ThrowError("$$$/zko/ui/Error/BadLayout=A layout cannot be built: " + inDetail);
}

int GetInteger(const LayoutAttributes& inAttributes, const std::string& inName, int inDefault)
{
    // The value passes through float, which holds whole numbers exactly up to 16777216, and the
    // cast drops any fraction: 2.9 becomes 2.
    return static_cast<int>(inAttributes.GetNumber(inName, static_cast<float>(inDefault)));
}

template <typename View>
UI_SubViewPtr MakeView(const LayoutAttributes&)
{
    return MakeCounted<View>();
}

template <typename Control>
boost::intrusive_ptr<Control> MakeWithText(const LayoutAttributes& inAttributes)
{
    auto control = MakeCounted<Control>();
    control->SetText(inAttributes.GetText("text"));
    control->SetFontSize(inAttributes.GetNumber("fontSize", kUIFontSize));
    return control;
}

UI_SubViewPtr MakeArrangementView(const LayoutAttributes& inAttributes)
{
    auto view = MakeCounted<UI_ArrangementView>();
    // Without the attribute the view keeps the arrangement it was constructed with, so the default
    // is stated in one place only.
    view->SetArrangementType(GetInteger(inAttributes, "arrangement", view->GetArrangementType()));
    view->SetSpacing(inAttributes.GetNumber("spacing", 0));
    return view;
}

UI_SubViewPtr MakeStaticText(const LayoutAttributes& inAttributes)
{
    auto text = MakeWithText<UI_StaticText>(inAttributes);
    text->SetAlignment(GetInteger(inAttributes, "alignment", kAlign_Left));
    text->SetTextTruncation(GetInteger(inAttributes, "truncation", kTruncate_End));
    text->SetMultiline(inAttributes.GetBool("multiline", false));
    return text;
}

UI_SubViewPtr MakeCheckbox(const LayoutAttributes& inAttributes)
{
    auto box = MakeWithText<UI_Checkbox>(inAttributes);
    box->SetValue(inAttributes.GetBool("value", false));
    return box;
}

UI_SubViewPtr MakePictureButton(const LayoutAttributes& inAttributes)
{
    auto button = MakeCounted<UI_PictureButton>();
    button->SetSpringLoaded(inAttributes.GetBool("springLoaded", true));
    button->SetAlwaysDrawBorder(inAttributes.GetBool("alwaysDrawBorder", false));
    return button;
}

std::map<std::string, UI_NodeBuilder::Factory>& Factories()
{
    // Being local to the function, the map is created on first use, so a static Registration in
    // another source file finds it whatever the order of initialisation. Such an object calls this
    // from its constructor, so the map is complete before it and is destroyed after it.
    static std::map<std::string, UI_NodeBuilder::Factory> factories = {
        {"UI_SubView", MakeView<UI_SubView>},
        {"UI_TransformSubView", MakeView<UI_TransformSubView>},
        {"UI_LayoutView", MakeView<UI_LayoutView>},
        {"UI_ArrangementView", MakeArrangementView},
        {"UI_StaticText", MakeStaticText},
        {"UI_TextEdit", MakeWithText<UI_TextEdit>},
        {"UI_TextEdit_S", MakeWithText<UI_TextEdit_S>},
        {"UI_TextButton", MakeWithText<UI_TextButton>},
        {"UI_Checkbox", MakeCheckbox},
        {"UI_PictureButton", MakePictureButton},
    };
    return factories;
}

void ApplyCommonAttributes(UI_SubView& ioNode, const LayoutAttributes& inAttributes)
{
    ioNode.UI_SetNodeID(inAttributes.GetString("id"));
    // The frame is set while no child from the layout has been added, so the jump from an empty
    // rectangle to the full frame cannot stretch children whose own frames already suit that size.
    ioNode.UI_SetLocalRectF(inAttributes.GetRect("frame"));
    ioNode.UI_SetLayoutBinding(static_cast<std::uint32_t>(GetInteger(inAttributes, "binding", 0)));
    ioNode.UI_SetToolTip(inAttributes.GetText("toolTip"));
    ioNode.UI_SetAccessibleName(inAttributes.GetText("accessibleName"));
    ioNode.UI_Show(inAttributes.GetBool("shown", true));
    ioNode.UI_SetDisabled(inAttributes.GetBool("disabled", false));
    // The default is what the node already answers, so a class that asks for the focus in its
    // constructor keeps it unless the layout says otherwise.
    ioNode.UI_SetWantsKeyboardFocus(inAttributes.GetBool("wantsFocus", ioNode.UI_IsTabStop()));
    // Called only for true; a class that switches this on by itself is not switched off by a
    // layout that lacks the attribute.
    if (inAttributes.GetBool("layoutChildren", false))
        ioNode.SetLayoutChildren(true);
}

UI_SubViewPtr BuildNode(const zkocore::xml::Element& inElement)
{
    const auto factory = Factories().find(inElement.name);
    if (factory == Factories().end())
        ThrowBadLayout("there is no class " + inElement.name);

    const LayoutAttributes attributes(inElement);
    UI_SubViewPtr node = factory->second(attributes);
    // Comes after the factory, so the common attributes have the last word over anything the
    // factory set, and before the children are added.
    ApplyCommonAttributes(*node, attributes);
    for (const zkocore::xml::Element& child : inElement.children)
        node->ChildPushBack(BuildNode(child));
    return node;
}

template <typename T>
T ReadOr(const zkocore::xml::Element& inElement, const std::string& inName, std::optional<T> inValue, T inDefault)
{
    // Tells a missing attribute from an unreadable one. Without a spacing attribute the default
    // applies, while one whose text does not convert throws instead of quietly becoming the
    // default.
    if (!inValue && inElement.Get(inName))
        ThrowBadLayout("bad value of " + inName + " in " + inElement.name);
    return inValue.value_or(inDefault);
}

} // namespace

std::string LayoutAttributes::GetString(const std::string& inName) const
{
    // A missing attribute and an empty one both come back as an empty string.
    return UTF16to8(mElement.Get(inName).value_or(u""));
}

UTF16String LayoutAttributes::GetText(const std::string& inName) const
{
    const std::string text = GetString(inName);
    // Text wrapped as ($$$/a=Open) is a key with its default text. Of these 12 characters the 10
    // between the parentheses go to Localize; any other text is taken literally.
    if (text.starts_with("($$$/") && text.ends_with(')'))
        return zkocore::Localize(std::string_view(text).substr(1, text.size() - 2));
    return zkocore::utility::UTF8to16(text);
}

float LayoutAttributes::GetNumber(const std::string& inName, float inDefault) const
{
    // The type is spelled out because the optional holds a double and the default is a float, from
    // which T could not be deduced.
    return static_cast<float>(ReadOr<double>(mElement, inName, mElement.GetDouble(inName), inDefault));
}

bool LayoutAttributes::GetBool(const std::string& inName, bool inDefault) const
{
    return ReadOr(mElement, inName, mElement.GetBool(inName), inDefault);
}

RectF LayoutAttributes::GetRect(const std::string& inName) const
{
    const std::optional<UTF16String> text = mElement.Get(inName);
    if (!text)
        return {};

    RectF rect;
    zkocore::UTF16View rest = *text;
    for (float* field : {&rect.left, &rect.top, &rect.width, &rect.height}) {
        // For "10,20,300,40" the first three fields each end at the next comma and the height
        // takes all that remains, so a surplus fifth number is not dropped but handed to the
        // parser along with the fourth. With too few numbers the remaining fields parse empty
        // text. As the attribute exists here, any part that fails to parse throws, and the 0.0 is
        // never used.
        const std::size_t end = field == &rect.height ? rest.size() : std::min(rest.find(u','), rest.size());
        *field = static_cast<float>(ReadOr(mElement, inName, zkocore::utility::ParseDouble(rest.substr(0, end)), 0.0));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return rect;
}

UI_NodeBuilder::Registration::Registration(std::string inClassName, Factory inFactory)
    : mClassName(std::move(inClassName))
{
    // Uses mClassName because inClassName has been moved from. A name already in the map, built-in
    // ones included, gets the new factory.
    Factories()[mClassName] = std::move(inFactory);
}

UI_NodeBuilder::Registration::~Registration()
{
    Factories().erase(mClassName);
}

UI_SubViewPtr UI_NodeBuilder::Build(const utility::OS_ResourceManager& inResources, const std::string& inLayoutName)
{
    // The layout name comes without folder or extension: "Main" is looked up as layouts/Main.xml.
    const auto xml = inResources.FindResource("layouts/" + inLayoutName + ".xml");
    if (!xml)
        ThrowBadLayout(inLayoutName + " is missing");
    return BuildFromXml(*xml);
}

UI_SubViewPtr UI_NodeBuilder::BuildFromXml(std::string_view inXml)
{
    const auto root = zkocore::xml::Parse(inXml);
    if (!root)
        ThrowBadLayout("its XML is malformed");
    return BuildNode(*root);
}

} // namespace zkoui::ui
