/*
 * Copies UTF-16 text into a QString, which may therefore outlive the view.
 */
#pragma once

#include <zkocore/String.h>

#include <QString>

namespace zkocore {

inline QString ToQt(UTF16View inText)
{
    return QStringView(inText.data(), static_cast<qsizetype>(inText.size())).toString();
}

} // namespace zkocore
