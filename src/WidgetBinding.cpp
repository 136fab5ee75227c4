/*
 * Matches exporter parameters to property widgets and carries values both ways between them. Each
 * kind is a struct of static functions that create, fill and write one widget interface, and
 * kBinding turns such a struct into three function pointers. ChooseWidgetBinding picks a binding
 * from the parameter's type and flags alone. The caller creates, fills and writes a widget through
 * that same binding, since the casts inside are unchecked. List widgets carry entry indexes, so a
 * write fetches the entry from the parameter again.
 */
#include "WidgetBinding.h"

#include "Exceptions.h"
#include "ParamAccess.h"

#include <VNT/PropertyWidgets.h>
#include <ZUP/Time.h>
#include <zkocore/Localizer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VNT {

using STQ::ParamRef;
using STQ::ParamType;
using STQ::ParamValue;
using zkocore::UTF16String;

namespace {

constexpr char kCustomKey[] = "$$$/VNTOptiboard/CustomString=Custom";
constexpr char kBrowseKey[] = "$$$/VNTOptiboard/FileFolderButtonText=Browse";

constexpr bool kFixedHeight = true;
constexpr std::int32_t kChoiceFlag = 1;
constexpr std::int32_t kDecimalPlaces = 2;
constexpr double kRatioTolerance = 0.000001;

/// Value kinds that the editable choice refuses.
constexpr std::int32_t kValueKindNone = 0;
constexpr std::int32_t kValueKindText = 5;

// Creating

void ThrowIfRefused(Result inResult)
{
    if (inResult != kSuccess)
        throw VNTVRException(inResult);
}

/// The arguments that the factories share.
struct Arguments : WidgetSite {
    Arguments(const ParamRef& inParam, const WidgetSite& inSite)
        : WidgetSite(inSite), id(inParam->GetParamID()), label(inParam->GetDisplayName()),
          tooltip(inParam->GetDescription()), userData(reinterpret_cast<UserData>(inParam.Get()))
    {
    }

