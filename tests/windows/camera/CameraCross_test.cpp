// The camera window's direction pad stays a cross in every language, at a
// fresh start and after switching languages: LEFT and RIGHT equally far from
// the centre panel, UP and DOWN centred on it, each 5 px from it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/support/windows/Languages.h"
#include "windows/camera/TForm31.h"

namespace {

constexpr int kGap = 5;
constexpr int kSlack = 2;

int Centre(const QWidget* w) { return 2 * w->x() + w->width(); }   // twice, to stay in whole pixels

void ExpectCross(const QString& when) {
    SCOPED_TRACE(when.toStdString());
    Form31->show();
    QApplication::processEvents();
    const QWidget* centre = Form31->Panel1;
    const int left = centre->x() - (Form31->BitBtn2->x() + Form31->BitBtn2->width());
    const int right = Form31->BitBtn3->x() - (centre->x() + centre->width());
    EXPECT_LE(std::abs(left - right), kSlack) << "LEFT " << left << " px from the centre, RIGHT " << right;
    EXPECT_LE(std::abs(left - kGap), kSlack) << "LEFT " << left << " px from the centre";
    EXPECT_LE(std::abs(right - kGap), kSlack) << "RIGHT " << right << " px from the centre";
    for (const QWidget* key : {static_cast<const QWidget*>(Form31->BitBtn1), static_cast<const QWidget*>(Form31->BitBtn4)})
        EXPECT_LE(std::abs(Centre(key) - Centre(centre)), 2 * kSlack)
            << key->objectName().toStdString() << " is not centred on the centre panel";
    const int above = centre->y() - (Form31->BitBtn1->y() + Form31->BitBtn1->height());
    const int below = Form31->BitBtn4->y() - (centre->y() + centre->height());
    EXPECT_LE(std::abs(above - kGap), kSlack) << "UP " << above << " px above the centre";
    EXPECT_LE(std::abs(below - kGap), kSlack) << "DOWN " << below << " px below the centre";
    // LEFT, the centre and RIGHT stand in one row.
    EXPECT_EQ(Form31->BitBtn2->y(), centre->y());
    EXPECT_EQ(Form31->BitBtn3->y(), centre->y());
    Form31->hide();
}

TEST(CameraCross, StaysACrossInEveryLanguageAndAfterEverySwitch) {
    testsupport::InEveryLanguageAndSwitched([](const QString& route) { ExpectCross("languages " + route); });
}

}  // namespace
