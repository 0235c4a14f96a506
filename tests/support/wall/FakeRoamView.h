#pragma once
// A stand-in for the roaming window: its window rectangle and a preview of
// the roaming window's size (560 x 280), for the pop-window records and the
// sub-window opening outside the windows.

#include "core/RoamFrame.h"
#include "wall/PopWindows.h"

namespace poptest {

class FakeRoamView : public wall::RoamView {
public:
    core::RoamRect WindowRect() const override { return rect; }
    void SetWindowRect(const core::RoamRect& r) override { rect = r; }
    int PreviewWidth() const override { return width; }
    int PreviewHeight() const override { return height; }
    void SetPreviewGrid(int r, int c, int rh, int cw) override {
        rows = r;
        cols = c;
        rowHeight = rh;
        colWidth = cw;
    }

    core::RoamRect rect{472, 32, 50, 50};
    int width = 560;
    int height = 280;
    int rows = 0, cols = 0, rowHeight = 0, colWidth = 0;
};

}  // namespace poptest