    std::int32_t id;
    // Held by value, because the factories receive c_str() pointers that must stay valid until the
    // call returns.
    UTF16String label;
    UTF16String tooltip;
    UserData userData;
};

// Declared comes from the factory's signature and Given from the call, so the arguments may
// convert to the declared types instead of having to match them exactly. A refusal throws before
// any widget is returned.
template <class Widget, class... Declared, class... Given>
PropertyWidgetRef CallFactory(Result (*inFactory)(Widget**, Declared...), Given... inArguments)
{
    IVUnknownRef<Widget> widget;
    ThrowIfRefused(inFactory(widget.Receive(), inArguments...));
    return widget;
}

/// For the factories that take their own options, if any, before the label.
template <class Factory, class... Options>
PropertyWidgetRef CreateLabelled(Factory inFactory, Arguments inArguments, Options... inOptions)
{
    return CallFactory(inFactory, inArguments.parent, &inArguments.rect, inArguments.id, kFixedHeight, inOptions...,
                       inArguments.label.c_str(), inArguments.tooltip.c_str(), inArguments.notification,
                       inArguments.userData);
}

/// For the factories of the text fields, which take their options last.
template <class Factory, class... Options>
PropertyWidgetRef CreateField(Factory inFactory, Arguments inArguments, Options... inOptions)
{
    return CallFactory(inFactory, inArguments.parent, &inArguments.rect, inArguments.id, kFixedHeight,
                       inArguments.label.c_str(), inArguments.tooltip.c_str(), inArguments.notification,
                       inArguments.userData, inOptions...);
}

// Reading and writing

template <class T>
std::pair<T, T> ReadRange(const ParamRef& inParam)
{
    ParamValue<T> minimum;
    ParamValue<T> maximum;
    inParam->GetParamRange(minimum, maximum);
    return {minimum.GetValue(), maximum.GetValue()};
}

template <class T>
T ReadListEntry(const ParamRef& inParam, std::int32_t inIndex)
{
    ParamValue<T> entry;
    inParam->GetValueAt(inIndex, entry);
    return entry.GetValue();
}

/// An empty value of the parameter's type; null for a parameter without a value.
std::unique_ptr<STQ::ParamValueBase> MakeValueFor(const ParamRef& inParam)
{
    switch (inParam->GetParamType()) {
    case ParamType::Bool:
        return std::make_unique<ParamValue<bool>>();
    case ParamType::Integer:
        return std::make_unique<ParamValue<std::int32_t>>();
    case ParamType::Floating:
        return std::make_unique<ParamValue<double>>();
    case ParamType::FrameRate:
        return std::make_unique<ParamValue<std::uint64_t>>();
    case ParamType::Text:
        return std::make_unique<ParamValue<UTF16String>>();
    case ParamType::Ratio:
        return std::make_unique<ParamValue<STQ::Ratio>>();
    // Button parameters end up here. WriteListEntry then returns false, and Choice::Fill selects
    // entry 0.
    default:
        return nullptr;
    }
}

// Copies a list entry into the parameter's value by way of a buffer of the parameter's own type.
// The checks run from left to right, so a type without a value or a failed read stops before
// anything is written.
bool WriteListEntry(const ParamRef& inParam, std::int32_t inIndex)
{
    const auto value = MakeValueFor(inParam);
    return value && !ZUP::Failed(inParam->GetValueAt(inIndex, *value)) &&
           !ZUP::Failed(inParam.Query<STQ::ParamWriter>()->SetParamValue(*value));
}

/// A range of 0 to 0 stands for none, and leaves the widget its own.
template <class Widget, class T>
void ShowNumber(Widget& ioWidget, T inValue, const std::pair<T, T>& inRange)
{
    // The limits go in before the value, so that the value meets its own range and not one left by
    // an earlier fill. A range of 0 to 100 sets both limits; 0 to 0 sets neither.
    if (inRange.first != 0 || inRange.second != 0) {
        ioWidget.SetMin(inRange.first);
        ioWidget.SetMax(inRange.second);
    }
    ioWidget.SetValue(inValue);
}

double ToFramesPerSecond(std::uint64_t inTicksPerFrame)
{
    return ZUP::FrameRate::Create(static_cast<std::int64_t>(inTicksPerFrame)).GetValue();
}

bool IsSameRatio(const STQ::Ratio& inA, const STQ::Ratio& inB)
{
    // A zero denominator matches nothing, not even itself, and is tested before the division.
    // 1920:1080 and 16:9 both give 1.777..., so they match; 10:11 and 9091:10000 differ by about
    // 0.000009, which is more than the tolerance.
    return inA.y != 0 && inB.y != 0 &&
           std::abs(static_cast<double>(inA.x) / inA.y - static_cast<double>(inB.x) / inB.y) <= kRatioTolerance;
}

// The kinds. Each names its widget interface and says how to create, fill and write it.

struct CheckBox {
    using Widget = IVNTBoolPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateBoolPropertyWidget, {inParam, inSite});
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget) { ioWidget.SetValue(inParam->Read<bool>()); }
    static bool Write(const ParamRef& inParam, Widget& inWidget) { return WriteParam(inParam, inWidget.GetValue()); }
};

struct Integer {
    using Widget = IVNTIntegerPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateIntegerPropertyWidget, {inParam, inSite}, inParam->HasSlider());
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ShowNumber(ioWidget, inParam->Read<std::int32_t>(), ReadRange<std::int32_t>(inParam));
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget) { return WriteParam(inParam, inWidget.GetValue()); }
};

struct Floating {
    using Widget = IVNTFloatingPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateFloatingPropertyWidget, {inParam, inSite}, inParam->HasSlider());
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ShowNumber(ioWidget, inParam->Read<double>(), ReadRange<double>(inParam));
        ioWidget.SetDecimalPlaces(kDecimalPlaces);
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget) { return WriteParam(inParam, inWidget.GetValue()); }
};

