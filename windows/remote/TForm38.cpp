/*
 * Builds the remote keypad from wall::ModelRemoteKeys(). Each button's handler works out the key's
 * code for core::App().BoardSel at the moment of the press and sends it as a remote-key command.
 */
#include "windows/remote/TForm38.h"

#include <QPushButton>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "wall/RemoteKeys.h"
#include "windows/remote/RemoteKeyPad.h"
#include "windows/texts/WindowTextApplier.h"

TForm38* Form38 = nullptr;

TForm38::TForm38(QWidget* parent) : platform::Form("Form38", parent) {
    int i = 0;
    int shown = 0;
    for (const wall::ModelRemoteKey& key : wall::ModelRemoteKeys()) {
        QPushButton* b = MakeRemoteKeyButton(this, 38, key.name, key.caption, key.hidden, i++);
        // The handler keeps the key's address rather than a code, so after a change of model the
        // same button sends the new model's code.
        const wall::ModelRemoteKey* k = &key;
        connect(b, &QPushButton::clicked, this,
                [k] { core::ButtonIncDec(wall::CmdRemoteKey, wall::RemoteKeyCode(*k, core::App().BoardSel)); });
        shown += key.hidden ? 0 : 1;
        Keys.push_back(b);
    }
    resize(RemoteKeyPadSize(shown));
    ui::SetInitialTexts(this, 38);
}
