#include "ui/support/everywindow.h"

#include "core/batch/batchrun.h"
#include "core/batch/recordsink.h"
#include "core/journal/journalstore.h"
#include "core/patterns/substitutions.h"
#include "core/patternstore/patternsfile.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"
#include "support/journaltesting.h"
#include "support/mp3builder.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/frmbusydialog.h"
#include "ui/dialogs/frmerror.h"
#include "ui/export/frmcoverexport.h"
#include "ui/export/frmexporttxt.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/info/frmmpeginfo.h"
#include "ui/mainwindow/frmmain.h"
#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/frmpatternsmanager.h"
#include "ui/runs/frmrunhistory.h"
#include "ui/runs/frmsummary.h"
#include "ui/settings/frmsettings.h"
#include "ui/substitutions/frmsubstitutions.h"
#include "ui/substitutions/frmsubstitutionsadd.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList kPatterns{QStringLiteral("%ar - %ti"), QStringLiteral("%tn - %ar - %al - %ti"),
                            QStringLiteral("%ar/%al/%tn - %ti")};

QByteArray Mp3File(const QString& artist, const QString& album, const QString& title, int frames)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TPE1", artist), TextFrame("TALB", album), TextFrame("TIT2", title),
                     TextFrame("TRCK", u"7"), TextFrame("TYER", u"1999"), TextFrame("TCON", u"Rock")})
        + SilentMpegFrames(frames);
}

void ShowAndLook(QWidget& window, const QString& part, const WindowLook& look)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    look(part, window);
}

class NullSink : public RecordSink {
public:
    bool writeLine(QStringView) override { return true; }
};

PatternDialogContext PatternContext(EveryWindowFixture& fx)
{
    PatternDialogContext context(fx.ini, fx.programFolder(), fx.collection);
    context.selectedKeys = fx.keys;
    context.prompter = &fx.prompter;
    return context;
}

void OpenMainWindow(EveryWindowFixture& fx, const WindowLook& look)
{
    frmMain window(fx.ini, fx.programFolder(), fx.prompter);
    for (const QString& key : fx.keys)
        window.fileList().addFile(fx.collection.item(key)->Filename());
    window.fileList().flushLoadedRows();
    window.fileList().view()->selectAll();
    window.RefreshSelectionPanels(0);
    ShowAndLook(window, QStringLiteral("tag mode"), look);
    window.SwitchMode(1);
    ShowAndLook(window, QStringLiteral("rename mode"), look);
}