/// The parameter holds ticks per frame, the widget frames per second.
struct FrameRate : Floating {
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        const auto [fewestTicks, mostTicks] = ReadRange<std::uint64_t>(inParam);
        // The largest tick count gives the slowest rate, so the ends must be sorted after
        // conversion. If a second had 1000 ticks, a range of 10 to 40 would turn into 100 and 25
        // frames per second, and minmax would make it 25 to 100. The braces select the overload
        // that returns values; the one with two arguments would return references to temporaries.
        ShowNumber(ioWidget, ToFramesPerSecond(inParam->Read<std::uint64_t>()),
                   std::minmax({ToFramesPerSecond(fewestTicks), ToFramesPerSecond(mostTicks)}));
        ioWidget.SetDecimalPlaces(kDecimalPlaces);
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        const ZUP::FrameRate rate(inWidget.GetValue());
        // A rate of zero has no duration for a frame, so it is refused and the row shows the
        // stored value again.
        return !rate.IsZero() && WriteParam(inParam, static_cast<std::uint64_t>(rate.GetTicksPerFrame()));
    }
};

struct Text {
    using Widget = IVNTStringPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateField(CreateStringPropertyWidget, {inParam, inSite}, inParam->IsPassword(),
                           inParam->IsMultiline());
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ioWidget.SetValue(inParam->Read<UTF16String>().c_str());
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        return WriteParam(inParam, UTF16String(inWidget.GetValue()));
    }
};

struct Folder {
    using Widget = IVNTFileFolderPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        constexpr bool kFolderMode = true;
        return CreateField(CreateFileFolderPropertyWidget, {inParam, inSite}, kFolderMode);
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ioWidget.SetPath(inParam->Read<UTF16String>().c_str());
        ioWidget.SetButtonText(zkocore::Localize(kBrowseKey).c_str());
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        return WriteParam(inParam, UTF16String(inWidget.GetPath()));
    }
};

struct CommandButton {
    using Widget = IVNTCmdButtonPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        Arguments arguments(inParam, inSite);
        return CallFactory(CreateCmdButtonPropertyWidget, arguments.parent, &arguments.rect, arguments.id, kFixedHeight,
                           arguments.tooltip.c_str(), arguments.notification, arguments.userData);
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ioWidget.SetButtonText(inParam->GetDisplayName().c_str());
        ioWidget.SetDescription(inParam->GetDescription().c_str());
    }
    // A button has no value to store. Returning true keeps the caller from filling the widget
    // again; the press itself arrives through the command callback that WidgetPropertyItem::Create
    // sets.
    static bool Write(const ParamRef&, Widget&) { return true; }
};

struct Ratio {
    using Widget = IVNTRatioPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateRatioPropertyWidget, {inParam, inSite});
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        const auto current = inParam->Read<STQ::Ratio>();
        // The items keep the entry's index as their value, so Write can fetch the entry again.
        // With the list 1:1, 10:11 and a current ratio of 20:22, index 1 is selected and the
        // custom item follows with value 2, unselected. With 3:2 nothing in the list matches, and
        // the custom item is selected instead.
        const std::int32_t count = inParam->HasValueList() ? inParam->GetValueCount() : 0;
        bool listed = false;
        ioWidget.DeleteAllItems();
        for (std::int32_t index = 0; index < count; ++index) {
            const RatioItem item{inParam->GetValueName(index), index};
            const bool select = !listed && IsSameRatio(ReadListEntry<STQ::Ratio>(inParam, index), current);
            ioWidget.AddItem(&item, select);
            listed = listed || select;
        }
        if (inParam->HasCustomValue()) {
            const RatioItem custom{zkocore::Localize(kCustomKey), count, true, current.x, current.y};
            ioWidget.AddItem(&custom, !listed);
        }
        ioWidget.SetRatio(current.x, current.y);
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        const RatioItem* item = inWidget.GetSelectedItem();
        if (item == nullptr)
            return false;
        return item->custom ? WriteParam(inParam, STQ::Ratio(item->numerator, item->denominator))
                            : WriteListEntry(inParam, item->value);
    }
};

