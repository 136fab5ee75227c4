#pragma once

#include <Kilnhouse/ExporterParamList.h>
#include <Kilnhouse/ParamValue.h>

namespace STQ {

/// A node of an exporter's parameter tree. It is written through its ParamWriter interface. A parent owns its
/// children; one that outlives its parent, or is removed from it, stays usable and has no parent.
/// Reading into a value of the wrong type fails and leaves that value as it was.
class IExporterParam : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"B7D0E5A1-4C39-4F62-8E1B-52A6C90D37F4"};

    virtual ParamType GetParamType() const = 0;
    virtual zkocore::UTF16String GetDisplayName() const = 0;
    virtual zkocore::UTF16String GetDescription() const = 0;
    virtual zkocore::UTF16String GetIdentifier() const = 0;

    /// Unique in the process, fixed for the parameter's life and always above 1000.
    virtual std::int32_t GetParamID() const = 0;

    virtual ZUP::Result GetParamValue(ParamValueBase& outValue) const = 0;

    /// Both are zero for a parameter without a range.
    virtual ZUP::Result GetParamRange(ParamValueBase& outMinimum, ParamValueBase& outMaximum) const = 0;

    virtual bool HasValueList() const = 0;
    virtual std::int32_t GetValueCount() const = 0;
    virtual zkocore::UTF16String GetValueName(std::int32_t inIndex) const = 0;
    virtual ZUP::Result GetValueAt(std::int32_t inIndex, ParamValueBase& outValue) const = 0;

    /// -1 for a value that is not in the list.
    virtual std::int32_t IndexOfValue(const ParamValueBase& inValue) const = 0;

    /// The parameter also takes values that are not in its list.
    virtual bool HasCustomValue() const = 0;
    virtual bool HasSlider() const = 0;
    virtual bool IsFolderPath() const = 0;
    virtual bool IsMultiline() const = 0;
    virtual bool IsPassword() const = 0;
    virtual bool IsOptional() const = 0;
    virtual bool IsOptionOn() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsDisabled() const = 0;

    /// Empty for a top group.
    virtual ParamRef GetParent() const = 0;

    /// Never empty; the list of a leaf has no entries.
    virtual ParamListRef GetChildren() const = 0;

    /// Of a target, which is an entry of the root list or a target template; 0 for other parameters.
    /// The bit rate is in kilobits per second.
    virtual std::int32_t GetTargetNumber() const = 0;
    virtual std::int32_t GetTargetBitRate() const = 0;

    /// Appends a copy of this target, with all its values, and returns it. Empty for what is no target.
    virtual ParamRef AddCopyTo(IExporterParamList& ioList) const = 0;

    /// The value, or T's default when the parameter holds another type.
    template <class T>
    T Read() const
    {
        ParamValue<T> value;
        GetParamValue(value);
        return value.GetValue();
    }
};

} // namespace STQ
