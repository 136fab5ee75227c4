/*
 * Declares the interface through which a caller reads and changes an exporter's crop.
 */
#pragma once

#include <Kilnhouse/CropSettings.h>
#include <ZUP/Unknown.h>

namespace Kilnhouse {

/// An exporter's crop. A change takes effect at once.
class IStandardFilterSettings : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"D49C2E73-5B18-4A6F-9C07-F3B1E6825DA9"};

    virtual void SetCropEnabled(bool inEnabled) = 0;
    virtual void SetCropType(CropType inType) = 0;
    // Takes all four sides together. To change one side, pass the others as GetCropInsets returns
    // them.
    virtual void SetCropInsets(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight,
                               std::int32_t inBottom) = 0;

    virtual bool GetCropEnabled() const = 0;
    virtual CropType GetCropType() const = 0;
    virtual CropInsets GetCropInsets() const = 0;
};

} // namespace Kilnhouse