struct Choice {
    using Widget = IVNTEnumPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateEnumPropertyWidget, {inParam, inSite}, kChoiceFlag);
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        // Hidden, as it changes its control with the number of items.
        const StateFlags state = ioWidget.GetState();
        ioWidget.SetState(kStateHidden);
        ioWidget.DeleteAllItems();
        for (std::int32_t index = 0; index < inParam->GetValueCount(); ++index) {
            const ChoiceItem item{inParam->GetValueName(index), index};
            ioWidget.AddItem(&item, false);
        }
        ioWidget.SetState(state);

        const auto current = MakeValueFor(inParam);
        const bool hasValue = current && !ZUP::Failed(inParam->GetParamValue(*current));
        // A negative index and an unreadable value both fall back to entry 0. This affects the
        // widget only, as Fill writes nothing to the parameter.
        ioWidget.SetSelectedIndex(hasValue ? std::max(inParam->IndexOfValue(*current), 0) : 0);
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        const ChoiceItem* item = inWidget.GetSelectedItem();
        return item != nullptr && WriteListEntry(inParam, item->value);
    }
};

// A list with one more item for a typed number. The custom item passes that number as raw bytes,
// so Number must be trivially copyable, and in a binding that the factory accepts, kValueKind has
// to name the same type.
template <class Number, std::int32_t kValueKind>
struct EditableChoice {
    using Widget = IVNTExEnumPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        return CreateLabelled(CreateExEnumPropertyWidget, {inParam, inSite}, kValueKind);
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        const auto current = inParam->Read<Number>();
        const std::int32_t count = inParam->GetValueCount();
        // Starts as the position of the custom item, which comes after the list. With entries 24,
        // 30 and 60, a current 30 selects index 1, and a current 50 stays at 3, the custom item.
        // The comparison is exact, and among equal entries the last one wins.
        std::int32_t selected = count;
        ioWidget.DeleteAllItems();
        for (std::int32_t index = 0; index < count; ++index) {
            const ExEnumItem item{inParam->GetValueName(index), index};
            ioWidget.AddItem(&item, false);
            if (ReadListEntry<Number>(inParam, index) == current)
                selected = index;
        }
        // Its value, count + 1, is not its position; Write recognises the item by the custom flag
        // and ignores that number.
        ExEnumItem custom{zkocore::Localize(kCustomKey), count + 1, true, std::vector<std::byte>(sizeof(Number))};
        std::memcpy(custom.bytes.data(), &current, sizeof(Number));
        ioWidget.AddItem(&custom, false);
        ioWidget.SetSelectedIndex(selected);
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        const ExEnumItem* item = inWidget.GetSelectedItem();
        if (item == nullptr)
            return false;
        if (!item->custom)
            return WriteListEntry(inParam, item->value);

        // Starting from 0 and copying the shorter of the two sizes keeps the copy within both
        // buffers; bytes the item lacks stay zero.
        Number number = 0;
        std::memcpy(&number, item->bytes.data(), std::min(sizeof(Number), item->bytes.size()));
        return WriteParam(inParam, number);
    }
};

/// A check box in front of the inner kind's widget.
template <class Inner>
struct Optional {
    using Widget = IVNTOptionalPropertyWidget;

    static PropertyWidgetRef Create(const ParamRef& inParam, const WidgetSite& inSite)
    {
        constexpr bool kCheckBoxMode = true;
        WidgetRect rect = inSite.rect;
        // The inner widget comes first, because the outer factory takes it as an argument. Only
        // the inner one is given the label, the listener and the user data here.
        const PropertyWidgetRef inner = Inner::Create(inParam, inSite);
        return CallFactory(CreateOptionalPropertyWidget, inSite.parent, &rect, inner.Get(), kFixedHeight,
                           kCheckBoxMode);
    }
    static void Fill(const ParamRef& inParam, Widget& ioWidget)
    {
        ioWidget.SetOptionOn(inParam->IsOptionOn());
        Inner::Fill(inParam, *GetInner(ioWidget));
    }
    static bool Write(const ParamRef& inParam, Widget& inWidget)
    {
        // The check box is stored first and stays stored when the inner write returns false.
        inParam.Query<STQ::ParamWriter>()->SetOptionOn(inWidget.GetOptionOn());
        return Inner::Write(inParam, *GetInner(inWidget));
    }

private:
    static IVUnknownRef<typename Inner::Widget> GetInner(const Widget& inWidget)
    {
        PropertyWidgetRef inner;
        ThrowIfRefused(inWidget.GetChildWidget(inner.Receive()));
        return inner.Query<typename Inner::Widget>();
    }
};

