// Roaming window: the source of the chosen roaming window. Its popup item
// "输入控制" opens the input-control window (windows/matrix/TForm14) for it.

#include "windows/wall/TForm25.h"

#include "core/AppState.h"
#include "windows/matrix/TForm14.h"

void TForm25::N1Click() {
    if (!Form14) return;
    // The names may have changed since the lists were built: rebuild them.
    Form14->Prepare(/*rebuildLists=*/true);
    core::AppState& s = core::App();
    s.RoamInputControl = 1;
    s.RoamResendGeometry = 0;
    Form14->show();
    Form14->raise();
}
