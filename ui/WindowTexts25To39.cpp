// Texts of windows 25 to 39. Windows 34, 36 and 37 take none; the menu item
// of key 350001 is the main window's.

#include "ui/WindowTexts.h"

namespace ui {

namespace {

// Each row holds a key, a control name, a kind, an index and a text, and some rows add a second
// text. The eight read (读) and write (写) buttons reuse keys 10203 and 10204, the same keys used by
// the read and write buttons of windows 6, 18, 20, 21 and 33. So every button with one of these
// keys gets that key's one text, while this window's own keys run from 250001 to 250012.
constexpr TextRow kForm25Texts[] = {
    {"10203", "suiButton53", TextKind::Caption, 0, "读"},
    {"10203", "suiButton55", TextKind::Caption, 0, "读"},
    {"10203", "suiButton59", TextKind::Caption, 0, "读"},
    {"10203", "suiButton57", TextKind::Caption, 0, "读"},
    {"10204", "suiButton54", TextKind::Caption, 0, "写"},
    {"10204", "suiButton56", TextKind::Caption, 0, "写"},
    {"10204", "suiButton60", TextKind::Caption, 0, "写"},
    {"10204", "suiButton58", TextKind::Caption, 0, "写"},
    {"250001", "suiForm1", TextKind::Title, 0, "漫游控制窗口"},
    {"250002", "Panel1", TextKind::Caption, 0, "选中窗口"},
    {"250003", "GroupBox1", TextKind::Caption, 0, "微调控制"},
    {"250004", "Label39", TextKind::Caption, 0, "水平位置"},
    {"250005", "Label41", TextKind::Caption, 0, "垂直位置"},
    {"250006", "Label40", TextKind::Caption, 0, "水平尺寸"},
    {"250007", "Label42", TextKind::Caption, 0, "垂直尺寸"},
    {"250008", "PIP1", TextKind::Caption, 0, "漫游窗口复位"},
    {"250009", "MenuItem1", TextKind::Caption, 0, "读取本页数据"},
    {"250010", "GroupBox2", TextKind::Caption, 0, "漫游窗口选择"},
    {"250011", "Label1", TextKind::Caption, 0, "地址"},
    {"250012", "Label3", TextKind::Caption, 0, "开窗序号"},
};

// Item rows fill lists by index. ComboBox6 holds seven repeat choices, from no repeat at 0 to
// yearly at 6. ComboBox3 holds the weekdays, Sunday at 0 to Saturday at 6. ComboBox4 holds the
// months at month minus one, so key 260027 with index 11 is December. Each month's second text
// drops the space before 月, as in 1 月 and 1月.
constexpr TextRow kForm26Texts[] = {
    {"260001", "suiForm1", TextKind::Title, 0, "定时系统"},
    {"260002", "ComboBox6", TextKind::Item, 0, "不重复"},
    {"260003", "ComboBox6", TextKind::Item, 1, "每分钟重复"},
    {"260004", "ComboBox6", TextKind::Item, 2, "每小时重复"},
    {"260005", "ComboBox6", TextKind::Item, 3, "每天重复"},
    {"260006", "ComboBox6", TextKind::Item, 4, "每周重复"},
    {"260007", "ComboBox6", TextKind::Item, 5, "每月重复"},
    {"260008", "ComboBox6", TextKind::Item, 6, "每年重复"},
    {"260009", "ComboBox3", TextKind::Item, 0, "星期日"},
    {"260010", "ComboBox3", TextKind::Item, 1, "星期一"},
    {"260011", "ComboBox3", TextKind::Item, 2, "星期二"},
    {"260012", "ComboBox3", TextKind::Item, 3, "星期三"},
    {"260013", "ComboBox3", TextKind::Item, 4, "星期四"},
    {"260014", "ComboBox3", TextKind::Item, 5, "星期五"},
    {"260015", "ComboBox3", TextKind::Item, 6, "星期六"},
    {"260016", "ComboBox4", TextKind::Item, 0, "1 月", "1月"},
    {"260017", "ComboBox4", TextKind::Item, 1, "2 月", "2月"},
    {"260018", "ComboBox4", TextKind::Item, 2, "3 月", "3月"},
    {"260019", "ComboBox4", TextKind::Item, 3, "4 月", "4月"},
    {"260020", "ComboBox4", TextKind::Item, 4, "5 月", "5月"},
    {"260021", "ComboBox4", TextKind::Item, 5, "6 月", "6月"},
    {"260022", "ComboBox4", TextKind::Item, 6, "7 月", "7月"},
    {"260023", "ComboBox4", TextKind::Item, 7, "8 月", "8月"},
    {"260024", "ComboBox4", TextKind::Item, 8, "9 月", "9月"},
    {"260025", "ComboBox4", TextKind::Item, 9, "10 月", "10月"},
    {"260026", "ComboBox4", TextKind::Item, 10, "11 月", "11月"},
    {"260027", "ComboBox4", TextKind::Item, 11, "12 月", "12月"},
    {"260028", "BitBtn3", TextKind::Caption, 0, "增加调预案"},
    {"260029", "BitBtn1", TextKind::Caption, 0, "增加开机"},
    {"260030", "BitBtn2", TextKind::Caption, 0, "增加关机"},
    {"260031", "BitBtn4", TextKind::Caption, 0, "删除"},
    {"260032", "BitBtn5", TextKind::Caption, 0, "增加自定义"},
};

// Key 270001 serves the title and six buttons, so all seven show the same serial-port settings
// text. The five rows from 270002 have a first text padded with trailing spaces and a second text
// without them.
constexpr TextRow kForm27Texts[] = {
    {"270001", "suiForm1", TextKind::Title, 0, "串口设置"},
    {"270001", "BitBtn1", TextKind::Caption, 0, "串口设置"},
    {"270001", "BitBtn2", TextKind::Caption, 0, "串口设置"},
    {"270001", "BitBtn3", TextKind::Caption, 0, "串口设置"},
    {"270001", "BitBtn4", TextKind::Caption, 0, "串口设置"},
    {"270001", "BitBtn7", TextKind::Caption, 0, "串口设置"},
    {"270001", "BitBtn8", TextKind::Caption, 0, "串口设置"},
    {"270002", "Label1", TextKind::Caption, 0, "大屏幕串口设置        ", "大屏幕串口设置"},
    {"270003", "CheckBox1", TextKind::Caption, 0, "矩阵使用独立串口    ", "矩阵使用独立串口"},
    {"270004", "CheckBox2", TextKind::Caption, 0, "AV矩阵使用独立串口    ", "AV矩阵使用独立串口"},
    {"270005", "CheckBox3", TextKind::Caption, 0, "VGA矩阵使用独立串口    ", "VGA矩阵使用独立串口"},
    {"270006", "CheckBox4", TextKind::Caption, 0, "DVI矩阵使用独立串口    ", "DVI矩阵使用独立串口"},
    {"270007", "CheckBox5", TextKind::Caption, 0, "YPbPr矩阵使用独立串口    ", "YPbPr矩阵使用独立串口"},
    {"270009", "BitBtn5", TextKind::Caption, 0, "取  消"},
    {"270010", "BitBtn6", TextKind::Caption, 0, "保  存"},
};

// The two set buttons share key 280004, while the horizontal and vertical address labels each keep
// their own key.
constexpr TextRow kForm28Texts[] = {
    {"280001", "suiForm1", TextKind::Title, 0, "设置地址"},
    {"280002", "Label1", TextKind::Caption, 0, "水平地址"},
    {"280003", "Label2", TextKind::Caption, 0, "垂直地址"},
    {"280004", "suiButton1", TextKind::Caption, 0, "设置"},
    {"280004", "suiButton2", TextKind::Caption, 0, "设置"},
};

// Here the second text of 290002 is the longer one: it ends in a full-width colon and trailing
// spaces, the reverse of the padding in window 27.
constexpr TextRow kForm29Texts[] = {
    {"290001", "suiForm1", TextKind::Title, 0, "工厂菜单入口"},
    {"290002", "Label1", TextKind::Caption, 0, "请输入密码", "请输入密码：     "},
    {"290003", "BitBtn2", TextKind::Caption, 0, "确  定"},
};

// A title and one check box for a custom wall colour.
constexpr TextRow kForm30Texts[] = {
    {"300001", "suiForm1", TextKind::Title, 0, "颜色工具栏"},
    {"300002", "CheckBox1", TextKind::Caption, 0, "幕墙颜色自定义"},
};

// Pan-tilt texts for four group boxes, ten buttons and four labels. Keys 310007 and 310017 carry
// the same monitor text but stay separate rows because they name different controls, suiButton10
// and Label2.
constexpr TextRow kForm31Texts[] = {
    {"310001", "suiForm1", TextKind::Title, 0, "云台控制"},
    {"310002", "Panel1", TextKind::Caption, 0, "遥杆"},
    {"310003", "suiGroupBox1", TextKind::Caption, 0, "镜头调节"},
    {"310004", "suiGroupBox2", TextKind::Caption, 0, "焦距"},
    {"310005", "suiGroupBox3", TextKind::Caption, 0, "缩放"},
    {"310006", "suiGroupBox4", TextKind::Caption, 0, "云台选择"},
    {"310007", "suiButton10", TextKind::Caption, 0, "监视器"},
    {"310008", "suiButton12", TextKind::Caption, 0, "摄像机"},
    {"310009", "suiButton13", TextKind::Caption, 0, "清除"},
    {"310010", "suiButton14", TextKind::Caption, 0, "光圈缩"},
    {"310011", "suiButton15", TextKind::Caption, 0, "近焦"},
    {"310012", "suiButton16", TextKind::Caption, 0, "近景"},
    {"310013", "suiButton17", TextKind::Caption, 0, "光圈放"},
    {"310014", "suiButton18", TextKind::Caption, 0, "远焦"},
    {"310015", "suiButton19", TextKind::Caption, 0, "远景"},
    {"310016", "Label1", TextKind::Caption, 0, "站点"},
    {"310017", "Label2", TextKind::Caption, 0, "监视器"},
    {"310018", "Label3", TextKind::Caption, 0, "摄像机"},
    {"310019", "lbl1", TextKind::Caption, 0, "速度"},
};

// Four buttons reuse the shared read and write keys. Labels 330003 and 330004 hold two warnings:
// one for a fan-off temperature above the fan-on temperature, and one for too small a gap between
// the two.
constexpr TextRow kForm33Texts[] = {
    {"10203", "suiButton1", TextKind::Caption, 0, "读"},
    {"10203", "suiButton4", TextKind::Caption, 0, "读"},
    {"10204", "suiButton2", TextKind::Caption, 0, "写"},
    {"10204", "suiButton3", TextKind::Caption, 0, "写"},
    {"330001", "Label1", TextKind::Caption, 0, "开风扇温度"},
    {"330002", "Label2", TextKind::Caption, 0, "关风扇温度"},
    {"330003", "Label3", TextKind::Caption, 0, "关风扇温度大于开风扇温度,请重新设置"},
    {"330004", "Label4", TextKind::Caption, 0, "温度间距太小,请重新设置!"},
};

// The title's second text adds the matrix word to the polling-settings caption. CheckBox1's two
// texts differ only in the spaces between 勾选 and 启用轮询.
constexpr TextRow kForm35Texts[] = {
    {"350002", "suiForm1", TextKind::Title, 0, "轮询设置", "矩阵轮询设置"},
    {"350003", "GroupBox1", TextKind::Caption, 0, "矩阵参数选择"},
    {"350004", "GroupBox2", TextKind::Caption, 0, "自定义设置"},
    {"350006", "GroupBox3", TextKind::Caption, 0, "轮询开关控制"},
    {"350007", "GroupBox4", TextKind::Caption, 0, "轮询列表"},
    {"350008", "Label1", TextKind::Caption, 0, "矩阵厂家"},
    {"350009", "Label2", TextKind::Caption, 0, "矩阵类型"},
    {"350010", "Label3", TextKind::Caption, 0, "矩阵地址"},
    {"350011", "Label6", TextKind::Caption, 0, "组间间隔(秒)"},
    {"350012", "Label4", TextKind::Caption, 0, "轮询总组数"},
    {"350013", "Label7", TextKind::Caption, 0, "输入"},
    {"350014", "Label8", TextKind::Caption, 0, "输出"},
    {"350015", "CheckBox1", TextKind::Caption, 0, "勾选  启用轮询", "勾选            启用轮询"},
    {"350016", "suiButton5", TextKind::Caption, 0, "确定"},
};

// The keys start at 380000, so the title takes the zero key rather than a 0001 key as in windows
// 25 to 35. The twenty-one buttons then follow from 380001 to 380021.
constexpr TextRow kForm38Texts[] = {
    {"380000", "suiForm1", TextKind::Title, 0, "虚拟键盘"},
    {"380001", "btnON", TextKind::Caption, 0, "开机"},
    {"380002", "btnOff", TextKind::Caption, 0, "关机"},
    {"380003", "btnSWall", TextKind::Caption, 0, "单屏"},
    {"380004", "btnFWall", TextKind::Caption, 0, "拼接"},
    {"380005", "btnSour", TextKind::Caption, 0, "信号"},
    {"380006", "btnRandID", TextKind::Caption, 0, "随机码"},
    {"380007", "btnUp", TextKind::Caption, 0, "上"},
    {"380008", "btnDown", TextKind::Caption, 0, "下"},
    {"380009", "btnLeft", TextKind::Caption, 0, "左"},
    {"380010", "btnRight", TextKind::Caption, 0, "右"},
    {"380011", "btnOk", TextKind::Caption, 0, "确认"},
    {"380012", "btnMenu", TextKind::Caption, 0, "菜单"},
    {"380013", "btnExit", TextKind::Caption, 0, "退出"},
    {"380014", "btnPos", TextKind::Caption, 0, "位置"},
    {"380015", "btnClor", TextKind::Caption, 0, "颜色"},
    {"380016", "btnTurn", TextKind::Caption, 0, "旋转"},
    {"380017", "btnFreeze", TextKind::Caption, 0, "静止"},
    {"380018", "btnPlay", TextKind::Caption, 0, "播放"},
    {"380019", "btnPause", TextKind::Caption, 0, "暂停"},
    {"380020", "btnStop", TextKind::Caption, 0, "停止"},
    {"380021", "btnDisplay", TextKind::Caption, 0, "显示"},
};

// As in window 38, the title takes the zero key, 390000. btnAuto's second text pads the same words
// with leading and trailing spaces.
constexpr TextRow kForm39Texts[] = {
    {"390000", "suiForm1", TextKind::Title, 0, "自动设置ID"},
    {"390001", "btnAuto", TextKind::Caption, 0, "自动生成对应ID", "  自动生成对应ID "},
};

}  // namespace

// Each table pairs a window number with its row array, and the number matches the array's suffix,
// for example 25 with kForm25Texts.
const WindowTextTable kForm25Table{25, kForm25Texts};
const WindowTextTable kForm26Table{26, kForm26Texts};
const WindowTextTable kForm27Table{27, kForm27Texts};
const WindowTextTable kForm28Table{28, kForm28Texts};
const WindowTextTable kForm29Table{29, kForm29Texts};
const WindowTextTable kForm30Table{30, kForm30Texts};
const WindowTextTable kForm31Table{31, kForm31Texts};
const WindowTextTable kForm33Table{33, kForm33Texts};
const WindowTextTable kForm35Table{35, kForm35Texts};
const WindowTextTable kForm38Table{38, kForm38Texts};
const WindowTextTable kForm39Table{39, kForm39Texts};

// A single key and text outside any table. Its key extends 260027, the last month item of window
// 26, with the suffix .1, and its text is the word for mode.
const KeyText kTimerPlanWord{"260027.1", "模式"};
// The auto-ID usage help, keyed 390002 right after btnAuto's 390001. It gives three numbered
// steps: type the random ID shown on the big screen into the virtual screen on the left, use an ID
// of five places such as 05301, then press the button. The text ends with a line feed followed by
// a carriage return.
const KeyText kAutoIdHelp{"390002",
                          "使用方法: 1.在左侧虚拟屏中输入大屏显示的随机ID; 2.ID占位符为5个,eg.  05301; "
                          "3.点击按钮,自动生成ID;\n\r"};

}  // namespace ui
