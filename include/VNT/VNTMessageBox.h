#pragma once

#include <VNT/Export.h>
#include <zkocore/String.h>

#include <cstdint>

namespace zkoui::drawing {
class SupplierInterface;
}
namespace zkoui::ui {
class UI_Node;
}

namespace VNTUI {

/// The first button named is the default one. Any other value is taken as a button set of the toolkit.
enum class MessageBoxType : std::int32_t { kOK = 0, kOKCancel = 1, kYesNo = 2, kYesNoCancel = 3 };

enum class Icon : std::int32_t { kNone = 0, kError = 1, kWarning = 2, kInformation = 3 };

enum class Response : std::int32_t { kYes = 0, kNo = 1, kCancel = 2, kOK = 3 };

/// Shows a modal message over the parent and returns once the user has closed it.
VNT_EXPORT Response VNTMessageBox(const zkoui::drawing::SupplierInterface* inSupplier, zkoui::ui::UI_Node* inParent,
                                  const zkocore::UTF16String& inCaption, const zkocore::UTF16String& inText,
                                  MessageBoxType inType, Icon inIcon);

} // namespace VNTUI
