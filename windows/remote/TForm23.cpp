/*
 * Builds the older remote keypad from wall::OlderRemoteKeys(), one button per key. Each button
 * sends the remote-key command with that key's fixed code.
 */
#include "windows/remote/TForm23.h"

#include <QPushButton>

#include "core/BoardCommands.h"
#include "wall/RemoteKeys.h"
#include "windows/remote/RemoteKeyPad.h"
#include "windows/texts/WindowTextApplier.h"

TForm23* Form23 = nullptr;

TForm23::TForm23(QWidget* parent) : platform::Form("Form23", parent) {
    int i = 0;
    int shown = 0;
    for (const wall::RemoteKey& key : wall::OlderRemoteKeys()) {
        QPushButton* b = MakeRemoteKeyButton(this, 23, key.name, key.caption, key.hidden, i++);
        // The code is copied into the handler, so a press does not depend on the selected model.
        const uint8_t code = key.code;
        connect(b, &QPushButton::clicked, this, [code] { core::ButtonIncDec(wall::CmdRemoteKey, code); });
        shown += key.hidden ? 0 : 1;
        Keys.push_back(b);
    }
    // Only shown keys count toward the window size.
    resize(RemoteKeyPadSize(shown));
    ui::SetInitialTexts(this, 23);
}
