#pragma once
// Status-bar texts of the wall link (panels 0, 1 and 2) as the serial
// settings window writes them: Chinese for language 0, else English.

#include <QString>
#include <array>
#include <optional>

namespace core {

// The baud rate of a baud ordinal as text ("9600"); empty when out of range.
QString BaudText(int baudOrdinal);

std::array<QString, 3> WallLinkStatusTexts(int language, int portNo, int baudOrdinal, bool open);

// The wall link's state as status panel 2 last told it, so that a change of
// the link's state (lost, closed, opened again) is shown once.
class WallLinkStateShown {
public:
    void Shown(bool open) { shown_ = open; }
    // The panel was written and tells another state than the link's.
    bool Stale(bool linkOpen) const { return shown_.has_value() && *shown_ != linkOpen; }

private:
    std::optional<bool> shown_;
};

}  // namespace core
