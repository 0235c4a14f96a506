/*
 * Builds the subtitle editor around a plain-text memo. The font and colour dialogs sit in public
 * std::function members, so any callable with the same signature can stand in for them. The font,
 * text colour and background buttons change only the memo. The time button fills the memo with the
 * current moment's text. btn3, btn1, btn2 and cbb2 have no handlers connected here.
 */
#include "windows/wall/TForm36.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <ctime>

#include "platform/Seams.h"
#include "wall/SubtitleTime.h"
#include "windows/rows/PageRows.h"

TForm36* Form36 = nullptr;

namespace {

std::optional<QFont> FontDialog(const QFont& current) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, current);
    // A cancelled dialog gives nothing, and the caller then leaves the font unchanged.
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

std::optional<QColor> ColourDialog(const QColor& current) {
    const QColor c = QColorDialog::getColor(current);
    // QColorDialog::getColor returns an invalid colour on cancel, which becomes nothing.
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

}  // namespace

TForm36::TForm36(QWidget* parent) : platform::Form("Form36", "字幕叠加", parent) {
    ChooseFont = FontDialog;
    ChooseColour = ColourDialog;
    GroupBox1 = MakeGroupBox(this, "GroupBox1", QStringLiteral("字幕设置"), QRect(8, 8, 464, 92));
    btn5 = MakeButton(GroupBox1, "btn5", QStringLiteral("字体"), QRect(8, 20, 84, 26));
    btn6 = MakeButton(GroupBox1, "btn6", QStringLiteral("字体颜色"), QRect(98, 20, 84, 26));
    btn7 = MakeButton(GroupBox1, "btn7", QStringLiteral("字幕背景"), QRect(188, 20, 84, 26));
    btn4 = MakeButton(GroupBox1, "btn4", QStringLiteral("系统时间"), QRect(278, 20, 84, 26));
    btn3 = MakeButton(GroupBox1, "btn3", QStringLiteral("确定"), QRect(368, 20, 84, 26));
    lbl1 = MakeLabel(GroupBox1, "lbl1", QStringLiteral("位置设置："), QRect(8, 58, 72, 20));
    cbb2 = new QComboBox(GroupBox1);
    cbb2->setObjectName("cbb2");
    cbb2->addItems({QStringLiteral("上"), QStringLiteral("中"), QStringLiteral("下")});
    cbb2->setGeometry(82, 56, 100, 24);
    btn1 = MakeButton(GroupBox1, "btn1", QStringLiteral("保存"), QRect(278, 56, 84, 26));
    btn2 = MakeButton(GroupBox1, "btn2", QStringLiteral("加载"), QRect(368, 56, 84, 26));
    GroupBox2 = MakeGroupBox(this, "GroupBox2", QStringLiteral("字幕内容"), QRect(8, 108, 464, 160));
    mmo1 = new QPlainTextEdit(GroupBox2);
    mmo1->setObjectName("mmo1");
    mmo1->setGeometry(8, 20, 448, 132);
    connect(btn5, &QPushButton::clicked, this, &TForm36::btn5Click);
    connect(btn6, &QPushButton::clicked, this, &TForm36::btn6Click);
    connect(btn7, &QPushButton::clicked, this, &TForm36::btn7Click);
    connect(btn4, &QPushButton::clicked, this, &TForm36::btn4Click);
    resize(480, 276);
}

void TForm36::btn5Click() {
    if (const std::optional<QFont> f = ChooseFont(mmo1->font())) mmo1->setFont(*f);
}

void TForm36::btn6Click() {
    // Changes a copy of the palette's Text colour and sets it back only when a colour was chosen.
    QPalette p = mmo1->palette();
    if (const std::optional<QColor> c = ChooseColour(p.color(QPalette::Text))) {
        p.setColor(QPalette::Text, *c);
        mmo1->setPalette(p);
    }
}

void TForm36::btn7Click() {
    QPalette p = mmo1->palette();
    // QPalette::Base is the background behind the memo's text.
    if (const std::optional<QColor> c = ChooseColour(p.color(QPalette::Base))) {
        p.setColor(QPalette::Base, *c);
        mmo1->setPalette(p);
    }
}

void TForm36::btn4Click() {
    // The moment comes from the platform clock, as whole seconds since the epoch. If localtime_r
    // fails, the memo is emptied instead.
    const std::time_t t = std::time_t(platform::clock().Now().toSecsSinceEpoch());
    std::tm moment{};
    if (!localtime_r(&t, &moment)) {
        mmo1->setPlainText(QString());
        return;
    }
    mmo1->setPlainText(wall::SubtitleTimeText(moment));
}
