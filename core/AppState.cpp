/*
 * Sets the non-zero starting values of the shared state and hands out its single instance.
 */
#include "core/AppState.h"

namespace core {

AppState::AppState() {
    for (MatrixMap& map : MatrixInputMap) map.fill(1);
    ScreenSource.fill(SrcNone);
    for (auto& column : WallColors) column.fill(16777215);
}

AppState& App() {
    // A function-local static, built on the first call; every later call returns the same object.
    static AppState state;
    return state;
}

}  // namespace core
