/*
 * Checks the undo menu caption, the undo question and the kind text built from a run header's kind
 * and file count, for each of the four kinds. The default locale is set to US English so that 1204
 * is grouped as "1,204". It is set back to the system locale at the end.
 */
#include "ui/runs/undotexts.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(UndoTexts, CaptionAndQuestionNameTheRunsKindAndFiles)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* kind;
        qint64 files;
        const char* caption;
        const char* question;
        const char* kindText;
    };
    const Case cases[] = {
        {"tag", 1204, "Undo Tagging of 1,204 Files", "Undo the tagging of 1,204 files?", "Tagging"},
        {"rename", 3, "Undo Renaming of 3 Files", "Undo the renaming of 3 files?", "Renaming"},
        {"edit", 2, "Undo Edits of 2 Files", "Undo the edits of 2 files?", "Edits"},
        {"undo", 5, "Undo the Undo of 5 Files", "Undo the undo of 5 files?", "Undo"},
    };
    for (const Case& c : cases) {
        RunHeader run;
        run.kind = QString::fromLatin1(c.kind);
        run.files = c.files;
        EXPECT_EQ(UndoMenuCaption(run), QString::fromLatin1(c.caption)) << c.kind;
        EXPECT_EQ(UndoQuestion(run), QString::fromLatin1(c.question)) << c.kind;
        EXPECT_EQ(RunKindText(run.kind), QString::fromLatin1(c.kindText)) << c.kind;
    }
    QLocale::setDefault(QLocale::system());
}
