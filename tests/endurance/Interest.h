#pragma once

#include "Dice.h"

class QWidget;

namespace test {

/// What the user mostly does during one showing of the window. Many states take a number of actions in the same place
/// to reach, which evenly spread ones would hardly ever do.
struct Interest {
    /// The format to open the window with; null for any.
    const char16_t* format;
    /// The widgets to work on or in.
    bool (*isPlace)(const QWidget&);
    int weight;
};

const Interest& PickInterest(Dice& ioDice);

} // namespace test
