#include "ui/dialogs/aboutbox.h"
#include "ui/support/mainwindowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

TEST(AboutBox, VersionWritesMinorAndRevisionTogether)
{
    EXPECT_EQ(AboutVersionText(1, 2, 3), u"v1.23"_s);
    EXPECT_EQ(AboutVersionText(0, 1, 0), u"v0.10"_s);
    EXPECT_EQ(AboutVersionText(2, 10, 4), u"v2.104"_s);
}

TEST(AboutBox, ShowsNameAndVersionAndClosesWithOkOrEscape)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), u"About"_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"lblProduct"_s)->text(), u"Lorvane"_s);
    EXPECT_TRUE(about.findChild<QLabel*>(u"lblVersion"_s)->text().startsWith(u"v"_s));
    auto* ok = about.findChild<QPushButton*>(u"cmdOK"_s);
    EXPECT_EQ(ok->text(), u"&OK"_s);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed size";

    QTimer::singleShot(0, &about, [&] { ok->click(); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Escape); });
    EXPECT_EQ(about.exec(), QDialog::Rejected);
}

using AboutFromWindowTest = MainWindowTest;

TEST_F(AboutFromWindowTest, HelpMenuAndToolbarOpenIt)
{
    start();
    QStringList seen;
    auto closeIt = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            seen.append(box ? box->windowTitle() : u"(none)"_s);
            if (box)
                box->accept();
        });
    };
    closeIt();
    find<QAction>("mnuAbout")->trigger();
    closeIt();
    find<QToolButton>("ABOUT")->click();
    EXPECT_EQ(seen, QStringList({u"About"_s, u"About"_s}));
}
