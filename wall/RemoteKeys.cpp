/*
 * Holds the two virtual remote keyboards as constant tables and hands them out as spans over them.
 * For the model-dependent keyboard, RemoteKeyCode picks one of an entry's two code columns by the
 * board selection.
 */
#include "wall/RemoteKeys.h"

#include <array>

namespace wall {

namespace {

// Each entry is name, caption, code for BoardSel 3, code for other models, and hidden. The last
// six are hidden, and the four source keys carry the same code in both columns, so BoardSel does
// not change them. A shorter initializer list would leave zeroed entries at the end of the 35.
constexpr std::array<ModelRemoteKey, 35> kModelKeys = {{
    {"btn1", "1", 16, 6, false},
    {"btn2", "2", 17, 5, false},
    {"btn3", "3", 18, 4, false},
    {"btn4", "4", 19, 10, false},
    {"btn5", "5", 20, 9, false},
    {"btn6", "6", 21, 8, false},
    {"btn7", "7", 22, 14, false},
    {"btn8", "8", 23, 13, false},
    {"btn9", "9", 24, 12, false},
    {"btn0", "0", 15, 17, false},
    {"btnSWall", "单屏", 2, 18, false},
    {"btnFWall", "拼接", 1, 16, false},
    {"btnSour", "信号", 3, 22, false},
    {"btnRandID", "随机码", 27, 20, false},
    {"btnUp", "上", 7, 21, false},
    {"btnDown", "下", 8, 29, false},
    {"btnLeft", "左", 5, 26, false},
    {"btnRight", "右", 6, 24, false},
    {"btnOk", "确认", 9, 25, false},
    {"btnMenu", "菜单", 4, 30, false},
    {"btnExit", "退出", 10, 28, false},
    {"btnPos", "位置", 28, 27, false},
    {"btnClor", "颜色", 29, 23, false},
    {"btnTurn", "旋转", 26, 19, false},
    {"btnFreeze", "静止", 25, 31, false},
    {"btnPlay", "播放", 11, 3, false},
    {"btnPause", "暂停", 12, 11, false},
    {"btnStop", "停止", 13, 7, false},
    {"btnDisplay", "显示", 14, 15, false},
    {"btnON", "开机", 0, 2, true},
    {"btnOff", "关机", 0, 0, true},
    {"btnAV", "AV", 67, 67, true},
    {"btnVGA", "VGA", 75, 75, true},
    {"btnHDMI", "HDMI", 71, 71, true},
    {"btnDVI", "DVI", 79, 79, true},
}};

// Each entry is name, caption, code, and hidden; the last four are hidden. Names do not follow
// caption order: BitBtn12 is 0 and BitBtn16..BitBtn18 are 7..9.
constexpr std::array<RemoteKey, 25> kOlderKeys = {{
    {"suiButton1", "PowerON", 72, false},
    {"suiButton2", "PowerOFF", 11, false},
    {"BitBtn3", "信号源", 30, false},
    {"BitBtn9", "测试画面", 64, false},
    {"BitBtn10", "信息", 3, false},
    {"BitBtn4", "菜单", 74, false},
    {"BitBtn5", "上", 158, false},
    {"BitBtn6", "下", 159, false},
    {"BitBtn7", "左", 157, false},
    {"BitBtn8", "右", 156, false},
    {"BitBtn11", "ID选择", 19, false},
    {"BitBtn13", "1", 0, false},
    {"BitBtn14", "2", 16, false},
    {"BitBtn15", "3", 17, false},
    {"BitBtn19", "4", 20, false},
    {"BitBtn20", "5", 21, false},
    {"BitBtn21", "6", 23, false},
    {"BitBtn16", "7", 25, false},
    {"BitBtn17", "8", 27, false},
    {"BitBtn18", "9", 28, false},
    {"BitBtn12", "0", 76, false},
    {"BitBtn1", "静音", 123, true},
    {"BitBtn22", "画中画", 69, true},
    {"BitBtn23", "副画面", 80, true},
    {"BitBtn24", "交换", 18, true},
}};

}  // namespace

// Both spans view static arrays and stay valid for the whole program.
std::span<const ModelRemoteKey> ModelRemoteKeys() { return kModelKeys; }
std::span<const RemoteKey> OlderRemoteKeys() { return kOlderKeys; }

// Only BoardSel 3 takes the first column; every other value, out-of-range ones included, takes the
// second. Example: btnUp gives 7 with BoardSel 3 and 21 otherwise.
uint8_t RemoteKeyCode(const ModelRemoteKey& key, int boardSel) { return boardSel == 3 ? key.model3 : key.other; }

}  // namespace wall
