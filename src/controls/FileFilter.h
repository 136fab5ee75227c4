#pragma once

#include <zkoui/OS_FileDialog.h>

namespace VNTUI {

/// The filter "Label(*.ext)". The extension may be given with or without its dot.
inline zkoui::dialogs::FileDialogFilterInfo MakeFileFilter(const zkocore::UTF16String& inLabel,
                                                           const zkocore::UTF16String& inExtension)
{
    const zkocore::UTF16String extension = inExtension.substr(inExtension.starts_with(u'.') ? 1 : 0);
    return {inLabel + u"(*." + extension + u")", extension, extension};
}

} // namespace VNTUI
