// Texts of windows 2 to 24. Window 12 and the digit keys of window 23 have
// fixed texts; window 17 takes none.

#include "ui/CreditsTexts.h"
#include "ui/WindowTexts.h"

namespace ui {

namespace {

// Shutdown confirmation: a title, OK and Cancel buttons, and a question label whose second text
// rewords the question. Most keys in these tables are the window number times 10000 plus a running
// count, for example 20001 for window 2 and 100001 for window 10.
constexpr TextRow kForm2Texts[] = {
    {"20001", "suiForm1", TextKind::Title, 0, "关机"},
    {"20002", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"20003", "BitBtn2", TextKind::Caption, 0, "取  消"},
    {"20004", "Label1", TextKind::Caption, 0, "是否确定要关闭大屏幕", "你确定要关闭大屏幕"},
};

// Same layout as window 2, for system initialisation. 30004's second text ends with a question
// mark that its first text lacks.
constexpr TextRow kForm3Texts[] = {
    {"30001", "suiForm1", TextKind::Title, 0, "系统初始化"},
    {"30002", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"30003", "BitBtn2", TextKind::Caption, 0, "取  消"},
    {"30004", "Label1", TextKind::Caption, 0, "是否确定要初始化", "你确定要系统初始化?"},
};

// Wall setup. The OK caption's second text widens the gap between its two characters from two
// spaces to three, and the labels name the horizontal and vertical unit totals.
constexpr TextRow kForm4Texts[] = {
    {"40001", "suiForm1", TextKind::Title, 0, "幕墙设置"},
    {"40002", "BitBtn1", TextKind::Caption, 0, "确  定", "确   定"},
    {"40003", "Label1", TextKind::Caption, 0, "水平单元总数"},
    {"40004", "Label2", TextKind::Caption, 0, "垂直单元总数"},
};

// Only a title and the version label, whose text ends with a full-width colon.
constexpr TextRow kForm5Texts[] = {
    {"50001", "suiForm1", TextKind::Title, 0, "关于"},
    {"50002", "Label1", TextKind::Caption, 0, "版本："},
};

// Colour-difference window. Six read and six write buttons take the shared keys 10203 and 10204.
// The title row 60004 comes after the menu and group rows, so row order within a table does not
// follow kind. Labels 1 to 3 hold the bright-balance red, green and blue texts, and Labels 6, 5
// and 4, in that order, hold the dark-balance ones.
constexpr TextRow kForm6Texts[] = {
    {"10203", "suiButton2", TextKind::Caption, 0, "读"},
    {"10203", "suiButton4", TextKind::Caption, 0, "读"},
    {"10203", "suiButton6", TextKind::Caption, 0, "读"},
    {"10203", "suiButton12", TextKind::Caption, 0, "读"},
    {"10203", "suiButton10", TextKind::Caption, 0, "读"},
    {"10203", "suiButton8", TextKind::Caption, 0, "读"},
    {"10204", "suiButton1", TextKind::Caption, 0, "写"},
    {"10204", "suiButton3", TextKind::Caption, 0, "写"},
    {"10204", "suiButton5", TextKind::Caption, 0, "写"},
    {"10204", "suiButton11", TextKind::Caption, 0, "写"},
    {"10204", "suiButton9", TextKind::Caption, 0, "写"},
    {"10204", "suiButton7", TextKind::Caption, 0, "写"},
    {"60001", "N1", TextKind::Caption, 0, "读本页数据", "读取本页数据"},
    {"60002", "GroupBox1", TextKind::Caption, 0, "白平衡", "白平衡调整"},
    {"60003", "GroupBox2", TextKind::Caption, 0, "调色板"},
    {"60004", "suiForm1", TextKind::Title, 0, "色差调整"},
    {"60005", "Label1", TextKind::Caption, 0, "亮平衡-红"},
    {"60006", "Label2", TextKind::Caption, 0, "亮平衡-绿"},
    {"60007", "Label3", TextKind::Caption, 0, "亮平衡-蓝"},
    {"60008", "Label6", TextKind::Caption, 0, "暗平衡-红"},
    {"60009", "Label5", TextKind::Caption, 0, "暗平衡-绿"},
    {"60010", "Label4", TextKind::Caption, 0, "暗平衡-蓝"},
};

// System-save confirmation, with the same OK and Cancel texts as windows 2 and 3 but under its own
// keys 70002 and 70003.
constexpr TextRow kForm7Texts[] = {
    {"70001", "suiForm1", TextKind::Title, 0, "系统保存"},
    {"70002", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"70003", "BitBtn2", TextKind::Caption, 0, "取  消"},
    {"70004", "Label1", TextKind::Caption, 0, "系统参数保存"},
};

// Plan-mode rename. The buttons' second texts drop the spaces inside OK and Cancel.
constexpr TextRow kForm8Texts[] = {
    {"80001", "suiForm1", TextKind::Title, 0, "预案模式重命名"},
    {"80002", "Label1", TextKind::Caption, 0, "模式名称"},
    {"80003", "BitBtn1", TextKind::Caption, 0, "确  定", "确定"},
    {"80004", "BitBtn2", TextKind::Caption, 0, "取  消", "取消"},
};

// System settings: six check boxes, five labels and two lists. suiComboBox1's items 0 to 3 name
// command lengths of 7 to 10 bytes, so index plus 7 gives the byte count, and index 2 is 9 bytes.
// suiComboBox2's two items choose whether the matrix or the wall is switched first.
constexpr TextRow kForm9Texts[] = {
    {"90001", "suiForm1", TextKind::Title, 0, "系统设置"},
    {"90002", "suiCheckBox1", TextKind::Caption, 0, "电脑开机时启动软件"},
    {"90003", "suiCheckBox2", TextKind::Caption, 0, "软件登录使用密码"},
    {"90004", "suiCheckBox3", TextKind::Caption, 0, "使用数据回读功能"},
    {"90005", "suiCheckBox4", TextKind::Caption, 0, "使用漫游功能"},
    {"90006", "suiCheckBox5", TextKind::Caption, 0, "切信号自动调整"},
    {"90007", "suiCheckBox6", TextKind::Caption, 0, "启动软件发送开机命令"},
    {"90008", "Label1", TextKind::Caption, 0, "数据读取延时时间"},
    {"90009", "Label3", TextKind::Caption, 0, "智能开机间隔时间"},
    {"90010", "Label5", TextKind::Caption, 0, "控制指令格式"},
    {"90011", "Label6", TextKind::Caption, 0, "矩阵控屏延时", "矩阵控屏延时时间"},
    {"90012", "Label8", TextKind::Caption, 0, "控制顺序"},
    {"90013", "suiComboBox1", TextKind::Item, 0, "7个字节"},
    {"90014", "suiComboBox1", TextKind::Item, 1, "8个字节"},
    {"90015", "suiComboBox1", TextKind::Item, 2, "9个字节"},
    {"90016", "suiComboBox1", TextKind::Item, 3, "10个字节"},
    {"90017", "suiComboBox2", TextKind::Item, 0, "先切矩阵再切大屏"},
    {"90018", "suiComboBox2", TextKind::Item, 1, "先切大屏再切矩阵"},
    {"90019", "BitBtn1", TextKind::Caption, 0, "确  定", "确 定"},
    {"90020", "BitBtn2", TextKind::Caption, 0, "取  消", "取 消"},
};

// Matrix setup, with four rows of kind Tab for the AV, VGA, DVI and YPbPr tabs. Each tab repeats
// labels such as maker and input count, yet every copy has its own key: 100013, 100021, 100025 and
// 100030 all carry the maker text. This differs from the read and write buttons, which share one
// key. 100007's second text lacks the 连 of its first, and 100008's first text ends in a U+3000
// ideographic space.
constexpr TextRow kForm10Texts[] = {
    {"100001", "suiForm1", TextKind::Title, 0, "矩阵设置"},
    {"100002", "BitBtn1", TextKind::Caption, 0, "一对一接法"},
    {"100003", "Button2", TextKind::Caption, 0, "确  认"},
    {"100004", "Button3", TextKind::Caption, 0, "关  闭"},
    {"100005", "GroupBox4", TextKind::Caption, 0, "矩阵输出连接示意图"},
    {"100006", "BitBtn2", TextKind::Caption, 0, "取消所有连接"},
    {"100007", "Label11", TextKind::Caption, 0, "矩阵与拼接连盒连接设置", "矩阵与拼接盒连接设置"},
    {"100008", "Label7", TextKind::Caption, 0, "拼接盒输入通道\u3000", "拼接盒输入通道"},
    {"100009", "TabSheet1", TextKind::Tab, 0, "AV矩阵"},
    {"100010", "TabSheet2", TextKind::Tab, 0, "VGA矩阵"},
    {"100011", "TabSheet3", TextKind::Tab, 0, "DVI/HDMI 矩阵", "DVI矩阵"},
    {"100012", "TabSheet4", TextKind::Tab, 0, "YPbPr矩阵"},
    {"100013", "Label1", TextKind::Caption, 0, "矩阵厂家"},
    {"100014", "Label12", TextKind::Caption, 0, "命令延时"},
    {"100015", "Label2", TextKind::Caption, 0, "矩阵型号"},
    {"100016", "Label3", TextKind::Caption, 0, "设备地址"},
    {"100017", "Label4", TextKind::Caption, 0, "输入总数"},
    {"100018", "Label10", TextKind::Caption, 0, "设备地址"},
    {"100019", "Label13", TextKind::Caption, 0, "命令延时"},
    {"100020", "Label6", TextKind::Caption, 0, "输入总数"},
    {"100021", "Label8", TextKind::Caption, 0, "矩阵厂家"},
    {"100022", "Label9", TextKind::Caption, 0, "矩阵型号"},
    {"100023", "BitBtn3", TextKind::Caption, 0, "设置矩阵输入名"},
    {"100024", "BitBtn4", TextKind::Caption, 0, "设置矩阵输入名"},
    {"100025", "Label5", TextKind::Caption, 0, "矩阵厂家"},
    {"100026", "Label16", TextKind::Caption, 0, "输入总数"},
    {"100027", "Label15", TextKind::Caption, 0, "设备地址"},
    {"100028", "Label17", TextKind::Caption, 0, "命令延时"},
    {"100029", "BitBtn5", TextKind::Caption, 0, "设置矩阵输入名"},
    {"100030", "Label14", TextKind::Caption, 0, "矩阵厂家"},
    {"100031", "Label19", TextKind::Caption, 0, "输入总数"},
    {"100032", "Label18", TextKind::Caption, 0, "设备地址"},
    {"100033", "Label20", TextKind::Caption, 0, "命令延时"},
    {"100034", "suiButton1", TextKind::Caption, 0, "设置矩阵输入名"},
};

// A single subtitle label plus OK and Cancel buttons.
constexpr TextRow kForm11Texts[] = {
    {"110001", "suiForm1", TextKind::Title, 0, "标志设置"},
    {"110002", "Label1", TextKind::Caption, 0, "字  幕"},
    {"110003", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"110004", "BitBtn2", TextKind::Caption, 0, "取  消"},
};

// Every row has an empty key and kind Fixed, and takes its text from a credits constant rather
// than a literal. The four rows cover the title, the frame and the two labels.
constexpr TextRow kForm12Texts[] = {
    {"", "suiForm1", TextKind::Fixed, 0, kCreditsCaption},
    {"", "GroupBox1", TextKind::Fixed, 0, kCreditsRightsNotice},
    {"", "Label1", TextKind::Fixed, 0, kCreditsTelephoneLine},
    {"", "Label2", TextKind::Fixed, 0, kCreditsWebAddress},
};

// Advanced-function login. The second texts of 130002, 130003 and 130005 are exactly the initial
// captions that MakeLoginControls sets, for example 密    码： with four spaces.
constexpr TextRow kForm13Texts[] = {
    {"130001", "suiForm1", TextKind::Title, 0, "高级功能"},
    {"130002", "BitBtn1", TextKind::Caption, 0, "确  定", "确  认"},
    {"130003", "BitBtn2", TextKind::Caption, 0, "取  消", "取 消"},
    {"130004", "Label1", TextKind::Caption, 0, "用户名："},
    {"130005", "Label2", TextKind::Caption, 0, "密  码：", "密    码："},
};

// Input control. suiRadioGroup1 takes both a Caption row, 140008, and three Item rows, so one
// control name can carry rows of different kinds. The items choose video plus audio, video only or
// audio only.
constexpr TextRow kForm14Texts[] = {
    {"140001", "suiForm1", TextKind::Title, 0, "输入控制"},
    {"140002", "Button3", TextKind::Caption, 0, "确  定", "确 定"},
    {"140003", "Button4", TextKind::Caption, 0, "取  消", "取 消"},
    {"140004", "CheckBox1", TextKind::Caption, 0, "单屏模式"},
    {"140005", "CheckBox2", TextKind::Caption, 0, "使用矩阵"},
    {"140006", "Label3", TextKind::Caption, 0, "信号源"},
    {"140007", "Label4", TextKind::Caption, 0, "矩阵输入"},
    {"140008", "suiRadioGroup1", TextKind::Caption, 0, "矩阵切换类型"},
    {"140009", "suiRadioGroup1", TextKind::Item, 0, "视频+音频"},
    {"140010", "suiRadioGroup1", TextKind::Item, 1, "视频"},
    {"140011", "suiRadioGroup1", TextKind::Item, 2, "音频"},
};

// User login: the same five texts as window 13, under keys 160001 to 160005, with second texts
// that likewise match MakeLoginControls.
constexpr TextRow kForm16Texts[] = {
    {"160001", "suiForm1", TextKind::Title, 0, "用户登录"},
    {"160002", "BitBtn1", TextKind::Caption, 0, "确  定", "确  认"},
    {"160003", "BitBtn2", TextKind::Caption, 0, "取  消", "取 消"},
    {"160004", "Label1", TextKind::Caption, 0, "用户名："},
    {"160005", "Label2", TextKind::Caption, 0, "密  码：", "密    码："},
};

// Twelve buttons use the shared read and write keys. Each label's first text names gain or offset,
// with a U+3000 ideographic space inside 增益. Each second text is the matching bright- or
// dark-balance wording used in window 6.
constexpr TextRow kForm18Texts[] = {
    {"10203", "suiButton2", TextKind::Caption, 0, "读"},
    {"10203", "suiButton3", TextKind::Caption, 0, "读"},
    {"10203", "suiButton5", TextKind::Caption, 0, "读"},
    {"10203", "suiButton7", TextKind::Caption, 0, "读"},
    {"10203", "suiButton9", TextKind::Caption, 0, "读"},
    {"10203", "suiButton11", TextKind::Caption, 0, "读"},
    {"10204", "suiButton1", TextKind::Caption, 0, "写"},
    {"10204", "suiButton4", TextKind::Caption, 0, "写"},
    {"10204", "suiButton6", TextKind::Caption, 0, "写"},
    {"10204", "suiButton8", TextKind::Caption, 0, "写"},
    {"10204", "suiButton10", TextKind::Caption, 0, "写"},
    {"10204", "suiButton12", TextKind::Caption, 0, "写"},
    {"180001", "N1", TextKind::Caption, 0, "读本页数据", "读取本页数据"},
    {"180002", "suiForm1", TextKind::Title, 0, "ADC调整"},
    {"180003", "Label1", TextKind::Caption, 0, "增\u3000益-红", "亮平衡-红"},
    {"180004", "Label2", TextKind::Caption, 0, "增\u3000益-绿", "亮平衡-绿"},
    {"180005", "Label3", TextKind::Caption, 0, "增\u3000益-蓝", "亮平衡-蓝"},
    {"180006", "Label6", TextKind::Caption, 0, "偏移量-红", "暗平衡-红"},
    {"180007", "Label5", TextKind::Caption, 0, "偏移量-绿", "暗平衡-绿"},
    {"180008", "Label4", TextKind::Caption, 0, "偏移量-蓝", "暗平衡-蓝"},
};

// Matrix-output choice. ComboBox1 gets only item 0, the no-matrix entry, and the next key, 190006,
// is held by kOutputWord below.
constexpr TextRow kForm19Texts[] = {
    {"190001", "suiForm1", TextKind::Title, 0, "矩阵输出选择"},
    {"190002", "BitBtn1", TextKind::Caption, 0, "确  定"},
    {"190003", "BitBtn2", TextKind::Caption, 0, "取  消"},
    {"190004", "Label1", TextKind::Caption, 0, "选择此屏对应的矩阵输出"},
    {"190005", "ComboBox1", TextKind::Item, 0, "不接矩阵"},
};

// Ten read and write buttons on the shared keys, including suiButton51 and suiButton96.
// suiComboBox8 has off at index 0 and on at index 1.
constexpr TextRow kForm20Texts[] = {
    {"10203", "suiButton1", TextKind::Caption, 0, "读"},
    {"10203", "suiButton5", TextKind::Caption, 0, "读"},
    {"10203", "suiButton3", TextKind::Caption, 0, "读"},
    {"10203", "suiButton7", TextKind::Caption, 0, "读"},
    {"10203", "suiButton51", TextKind::Caption, 0, "读"},
    {"10204", "suiButton2", TextKind::Caption, 0, "写"},
    {"10204", "suiButton6", TextKind::Caption, 0, "写"},
    {"10204", "suiButton4", TextKind::Caption, 0, "写"},
    {"10204", "suiButton8", TextKind::Caption, 0, "写"},
    {"10204", "suiButton96", TextKind::Caption, 0, "写"},
    {"200001", "N1", TextKind::Caption, 0, "读本页数据", "读取本页数据"},
    {"200002", "suiForm1", TextKind::Title, 0, "重显率"},
    {"200003", "Label47", TextKind::Caption, 0, "重显率"},
    {"200004", "Label1", TextKind::Caption, 0, "水平起始"},
    {"200005", "Label2", TextKind::Caption, 0, "水平大小"},
    {"200006", "Label4", TextKind::Caption, 0, "垂直起始"},
    {"200007", "Label3", TextKind::Caption, 0, "垂直大小"},
    {"200008", "suiComboBox8", TextKind::Item, 0, "关"},
    {"200009", "suiComboBox8", TextKind::Item, 1, "开"},
};

// Free-splicing window, again with suiComboBox8 off at 0 and on at 1. Here the read-page text
// 210005 sits on suiButton1 rather than on a control named N1 as in windows 6, 18 and 20.
constexpr TextRow kForm21Texts[] = {
    {"10203", "suiButton5", TextKind::Caption, 0, "读"},
    {"10203", "suiButton7", TextKind::Caption, 0, "读"},
    {"10203", "suiButton9", TextKind::Caption, 0, "读"},
    {"10203", "suiButton11", TextKind::Caption, 0, "读"},
    {"10204", "suiButton6", TextKind::Caption, 0, "写"},
    {"10204", "suiButton8", TextKind::Caption, 0, "写"},
    {"10204", "suiButton10", TextKind::Caption, 0, "写"},
    {"10204", "suiButton12", TextKind::Caption, 0, "写"},
    {"210001", "suiForm1", TextKind::Title, 0, "任意拼接控制窗口"},
    {"210002", "Label47", TextKind::Caption, 0, "任意拼接"},
    {"210003", "suiComboBox8", TextKind::Item, 0, "关"},
    {"210004", "suiComboBox8", TextKind::Item, 1, "开"},
    {"210005", "suiButton1", TextKind::Caption, 0, "读本页数据"},
    {"210006", "BitBtn1", TextKind::Caption, 0, "应  用"},
    {"210007", "Label1", TextKind::Caption, 0, "幕墙总长度"},
    {"210008", "Label3", TextKind::Caption, 0, "幕墙总高度"},
    {"210009", "Label5", TextKind::Caption, 0, "单元水平起始位置"},
    {"210010", "Label6", TextKind::Caption, 0, "单元水平大小"},
    {"210011", "Label7", TextKind::Caption, 0, "单元垂直起始位置"},
    {"210012", "Label8", TextKind::Caption, 0, "单元垂直大小"},
    {"210013", "GroupBox1", TextKind::Caption, 0, "微调控制"},
    {"210014", "Label14", TextKind::Caption, 0, "水平位置"},
    {"210015", "Label16", TextKind::Caption, 0, "水平大小"},
    {"210016", "Label15", TextKind::Caption, 0, "垂直位置"},
    {"210017", "Label17", TextKind::Caption, 0, "垂直大小"},
};

// Matrix input-name window. OK's second text reads 確  认 as in the login windows, and the close
// button has only one text.
constexpr TextRow kForm22Texts[] = {
    {"220001", "suiForm1", TextKind::Title, 0, "设置矩阵输入名"},
    {"220002", "BitBtn1", TextKind::Caption, 0, "确  定", "确  认"},
    {"220003", "BitBtn2", TextKind::Caption, 0, "关  闭"},
};

// Fifteen keyed captions, then ten digit rows with empty keys. The digits do not follow the
// control numbers: BitBtn12 to 15 show 0 to 3, BitBtn16 to 18 show 7 to 9, and BitBtn19 to 21 show
// 4 to 6. So BitBtn16 shows 7, not 4.
constexpr TextRow kForm23Texts[] = {
    {"230001", "suiForm1", TextKind::Title, 0, "虚拟键盘"},
    {"230002", "BitBtn1", TextKind::Caption, 0, "静音"},
    {"230003", "BitBtn2", TextKind::Caption, 0, "电源"},
    {"230004", "BitBtn3", TextKind::Caption, 0, "信号源"},
    {"230005", "BitBtn4", TextKind::Caption, 0, "菜单"},
    {"230006", "BitBtn5", TextKind::Caption, 0, "上"},
    {"230007", "BitBtn6", TextKind::Caption, 0, "下"},
    {"230008", "BitBtn7", TextKind::Caption, 0, "左"},
    {"230009", "BitBtn8", TextKind::Caption, 0, "右"},
    {"230010", "BitBtn9", TextKind::Caption, 0, "测试画面"},
    {"230011", "BitBtn10", TextKind::Caption, 0, "信息"},
    {"230012", "BitBtn11", TextKind::Caption, 0, "ID选择"},
    {"230013", "BitBtn22", TextKind::Caption, 0, "画中画"},
    {"230014", "BitBtn23", TextKind::Caption, 0, "副画面"},
    {"230015", "BitBtn24", TextKind::Caption, 0, "交换"},
    {"", "BitBtn12", TextKind::Fixed, 0, "0"},
    {"", "BitBtn13", TextKind::Fixed, 0, "1"},
    {"", "BitBtn14", TextKind::Fixed, 0, "2"},
    {"", "BitBtn15", TextKind::Fixed, 0, "3"},
    {"", "BitBtn16", TextKind::Fixed, 0, "7"},
    {"", "BitBtn17", TextKind::Fixed, 0, "8"},
    {"", "BitBtn18", TextKind::Fixed, 0, "9"},
    {"", "BitBtn19", TextKind::Fixed, 0, "4"},
    {"", "BitBtn20", TextKind::Fixed, 0, "5"},
    {"", "BitBtn21", TextKind::Fixed, 0, "6"},
};

// Serial-information window: a title and five captions keyed 240002 to 240006, for open, close,
// clear, hexadecimal and character.
constexpr TextRow kForm24Texts[] = {
    {"240001", "suiForm1", TextKind::Title, 0, "串口信息显示窗口"},
    {"240002", "N0", TextKind::Caption, 0, "打开"},
    {"240003", "N1", TextKind::Caption, 0, "关闭"},
    {"240004", "N2", TextKind::Caption, 0, "清空"},
    {"240005", "N3", TextKind::Caption, 0, "十六进制"},
    {"240006", "N4", TextKind::Caption, 0, "字符"},
};

}  // namespace

// The tables appear in window order, each number matching its array's suffix, for example 10 with
// kForm10Texts.
const WindowTextTable kForm2Table{2, kForm2Texts};
const WindowTextTable kForm3Table{3, kForm3Texts};
const WindowTextTable kForm4Table{4, kForm4Texts};
const WindowTextTable kForm5Table{5, kForm5Texts};
const WindowTextTable kForm6Table{6, kForm6Texts};
const WindowTextTable kForm7Table{7, kForm7Texts};
const WindowTextTable kForm8Table{8, kForm8Texts};
const WindowTextTable kForm9Table{9, kForm9Texts};
const WindowTextTable kForm10Table{10, kForm10Texts};
const WindowTextTable kForm11Table{11, kForm11Texts};
const WindowTextTable kForm12Table{12, kForm12Texts};
const WindowTextTable kForm13Table{13, kForm13Texts};
const WindowTextTable kForm14Table{14, kForm14Texts};
const WindowTextTable kForm16Table{16, kForm16Texts};
const WindowTextTable kForm18Table{18, kForm18Texts};
const WindowTextTable kForm19Table{19, kForm19Texts};
const WindowTextTable kForm20Table{20, kForm20Texts};
const WindowTextTable kForm21Table{21, kForm21Texts};
const WindowTextTable kForm22Table{22, kForm22Texts};
const WindowTextTable kForm23Table{23, kForm23Texts};
const WindowTextTable kForm24Table{24, kForm24Texts};

// Key 190006 follows 190005, window 19's last row key, and is kept outside the table as a single
// key and text.
const KeyText kOutputWord{"190006", "矩阵输出"};

}  // namespace ui
