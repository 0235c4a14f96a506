#include "windows/WindowTable.h"

#include "ui/WindowTexts.h"

#include "windows/about/TForm12.h"
#include "windows/about/TForm5.h"
#include "windows/access/TForm13.h"
#include "windows/access/TForm16.h"
#include "windows/access/TForm29.h"
#include "windows/adjust/TForm18.h"
#include "windows/adjust/TForm20.h"
#include "windows/adjust/TForm33.h"
#include "windows/adjust/TForm37.h"
#include "windows/adjust/TForm6.h"
#include "windows/boards/TForm2.h"
#include "windows/boards/TForm28.h"
#include "windows/boards/TForm3.h"
#include "windows/boards/TForm39.h"
#include "windows/boards/TForm7.h"
#include "windows/camera/TForm31.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm10.h"
#include "windows/matrix/TForm14.h"
#include "windows/matrix/TForm17.h"
#include "windows/matrix/TForm19.h"
#include "windows/matrix/TForm22.h"
#include "windows/matrix/TForm34.h"
#include "windows/matrix/TForm35.h"
#include "windows/plans/TForm8.h"
#include "windows/remote/TForm23.h"
#include "windows/remote/TForm38.h"
#include "windows/serial/TForm24.h"
#include "windows/serial/TForm27.h"
#include "windows/settings/TForm11.h"
#include "windows/settings/TForm9.h"
#include "windows/timer/TForm26.h"
#include "windows/wall/TForm21.h"
#include "windows/wall/TForm25.h"
#include "windows/wall/TForm30.h"
#include "windows/wall/TForm36.h"
#include "windows/wall/TForm4.h"

namespace {

template <class Class, Class*& instance>
constexpr WindowSlot Window{
    &Class::staticMetaObject,
    [] { instance = new Class; },
    [] {
        delete instance;
        instance = nullptr;
    },
    []() -> QWidget* { return instance; },
};

// The order is fixed. The main window comes first: its creation loads the
// settings and opens the links while no other window exists, so it touches
// only itself and the shared state. The windows after it take the state it
// loaded as they are built: the serial monitor switches the monitor on, the
// timer window shows whether the timer system runs, the polling window
// starts polling again when it was on at the last exit.
// Each row: the window's number (TFormN, FormN), its folder under windows/,
// what it is (its English title where it has one), the class and its texts.
constexpr WindowRow kWindows[] = {
    {1, "main", "Main window: wall grid, pages, plan list", Window<TForm1, Form1>, &ui::kMainWindowTable},
    {2, "boards", "Power Off", Window<TForm2, Form2>, &ui::kForm2Table},
    {3, "boards", "Initialize", Window<TForm3, Form3>, &ui::kForm3Table},
    {4, "wall", "Wall Size", Window<TForm4, Form4>, &ui::kForm4Table},
    {5, "about", "About", Window<TForm5, Form5>, &ui::kForm5Table},
    {6, "adjust", "Color Balance", Window<TForm6, Form6>, &ui::kForm6Table},
    {7, "boards", "Save Settings", Window<TForm7, Form7>, &ui::kForm7Table},
    {10, "matrix", "Matrix Settings", Window<TForm10, Form10>, &ui::kForm10Table},
    {11, "settings", "Logo Settings", Window<TForm11, Form11>, &ui::kForm11Table},
    {12, "about", "Credits", Window<TForm12, Form12>, &ui::kForm12Table},
    {13, "access", "Advanced Functions: login", Window<TForm13, Form13>, &ui::kForm13Table},
    {14, "matrix", "Input Control: the selected screens' source", Window<TForm14, Form14>, &ui::kForm14Table},
    {18, "adjust", "ADC Adjustment", Window<TForm18, Form18>, &ui::kForm18Table},
    {19, "matrix", "Matrix Output: a screen's wired output", Window<TForm19, Form19>, &ui::kForm19Table},
    {20, "adjust", "Overscan", Window<TForm20, Form20>, &ui::kForm20Table},
    {21, "wall", "Free Splicing", Window<TForm21, Form21>, &ui::kForm21Table},
    {22, "matrix", "Matrix Input Names", Window<TForm22, Form22>, &ui::kForm22Table},
    {23, "remote", "Virtual Remote, older one (nothing shows it)", Window<TForm23, Form23>, &ui::kForm23Table},
    {24, "serial", "Serial Monitor", Window<TForm24, Form24>, &ui::kForm24Table},
    {26, "timer", "Timed Events", Window<TForm26, Form26>, &ui::kForm26Table},
    {27, "serial", "Port Settings: the five serial links", Window<TForm27, Form27>, &ui::kForm27Table},
    {29, "access", "Factory Menu: login", Window<TForm29, Form29>, &ui::kForm29Table},
    {30, "wall", "Color Toolbar", Window<TForm30, Form30>, &ui::kForm30Table},
    {31, "camera", "PTZ Control", Window<TForm31, Form31>, &ui::kForm31Table},
    {8, "plans", "Rename Plan", Window<TForm8, Form8>, &ui::kForm8Table},
    {9, "settings", "System Settings", Window<TForm9, Form9>, &ui::kForm9Table},
    {16, "access", "User Login", Window<TForm16, Form16>, &ui::kForm16Table},
    {28, "boards", "Set Address", Window<TForm28, Form28>, &ui::kForm28Table},
    {25, "wall", "Roaming Control", Window<TForm25, Form25>, &ui::kForm25Table},
    {33, "adjust", "Temperature Control", Window<TForm33, Form33>, &ui::kForm33Table},
    {34, "matrix", "Matrix Output of controller model 9", Window<TForm34, Form34>, nullptr},
    {35, "matrix", "Matrix Polling", Window<TForm35, Form35>, &ui::kForm35Table},
    {17, "matrix", "Matrix parameters: no controls, never shown", Window<TForm17, Form17>, nullptr},
    {36, "wall", "Subtitle Overlay", Window<TForm36, Form36>, nullptr},
    {37, "adjust", "Color Correction", Window<TForm37, Form37>, nullptr},
    {38, "remote", "Virtual Remote (the one the tools menu shows)", Window<TForm38, Form38>, &ui::kForm38Table},
    {39, "boards", "Auto ID", Window<TForm39, Form39>, &ui::kForm39Table},
};

}  // namespace

std::span<const WindowRow> WindowTable() { return kWindows; }

const WindowRow* WindowRowOf(int number) {
    for (const WindowRow& row : kWindows)
        if (row.number == number) return &row;
    return nullptr;
}
