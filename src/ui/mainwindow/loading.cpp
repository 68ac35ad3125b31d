// Loading files, folders and playlists into the list from the File menu,
// the toolbar, the empty list's pop-up menu and drops.
#include "ui/mainwindow/frmmain.h"

#include "core/batch/unfinishedruns.h"
#include "core/filelist/fileloader.h"
#include "core/journal/journalsettings.h"
#include "core/filelist/pathparts.h"
#include "core/settings/readsetting.h"
#include "ui/dialogs/frmbusydialog.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/loadreporttext.h"
#include "ui/dialogs/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QTableView>
#include <QTimer>
#include <QUrl>

namespace {

// How long a load may keep the window from reacting: twenty turns of the
// event loop a second keep it answering, and each turn paints the list and
// the dialog, which costs as much as reading a few dozen files.
constexpr int kSliceMs = 50;

QStringList openFilters()
{
    return {frmMain::tr("All supported files (*.mp3 *.m3u *.m3u8)"), frmMain::tr("MP3 Files (*.mp3)"),
            frmMain::tr("M3U Playlists (*.m3u *.m3u8)"), frmMain::tr("All files (*)")};
}

QStringList localPaths(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

QString frmMain::startFolder()
{
    const bool lastUsed = ReadSetting(m_ini, Settings::General::OpenLastUsedFolderForOpening) != u"0";
    QString folder = ReadSetting(m_ini, lastUsed ? Settings::System::LastDirectory : Settings::General::DefaultFolder);
    // A stored folder that is gone is no place to start in.
    if (!QFileInfo(folder).isDir())
        folder = SettingDefault(Settings::General::DefaultFolder);
    return folder;
}

void frmMain::OpenFiles(bool add)
{
    guarded("OpenFiles", [this, add] {
        const QStringList files = m_prompter.chooseOpenFiles(
            this, add ? tr("Add MP3 File(s)") : tr("Open MP3 File(s)"), startFolder(),
            openFilters());
        if (!files.isEmpty()) {
            if (!add)
                m_list->clear();
            // The folder the files were chosen in, without a closing "/".
            const QString folder = QFileInfo(CleanAbsolutePath(files.first())).absolutePath();
            loadBehindBusyDialog(files);
            WriteSetting(m_ini, Settings::System::LastDirectory, folder);
        }
        RefreshSelectionPanels(m_mode);
        UpdateOptionStates();
    });
}

void frmMain::OpenFolder(bool add)
{
    guarded("OpenFolder", [this, add] {
        const QString folder = m_prompter.chooseFolder(
            this, add ? tr("Add MP3 Files From Folder") : tr("Open MP3 Files From Folder"),
            startFolder());
        if (!folder.isEmpty()) {
            if (!add)
                m_list->clear();
            WriteSetting(m_ini, Settings::System::LastDirectory, CleanAbsolutePath(folder));
            loadBehindBusyDialog({folder});
        }
        RefreshSelectionPanels(m_mode);
        UpdateOptionStates();
    });
}

void frmMain::DropPaths(const QStringList& paths)
{
    guarded("lvwFileList_OLEDragDrop", [this, &paths] {
        loadBehindBusyDialog(paths);
        activateWindow();
    });
}

void frmMain::loadBehindBusyDialog(const QStringList& paths)
{
    frmBusyDialog busy(m_prompter, this);
    busy.setDone(false);
    busy.showExOpen();

    QString latest;
    struct LoadingRows {
        clsListViewFrontend& list;
        explicit LoadingRows(clsListViewFrontend& l) : list(l) { list.setLoadingBehindDialog(true); }
        ~LoadingRows() { list.setLoadingBehindDialog(false); }
    } loadingRows(*m_list);
    // A run cut short may have left a file half written or in two places.
    const QStringList leftAlone = SettleUnfinishedRuns(JournalFolder());
    FileLoader loader(m_collection);
    loader.setAddedCallback([this, &busy, &latest](const QString& key, clsID3& tags) {
        appendLoadedRow(key);
        if (latest.isEmpty())
            busy.setCaptionDirect(tags.Filename());
        latest = tags.Filename();
        Q_EMIT fileLoaded(key);
    });
    // Pending events run once per slice, not once per file: that keeps the
    // window and the abort question alive without slowing big loads. The
    // busy dialog is application-modal, so no click, key or drop reaches the
    // window meanwhile: only painting and the dialog's own buttons run here.
    QElapsedTimer slice;
    slice.start();
    QCoreApplication::processEvents();
    loader.setStopCheck([&busy, &latest, &slice] {
        if (slice.elapsed() >= kSliceMs && !busy.Done()) {
            if (!latest.isEmpty())
                busy.setCaptionDirect(latest);
            QCoreApplication::processEvents();
            slice.restart();
        }
        return busy.Done();
    });
    loader.load(paths);
    busy.finishOpening();
    m_list->flushLoadedRows();

    UpdateListBackground();
    const LoadReport& report = loader.report();
    if (report.added > 0 || report.stopped || !report.unreadable.isEmpty() || !report.undecodableNames.isEmpty()
        || !report.foreignRecoveryCopies.isEmpty() || !leftAlone.isEmpty())
        showStatus(QStringList{LoadReportText(report), leftAlone.join(u' ')}.join(u' ').trimmed());
}

void frmMain::appendLoadedRow(const QString& key)
{
    // The loader has filed the tag object in the list's collection; the row
    // is all that is missing.
    m_list->addLoadedKey(key);
}

bool frmMain::acceptsDrop(const QEvent* event) const
{
    const auto* drop = static_cast<const QDropEvent*>(event);
    return !localPaths(drop->mimeData()).isEmpty();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_list || watched != m_list->view()->viewport())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (acceptsDrop(event)) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The file manager waits for the drop to be taken: load afterwards.
        QTimer::singleShot(0, this, [this, paths] { DropPaths(paths); });
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}
