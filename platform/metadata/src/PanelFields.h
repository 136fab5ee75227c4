#pragma once

#include "XmpPacket.h"

#include <Metafold/Metafold.h>

#include <span>

namespace corvane::metafold {

/// One editable line of the panel: a property, shown as plain text.
struct PanelField {
    enum class Shape {
        Text,
        Decimal,         ///< A number that may have a fraction. A comma is read as the decimal point, as many write it.
        Dimension,       ///< One side of a frame size.
        DefaultLanguage, ///< The default entry of a language alternative; the translations are kept.
        OrderedList,     ///< One item to a line.
        UnorderedList,
    };

    PanelNumber page;
    const char* labelKey;
    const char* uri;
    const char* property;
    Shape shape;
    int lines = 1;
    const char* side = "";    ///< The field of a Dimension.
    const char* pattern = ""; ///< What the text must match, unless it is empty.
    const char* choices = ""; ///< Separated by '|'.

    enum class Reading { Accepted, Incomplete, Unreadable };

    /// Whether the text matches the pattern, or would with more typed after it. A text that the pattern checks is one
    /// value, such as a number: the blanks around it are ignored, here and by Write. An empty value is accepted.
    Reading Check(const QString& inText) const;

    QString Read(const CorvaneXMP::Packet& inPacket) const;

    /// An empty text removes the value.
    void Write(CorvaneXMP::Packet& ioPacket, const QString& inText) const;
};

std::span<const PanelField> GetPanelFields();

} // namespace corvane::metafold
