#include "windows/texts/ComposedTextHooks.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include "core/AppState.h"
#include "ui/ComposedTexts.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"

namespace ui {

namespace {

// Replaces the items the list holds, from item 0 on; a position it does not
// hold is skipped. select -1 keeps the selection, else that item is selected.
void ReplaceItems(QComboBox* list, const QStringList& items, int select = -1) {
    if (!list) return;
    const QSignalBlocker block(list);
    const int index = list->currentIndex();
    for (int i = 0; i < items.size() && i < list->count(); ++i) list->setItemText(i, items[i]);
    list->setCurrentIndex(select >= 0 && select < list->count() ? select : index);
}

QComboBox* List(QWidget* form, const char* name) { return form->findChild<QComboBox*>(name); }

void MainWindow(QWidget* form, const LanguageFile& texts) {
    if (core::App().BoardSel == 3) ReplaceItems(List(form, "ComboBox2"), NoSignalItemsModel3(texts));
}

void OutputSelection(QWidget* form, const LanguageFile& texts) {
    // Items from 256 on stay as they are; item 0 is selected.
    ReplaceItems(List(form, "ComboBox1"), OutputItems(texts), 0);
}

void TimerSystem(QWidget* form, const LanguageFile& texts) {
    // Selections without the change handlers: the shown pickers stay.
    ReplaceItems(List(form, "ComboBox6"), {}, 3);
    ReplaceItems(List(form, "ComboBox3"), {}, 0);
    ReplaceItems(List(form, "ComboBox4"), {}, 0);
    ReplaceItems(List(form, "ComboBox5"), NumberedItems(1, 30, " Day"), 0);
    ReplaceItems(List(form, "ComboBox1"), NumberedItems(0, 24, " Hou"), 0);
    ReplaceItems(List(form, "ComboBox2"), NumberedItems(0, 60, " Min"), 0);
    ReplaceItems(List(form, "ComboBox8"), NumberedItems(0, 60, " Sec"), 0);

    // The plan list is rebuilt; the remembered index, -1 included, is set back.
    if (QComboBox* plans = List(form, "ComboBox7")) {
        const QSignalBlocker block(plans);
        const int index = plans->currentIndex();
        plans->clear();
        plans->addItems(TimerPlanNames(texts));
        plans->setCurrentIndex(index < plans->count() ? index : -1);
    }
}

void AutoId(QWidget* form, const LanguageFile& texts) {
    if (auto* memo = form->findChild<QPlainTextEdit*>("suiMemo1")) memo->setPlainText(MemoText(texts.Text(kAutoIdHelp)));
}

}  // namespace

void ApplyComposedTexts(int window, QWidget* form, const LanguageFile& texts) {
    if (!form) return;
    switch (window) {
        case 1: MainWindow(form, texts); break;
        case 19: OutputSelection(form, texts); break;
        case 26: TimerSystem(form, texts); break;
        case 39: AutoId(form, texts); break;
        default: break;
    }
}

}  // namespace ui
