#pragma once

#include "core/tags/coverart.h"
#include "ui/panels/coverselection.h"

#include <QFrame>
#include <QStringList>

class clsCollection;
class Prompter;
class QLabel;
class QMenu;
class QToolButton;
struct PreparedCover;

/// The tag panel's cover box: the front cover the selected files share (or
/// "< different >", "< none >"), its pixel size, format and byte size, and
/// the pending cover change that "Go" writes: set a picture, remove the
/// shown one, or keep each file's own ("< default >"). A picture is set by
/// "Set Cover...", by dropping an image file on the box or by pasting an
/// image with the box focused.
///
/// Picture bytes are read only for the selection and never kept beyond it;
/// a selection of more than `kBackgroundThreshold` files is worked out on a
/// pool thread, the box showing "..." meanwhile.
///
/// "Save Cover As..." saves a picture in a known format only (its own bytes
/// tell), and never over a file of the list, a file holding MP3 audio or
/// tags, or a folder (`OutputGuard`).
class CoverBox : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBackgroundThreshold = 75;
    /// The picture's side in device-independent pixels.
    static constexpr int kPictureSide = 120;

    /// `inputs` are the list's files, which a saved cover never replaces.
    CoverBox(const clsCollection& inputs, Prompter& prompter, QWidget* parent = nullptr);

    /// Shows the cover of the files at `paths` and drops the pending change.
    void showSelection(const QStringList& paths);
    /// What "Go" writes.
    const CoverChange& pendingChange() const { return m_pending; }
    /// The button that opens the box's menu; the box's owner places it.
    QToolButton& menuButton() { return *m_button; }
    /// True while the cover of a large selection is still being worked out.
    bool working() const { return m_worker.busy(); }
    /// Stops working out the cover of the selection: a run needs the machine,
    /// and the selection is shown again after it (`showSelection`).
    void stopWorkingOut() { m_worker.cancel(); }

    /// The actions of the button's menu and the box's pop-up menu.
    void setCoverFromFile(const QString& path);
    void setCoverFromBytes(const QByteArray& bytes);
    void removeCover();
    void keepEachFilesCover();
    void saveCoverAs();

Q_SIGNALS:
    /// The pending change or the shown cover changed.
    void coverChanged();
    /// "Export Covers...": save the covers of the selected files.
    void exportCoversRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void buildMenu();
    void setPrepared(const PreparedCover& prepared);
    void pasteFromClipboard();
    void selectionWorkedOut(const SelectionCover& cover);
    /// The picture the box shows now: the pending one, else the selection's.
    const AttachedPicture* shownPicture() const;
    void updateView();
    void showPicture(const AttachedPicture& picture);
    void showText(const QString& text);
    void updateActions();

    const clsCollection& m_inputs;
    Prompter& m_prompter;
    QLabel* m_picture = nullptr;
    QLabel* m_facts = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_setAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_keepAction = nullptr;
    QAction* m_exportAction = nullptr;

    QStringList m_paths;
    SelectionCover m_selection;
    CoverChange m_pending;
    SelectionCoverWorker m_worker;
};