// One constant exists for each kind, and its address is the kind's identity, which
// WidgetPropertyItem::NeedsNewWidget compares. Copies of a binding would break that test.
template <class Kind>
constexpr WidgetBinding kBinding = {
    Kind::Create,
    [](const ParamRef& inParam, IVNTPropertyWidget& ioWidget) {
        Kind::Fill(inParam, static_cast<typename Kind::Widget&>(ioWidget));
    },
    [](const ParamRef& inParam, IVNTPropertyWidget& inWidget) {
        return Kind::Write(inParam, static_cast<typename Kind::Widget&>(inWidget));
    },
};

// Choosing

/// The bindings of one parameter type, as far as they do not follow from a fixed value list.
struct TypeBindings {
    ParamType type;
    const WidgetBinding* plain;
    const WidgetBinding* optional;
    const WidgetBinding* editableList;
};

/// Only integers and floating numbers can be typed in beside a list. Creating any other editable choice fails.
constexpr const WidgetBinding* kRefusedList = &kBinding<EditableChoice<double, kValueKindNone>>;
// Unlike a null entry, which gives no row, these let the creation go ahead until the factory's
// refusal is thrown as a VNTVRException.
constexpr const WidgetBinding* kRefusedTextList = &kBinding<EditableChoice<double, kValueKindText>>;

// Ratio needs no editable list, because ChooseWidgetBinding sends a ratio with a value list to its
// plain binding, which shows list and custom value itself.
constexpr TypeBindings kTypeBindings[] = {
    {ParamType::Bool, &kBinding<CheckBox>, nullptr, kRefusedList},
    {ParamType::Integer, &kBinding<Integer>, &kBinding<Optional<Integer>>,
     &kBinding<EditableChoice<std::int32_t, kValueKindInteger>>},
    {ParamType::Floating, &kBinding<Floating>, &kBinding<Optional<Floating>>,
     &kBinding<EditableChoice<double, kValueKindDouble>>},
    {ParamType::FrameRate, &kBinding<FrameRate>, nullptr, kRefusedList},
    {ParamType::Text, &kBinding<Text>, nullptr, kRefusedTextList},
    {ParamType::Button, &kBinding<CommandButton>, nullptr, kRefusedList},
    {ParamType::Ratio, &kBinding<Ratio>, nullptr, nullptr},
};

TypeBindings GetTypeBindings(ParamType inType)
{
    const auto* found = std::find_if(std::begin(kTypeBindings), std::end(kTypeBindings),
                                     [&](const TypeBindings& inRow) { return inRow.type == inType; });
    // A type outside the table has no plain widget, but can still be shown by Choice when it has a
    // fixed value list.
    return found != std::end(kTypeBindings) ? *found : TypeBindings{inType, nullptr, nullptr, kRefusedList};
}

} // namespace

// The order of the tests matters: optional, value list, folder path, then type. An integer with a
// list becomes a Choice, with a custom value as well an EditableChoice, and without a list a plain
// Integer. A text parameter with a list is a Choice even if it holds a folder path. The answer
// follows the parameter's current flags, so it can differ after a change.
const WidgetBinding* ChooseWidgetBinding(const STQ::IExporterParam& inParam)
{
    const TypeBindings bindings = GetTypeBindings(inParam.GetParamType());
    // The list decides before the type here, so even an optional ratio with a list gets an
    // optional Choice, and a custom value is not considered.
    if (inParam.IsOptional())
        return inParam.HasValueList() ? &kBinding<Optional<Choice>> : bindings.optional;
    if (inParam.HasValueList() && bindings.type != ParamType::Ratio)
        return inParam.HasCustomValue() ? bindings.editableList : &kBinding<Choice>;
    if (bindings.type == ParamType::Text && inParam.IsFolderPath())
        return &kBinding<Folder>;
    return bindings.plain;
}

} // namespace VNT
