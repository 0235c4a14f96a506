#pragma once
// The numeric fields' rules: which typed characters a filtered field takes,
// and how a field's text becomes its scroll bar's position.

#include <QString>

namespace core {

// A typed character passes when it is a digit "0".."9" or backspace.
bool NumericKeyPasses(const QString& typed);

// What EditChange makes of an edit's text for a bar of minimum..maximum.
struct NumericText {
    bool empty = false;   // no digit left: the edit becomes empty, the bar stays
    int position = 0;     // the bar's new position, within minimum..maximum
    bool beep = false;    // the digits were above the maximum
};
// Every character but "0".."9" is removed; the digits are read as a decimal
// number (one too large for 32 bits counts as above any maximum).
NumericText FilterNumericText(const QString& text, int minimum, int maximum);

}  // namespace core
