// The preview of a rename run gives each file the line the real run gives it.

#include "core/patterns/renameonefile.h"
#include "core/patterns/renamepreview.h"
#include "core/patterns/renamesettings.h"
#include "core/text/resultline.h"
#include "core/tags/clsid3.h"
#include "renametestfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace RenameTest;

namespace {

struct Planned {
    const char* file;
    const char* title;
};

// a -> x; b -> a (which a leaves); c -> x (which a takes); d -> e (there
// already, and not in the run); f -> f (unchanged).
const Planned kRun[] = {
    {"a", "x"}, {"b", "a"}, {"c", "x"}, {"d", "e"}, {"f", "f"},
};

class RenamePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(WriteBytes(path("e.mp3"), "not in the run"));
        for (const Planned& planned : kRun) {
            ASSERT_TRUE(WriteBytes(path(planned.file) + QStringLiteral(".mp3"), planned.file));
            auto tag = std::make_unique<clsID3>();
            tag->setFilename(path(planned.file) + QStringLiteral(".mp3"));
            tag->Title = QString::fromUtf8(planned.title);
            m_tags.push_back(std::move(tag));
        }
    }
    QString path(const char* name) const { return m_dir.path() + u'/' + QString::fromUtf8(name); }

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<clsID3>> m_tags;
    RenameSettings m_settings;
};

} // namespace

TEST_F(RenamePreview, GivesTheLinesOfTheRealRunWithoutTouchingAnything)
{
    const QStringList before = Entries(m_dir.path());
    RenamePreviewRun preview(QStringLiteral("%ti"), m_settings);
    QList<FileOutcome> previews;
    for (auto& tag : m_tags)
        previews.append(preview.preview(*tag));
    EXPECT_EQ(Entries(m_dir.path()), before);

    KnownFolders known;
    QList<FileOutcome> real;
    QStringList realLines;
    for (auto& tag : m_tags) {
        real.append(RenameOneFile(*tag, QStringLiteral("%ti"), false, m_settings, &known));
        realLines.append(real.last().line());
    }
    ASSERT_EQ(previews.size(), real.size());
    for (qsizetype i = 0; i < real.size(); ++i) {
        // A preview's success names the old path; the real run's the new one.
        EXPECT_EQ(previews[i].succeeded, real[i].succeeded) << previews[i].line().toStdString();
        EXPECT_EQ(previews[i].newPath, real[i].newPath) << previews[i].line().toStdString();
        if (!real[i].succeeded) {
            EXPECT_EQ(previews[i].line(), realLines[i]);
        }
    }
    EXPECT_EQ(realLines[2], ResultLine(path("c.mp3"), false, QStringLiteral("DLLError (File exists)")));
    EXPECT_EQ(realLines[3], ResultLine(path("d.mp3"), false, QStringLiteral("DLLError (File exists)")));
}
