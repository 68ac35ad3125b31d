#include "ui/dialogs/errorreport.h"
#include "ui/dialogs/frmerror.h"
#include "ui/support/scriptedwindowprompter.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(ErrorReport, MessageNamesTheErrorProcedureAndModule)
{
    EXPECT_EQ(ErrorReportMessage({380, u"Invalid property value"_s}, u"load_Form"_s, u"frmMain"_s),
              u"380 - \"Invalid property value\" in procedure load_Form of frmMain."_s);
    EXPECT_EQ(ErrorReportMessage({-5, u""_s}, u"p"_s, u"m"_s), u"-5 - \"\" in procedure p of m."_s);
}

TEST(ErrorReport, ExceptionsBecomeNumberedErrors)
{
    const ErrorInfo memory = ErrorInfo::fromException(std::bad_alloc());
    EXPECT_EQ(memory.number, 7);
    EXPECT_EQ(memory.description, u"Out of memory"_s);
    const ErrorInfo other = ErrorInfo::fromException(std::runtime_error("list gone"));
    EXPECT_EQ(other.number, 51);
    EXPECT_EQ(other.description, u"Internal error: list gone"_s);
}

TEST(ErrorReport, OkEndsTheProgramAndTheCloseBoxReturns)
{
    ScriptedWindowPrompter prompter;
    int ends = 0;
    ShowErrorReport(prompter, nullptr, {7, u"Out of memory"_s}, u"OpenFolder"_s, u"frmMain"_s, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked.first().text, u"7 - \"Out of memory\" in procedure OpenFolder of frmMain."_s);

    prompter.acknowledgeErrors = false;
    ShowErrorReport(prompter, nullptr, {7, u"Out of memory"_s}, u"OpenFolder"_s, u"frmMain"_s, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
}

TEST(ErrorReport, RealDialogShowsTheMessageAndOkAccepts)
{
    frmError dialog(u"51 - \"Internal error\" in procedure lvwFileList_OLEDragDrop of frmMain."_s);
    EXPECT_EQ(dialog.windowTitle(), u"Lorvane"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"lblCaption"_s)->text(), u"Following error has occured:"_s);
    auto* text = dialog.findChild<QPlainTextEdit*>(u"txtError"_s);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch()) << QFontInfo(text->font()).family().toStdString();
    auto* ok = dialog.findChild<QPushButton*>(u"cmdOK"_s);
    EXPECT_EQ(ok->text(), u"&OK"_s);
    EXPECT_TRUE(ok->isDefault());

    QTimer::singleShot(0, &dialog, [&] { ok->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.message(), u"51 - \"Internal error\" in procedure lvwFileList_OLEDragDrop of frmMain."_s);
}

TEST(ErrorReport, RealDialogClosedByItsCloseBoxIsNotAnAcknowledgement)
{
    DialogPrompter prompter;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmError*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->close();
    });
    EXPECT_FALSE(prompter.reportError(nullptr, u"1 - \"x\" in procedure p of m."_s));
}