void OpenMpegInfo(EveryWindowFixture& fx, const WindowLook& look)
{
    clsID3 tag;
    tag.setFilename(fx.bigFile);
    frmMPEGInfo dialog(tag, nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    ShowAndLook(dialog, QStringLiteral("1 MB file"), look);
}

void OpenSettings(EveryWindowFixture& fx, const WindowLook& look)
{
    frmSettings dialog(fx.ini, fx.prompter);
    dialog.loadForm(QString());
    for (int row = 0; row < dialog.lbrMenu->count(); ++row) {
        dialog.lbrMenu->setCurrentRow(row);
        ShowAndLook(dialog, dialog.lbrMenu->item(row)->text(), look);
    }
}

void OpenSummary(EveryWindowFixture& fx, const WindowLook& look)
{
    WriteSetting(fx.ini, Settings::System::SummaryDetails, QStringLiteral("1"));
    const QString record = fx.programFolder() + QStringLiteral("tempsummary.bak");
    const QString lines = fx.bigFile + QStringLiteral(" - [OK] File tagged successfully.\r\n") + fx.bigFile
        + QStringLiteral(" - [ERROR] DLLError (No such file or directory)\r\nTime elapsed: 1:02:05.500\r\n");
    Mp3Builder::WriteFile(record, lines.toUtf8());
    const std::pair<RunKind, QString> kinds[] = {
        {RunKind::Tag, QStringLiteral("tagging")},
        {RunKind::Rename, QStringLiteral("renaming")},
        {RunKind::Undo, QStringLiteral("undo")},
    };
    for (const auto& [kind, name] : kinds) {
        frmSummary dialog(fx.ini, fx.collection, fx.prompter);
        // The undo run's summary offers to undo it in turn.
        dialog.offerUndo(kind == RunKind::Undo);
        dialog.prepare(kind, record, QStringLiteral("summary_log"), nullptr);
        ShowAndLook(dialog, name, look);
    }
}

void OpenRunHistory(EveryWindowFixture& fx, const WindowLook& look)
{
    const TemporaryJournal journal;
    const std::pair<const char*, const char*> runs[] = {{"tag", "%ar - %al - %tn - %ti"}, {"rename", "%ar/%al/%tn %ti"},
                                                        {"undo", "%ar/%al/%tn %ti"}};
    int id = 0;
    for (const auto& [kind, pattern] : runs) {
        RunHeader header;
        header.id = ++id;
        header.date = QDateTime(QDate(2024, 1, 31), QTime(13, 45, 10));
        header.kind = QString::fromLatin1(kind);
        header.pattern = QString::fromLatin1(pattern);
        header.files = header.succeeded = 1204;
        header.finished = true;
        QDir().mkpath(RunFolderPath(journal.folder(), header.id));
        WriteRunHeader(journal.folder(), header, false);
    }
    frmRunHistory dialog(journal.folder(), fx.prompter);
    ShowAndLook(dialog, QStringLiteral("three runs"), look);
}

void OpenExport(EveryWindowFixture& fx, const WindowLook& look)
{
    frmExportTXT dialog(fx.collection, fx.keys.mid(0, 1), fx.keys, fx.ini, fx.programFolder(), fx.prompter);
    ShowAndLook(dialog, QStringLiteral("two files"), look);
}

void OpenPatternManagers(EveryWindowFixture& fx, const WindowLook& look)
{
    WriteSetting(fx.ini, Settings::System::TaggingPatternsPreview, QStringLiteral("1"));
    frmPatternsTagging tagging(PatternContext(fx));
    tagging.prepareEx(2);
    ShowAndLook(tagging, QStringLiteral("tagging"), look);
    tagging.hide();
    frmPatternsRename rename(PatternContext(fx));
    rename.prepareEx(kPatterns.at(1));
    ShowAndLook(rename, QStringLiteral("rename"), look);
}

void OpenPatternEditors(EveryWindowFixture& fx, const WindowLook& look)
{
    frmPatternsTaggingAdd tagging(PatternContext(fx));
    tagging.prepare(false, fx.keys.first(), kPatterns.at(1));
    ShowAndLook(tagging, QStringLiteral("tagging"), look);
    tagging.hide();
    frmPatternsRenameAdd rename(PatternContext(fx));
    rename.prepare(true, fx.keys.first(), kPatterns.at(2));
    ShowAndLook(rename, QStringLiteral("rename"), look);
}

void OpenSubstitutions(EveryWindowFixture& fx, const WindowLook& look)
{
    WriteSetting(fx.ini, Settings::Tagging::SubstitutionsContainer,
                 FormatSubstitutions({{QStringLiteral("_"), QStringLiteral(" ")},
                                      {QStringLiteral(" feat. "), QStringLiteral(" ft. ")}}));
    frmSubstitutionsTagging tagging(fx.ini, fx.prompter);
    ShowAndLook(tagging, QStringLiteral("tagging"), look);
    tagging.hide();
    frmSubstitutionsRename rename(fx.ini, fx.prompter);
    ShowAndLook(rename, QStringLiteral("rename"), look);
    rename.hide();
    frmSubstitutionsAdd editor;
    editor.prepareEdit({QStringLiteral(" feat. "), QStringLiteral(" ft. ")});
    ShowAndLook(editor, QStringLiteral("editor"), look);
}

void OpenBusyDialog(EveryWindowFixture& fx, const WindowLook& look)
{
    QWidget owner;
    frmBusyDialog dialog(fx.prompter, &owner);
    dialog.setDone(false);
    dialog.showExOpen();
    dialog.setCaptionDirect(fx.bigFile);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    look(QStringLiteral("opening"), dialog);
    dialog.finishOpening();

    NullSink sink;
    for (int mode : {frmBusyDialog::TagRun, frmBusyDialog::RenameRun}) {
        BatchRun run({fx.bigFile, fx.bigFile}, [&](const QString& item) {
            if (run.processed() == 1)
                look(mode == frmBusyDialog::TagRun ? QStringLiteral("tagging") : QStringLiteral("renaming"), dialog);
            return FileOutcome::success(item, QStringLiteral("Done."), item);
        }, sink);
        dialog.showEx(run, mode);
    }
}

void OpenSmallDialogs(EveryWindowFixture&, const WindowLook& look)
{
    frmAbout about;
    ShowAndLook(about, QStringLiteral("about"), look);
    about.hide();
    frmError error(QStringLiteral("380 - \"Invalid property value\" in procedure load_Form of frmMain."));
    ShowAndLook(error, QStringLiteral("error report"), look);
    error.hide();
    frmCoverExport covers(2, QStringLiteral("cover"), false);
    ShowAndLook(covers, QStringLiteral("cover export"), look);
}

} // namespace

EveryWindowFixture::EveryWindowFixture()
{
    // Nothing a window does may reach the real user's configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    ini.Filename = SettingsFilePath(programFolder());
    WritePatternList(PatternsFilePath(programFolder()), kPatterns);
    // 2688 frames: 1,123,xxx bytes, shown as "1,123,xxx b (1.07 MB)".
    bigFile = musicPath(QStringLiteral("01 - A Song With A Rather Long Title.mp3"));
    Mp3Builder::WriteFile(bigFile, Mp3File(QStringLiteral("The Long Named Band"), QStringLiteral("Greatest Hits Vol. 2"),
                                           QStringLiteral("A Song With A Rather Long Title"), 2688));
    const QString small = musicPath(QStringLiteral("02 - Short.mp3"));
    Mp3Builder::WriteFile(small, Mp3File(QStringLiteral("Band"), QStringLiteral("Album"), QStringLiteral("Short"), 8));
    for (const QString& path : {bigFile, small}) {
        collection.Add(path);
        keys.append(collection.lastIssuedKey());
    }
}

const std::vector<WindowCase>& EveryWindow()
{
    static const std::vector<WindowCase> cases{
        {"main window", OpenMainWindow},
        {"MPEG information", OpenMpegInfo},
        {"settings", OpenSettings},
        {"summary", OpenSummary},
        {"run history", OpenRunHistory},
        {"export", OpenExport},
        {"pattern managers", OpenPatternManagers},
        {"pattern editors", OpenPatternEditors},
        {"substitutions", OpenSubstitutions},
        {"busy dialog", OpenBusyDialog},
        {"about and error report", OpenSmallDialogs},
    };
    return cases;
}
