#pragma once
// The window texts of the language file: for every window that takes texts,
// one row per control text with its key, the control's object name, what of
// the control the text becomes and the built-in text. Plain data. A window's
// code sets none of these texts: the table is the one place of each, also of
// the text a control shows from its window's creation on.

#include <span>
#include <string_view>

namespace ui {

enum class TextKind {
    Title,     // the window's own title ("suiForm1")
    Caption,   // button, label, check box, radio button, group box, panel, menu item or menu
    Tab,       // the tab of the named page in its tab widget
    Item,      // one item of a combo box or radio group, by position
    Fixed,     // a caption (the title for "suiForm1") that no key names, the same in every language
};

struct TextRow {
    const char* key;       // "" for a fixed text
    const char* object;    // object name inside the window
    TextKind kind;
    int item;              // position, for Item rows
    const char* builtIn;   // UTF-8
    // The text the control starts with, until a language is applied, where it
    // is not the built-in text; nullptr for the built-in text.
    const char* initial = nullptr;
};

struct WindowTextTable {
    int window;            // 1 is the main window
    std::span<const TextRow> rows;
};

// A key whose text a window composes itself (numbered items, plan names, memo).
struct KeyText {
    const char* key;
    const char* builtIn;
};

// Every window that takes texts, the main window first, then by number.
std::span<const WindowTextTable> WindowTextTables();
const WindowTextTable* WindowTextTableOf(int window);
// The first row of that key in the window's table, nullptr when none.
const TextRow* FindTextRow(int window, std::string_view key);
// Whether the window's table gives a text of the control of that object name.
bool TableSetsText(int window, std::string_view object);
// The caption that the window's code gives the control: the caption itself,
// or "" where the window's table gives the control's text.
const char* CodeCaption(int window, std::string_view object, const char* caption);

// Each window's table: the main window's, then windows 2 to 24 and 25 to 39.
extern const WindowTextTable kMainWindowTable;
extern const WindowTextTable kForm2Table, kForm3Table, kForm4Table, kForm5Table, kForm6Table, kForm7Table,
    kForm8Table, kForm9Table, kForm10Table, kForm11Table, kForm12Table, kForm13Table, kForm14Table, kForm16Table,
    kForm18Table, kForm19Table, kForm20Table, kForm21Table, kForm22Table, kForm23Table, kForm24Table;
extern const WindowTextTable kForm25Table, kForm26Table, kForm27Table, kForm28Table, kForm29Table, kForm30Table,
    kForm31Table, kForm33Table, kForm35Table, kForm38Table, kForm39Table;

extern const KeyText kPlanListWord;    // the main window's plan list: this word and the plan number
extern const KeyText kStatusPort;      // status panel 0, before the port number
extern const KeyText kStatusBaud;      // status panel 1, before the baud rate
extern const KeyText kStatusPortFailed;   // status panel 2, link not open
extern const KeyText kStatusPortOpen;     // status panel 2, link open
extern const KeyText kStatusReading;   // status panel 3
extern const KeyText kOutputWord;      // Form19: outputs 1..255 are this word and the number
extern const KeyText kTimerPlanWord;   // Form26: plan names without a "Wall" entry
extern const KeyText kAutoIdHelp;      // Form39: the memo's text

// Every key above: the keys that no table row names.
std::span<const KeyText> ComposedKeyTexts();

}  // namespace ui
