/*
 * Creates every application window at start and deletes them at close, reached through global
 * pointers such as Form1 and Form4. CreateForms makes them in a fixed order, and DestroyForms
 * deletes them in exactly the reverse order. Form1, the main window, therefore exists before any
 * other window and outlives them all. Each pointer is set to null after its delete, so code that
 * tests a pointer, as the matrix switch request does with Form4, sees a destroyed window as
 * absent.
 */
#include "core/windows/Forms.h"

#include "core/windows/TForm1.h"
#include "wall/windows/TForm2.h"
#include "wall/windows/TForm3.h"
#include "wall/windows/TForm4.h"
#include "ui/windows/TForm5.h"
#include "wall/windows/TForm6.h"
#include "wall/windows/TForm7.h"
#include "matrix/windows/TForm10.h"
#include "ui/windows/TForm11.h"
#include "ui/windows/TForm12.h"
#include "ui/windows/TForm13.h"
#include "matrix/windows/TForm14.h"
#include "wall/windows/TForm18.h"
#include "matrix/windows/TForm19.h"
#include "wall/windows/TForm20.h"
#include "wall/windows/TForm21.h"
#include "matrix/windows/TForm22.h"
#include "wall/windows/TForm23.h"
#include "core/windows/TForm24.h"
#include "timer/windows/TForm26.h"
#include "core/windows/TForm27.h"
#include "ui/windows/TForm29.h"
#include "wall/windows/TForm30.h"
#include "camera/windows/TForm31.h"
#include "plans/windows/TForm8.h"
#include "core/windows/TForm9.h"
#include "ui/windows/TForm16.h"
#include "core/windows/TForm28.h"
#include "wall/windows/TForm25.h"
#include "wall/windows/TForm33.h"
#include "matrix/windows/TForm34.h"
#include "matrix/windows/TForm35.h"
#include "matrix/windows/TForm17.h"
#include "wall/windows/TForm36.h"
#include "wall/windows/TForm37.h"
#include "wall/windows/TForm38.h"
#include "core/windows/TForm39.h"

// Form1 comes first, so every later window's constructor runs with the main window already in
// place. The remaining order is fixed too, not numeric: Form8 follows Form31. DestroyForms mirrors
// this order, so a window added here must go at the matching spot there.
void CreateForms() {
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form10 = new TForm10;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
    Form14 = new TForm14;
    Form18 = new TForm18;
    Form19 = new TForm19;
    Form20 = new TForm20;
    Form21 = new TForm21;
    Form22 = new TForm22;
    Form23 = new TForm23;
    Form24 = new TForm24;
    Form26 = new TForm26;
    Form27 = new TForm27;
    Form29 = new TForm29;
    Form30 = new TForm30;
    Form31 = new TForm31;
    // Form8, Form9, Form16, Form28, Form25 and Form17 come after the numbered run. This is part of
    // the order DestroyForms reverses.
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form16 = new TForm16;
    Form28 = new TForm28;
    Form25 = new TForm25;
    Form33 = new TForm33;
    Form34 = new TForm34;
    Form35 = new TForm35;
    Form17 = new TForm17;
    Form36 = new TForm36;
    Form37 = new TForm37;
    Form38 = new TForm38;
    Form39 = new TForm39;
}

// Deletes in exactly the reverse of CreateForms' order, so Form1 goes last. Nulling each pointer
// makes a second call delete nothing, because deleting a null pointer is a no-op.
void DestroyForms() {
    delete Form39;
    Form39 = nullptr;
    delete Form38;
    Form38 = nullptr;
    delete Form37;
    Form37 = nullptr;
    delete Form36;
    Form36 = nullptr;
    delete Form17;
    Form17 = nullptr;
    delete Form35;
    Form35 = nullptr;
    delete Form34;
    Form34 = nullptr;
    delete Form33;
    Form33 = nullptr;
    delete Form25;
    Form25 = nullptr;
    delete Form28;
    Form28 = nullptr;
    delete Form16;
    Form16 = nullptr;
    delete Form9;
    Form9 = nullptr;
    delete Form8;
    Form8 = nullptr;
    delete Form31;
    Form31 = nullptr;
    delete Form30;
    Form30 = nullptr;
    delete Form29;
    Form29 = nullptr;
    delete Form27;
    Form27 = nullptr;
    delete Form26;
    Form26 = nullptr;
    delete Form24;
    Form24 = nullptr;
    delete Form23;
    Form23 = nullptr;
    delete Form22;
    Form22 = nullptr;
    delete Form21;
    Form21 = nullptr;
    delete Form20;
    Form20 = nullptr;
    delete Form19;
    Form19 = nullptr;
    delete Form18;
    Form18 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form13;
    Form13 = nullptr;
    delete Form12;
    Form12 = nullptr;
    delete Form11;
    Form11 = nullptr;
    delete Form10;
    Form10 = nullptr;
    delete Form7;
    Form7 = nullptr;
    delete Form6;
    Form6 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
