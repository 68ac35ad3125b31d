#include "ui/dialogs/prompter.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DialogPrompter, OpenChooserStartsInTheFolderWithTheFilters)
{
    QTemporaryDir dir;
    QFile(dir.filePath(u"a.mp3"_s)).open(QIODevice::WriteOnly);
    QFile(dir.filePath(u"b.mp3"_s)).open(QIODevice::WriteOnly);
    DialogPrompter prompter;
    QString shownFolder, selectedFilter;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        selectedFilter = dialog->selectedNameFilter();
        mode = dialog->fileMode();
        dialog->selectFile(u"\"a.mp3\" \"b.mp3\""_s);
        static_cast<QDialog*>(dialog)->accept();
    });
    const QStringList chosen = prompter.chooseOpenFiles(
        nullptr, u"Open MP3 File(s)"_s, dir.path(), {u"MP3 Files (*.mp3)"_s, u"All files (*)"_s});
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(selectedFilter, u"MP3 Files (*.mp3)"_s);
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(chosen, QStringList({dir.filePath(u"a.mp3"_s), dir.filePath(u"b.mp3"_s)}));
}

TEST(DialogPrompter, QuestionIsAYesNoBoxWithAQuestionIcon)
{
    DialogPrompter prompter;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        buttons = box->standardButtons();
        icon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(prompter.askYesNo(nullptr, u"Exit"_s, u"Do you want to exit?"_s));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(icon, QMessageBox::Question);
}
