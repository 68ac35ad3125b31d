#pragma once

#include "core/settings/clsini.h"
#include "support/mp3builder.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/filelist/listprompter.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

/// Answers questions from a script and counts them.
class ListScriptedPrompter : public ListPrompter {
public:
    bool answer = true;
    int asked = 0;
    QString lastTitle, lastText;
    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        ++asked;
        lastTitle = title;
        lastText = text;
        return answer;
    }
};

/// A shown window holding the file list, a settings file and a folder for
/// MP3 files, all temporary.
class ListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ini.Filename = folder.filePath(QStringLiteral("settings.ini"));
        window = std::make_unique<QWidget>();
        window->resize(1100, 420);
        auto* layout = new QVBoxLayout(window.get());
        list = std::make_unique<clsListViewFrontend>(ini, collection, window.get());
        layout->addWidget(list->view());
        list->setPrompter(&prompter);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        list.reset();
        window.reset();
    }

    /// Writes a small MP3 file with an ID3v2.3 tag of artist, title and
    /// track number, returns its path.
    QString writeMp3(const QString& name, const QString& artist = {}, const QString& title = {},
                     const QString& track = {})
    {
        QList<Mp3Builder::Frame> frames;
        if (!artist.isEmpty())
            frames.append(Mp3Builder::TextFrame("TPE1", artist));
        if (!title.isEmpty())
            frames.append(Mp3Builder::TextFrame("TIT2", title));
        if (!track.isEmpty())
            frames.append(Mp3Builder::TextFrame("TRCK", track));
        const QString path = folder.filePath(name);
        const QByteArray bytes = (frames.isEmpty() ? QByteArray() : Mp3Builder::Id3v2Tag(frames, {.padding = 64}))
            + Mp3Builder::SilentMpegFrames(4);
        EXPECT_TRUE(Mp3Builder::WriteFile(path, bytes));
        return path;
    }

    /// Adds files and lets the rows reach the view.
    QStringList addFiles(const QStringList& paths)
    {
        QStringList keys;
        for (const QString& path : paths)
            keys.append(list->addFile(path));
        QApplication::processEvents();
        return keys;
    }

    QTableView* view() const { return list->view(); }

    /// The centre of a cell in viewport coordinates.
    QPoint cellCentre(int row, int column) const
    {
        return view()->visualRect(view()->model()->index(row, column)).center();
    }

    QString cell(int row, int column) const
    {
        return view()->model()->index(row, column).data().toString();
    }

    /// The model columns from left to right as the header shows them,
    /// hidden ones left out.
    QList<int> shownOrder() const
    {
        QList<int> order;
        const QHeaderView* header = view()->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                order.append(column);
        }
        return order;
    }

    QTemporaryDir folder;
    clsINI ini;
    ListScriptedPrompter prompter;
    std::unique_ptr<QWidget> window;
    clsCollection collection;
    std::unique_ptr<clsListViewFrontend> list;
};
