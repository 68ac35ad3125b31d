#include "ui/panels/coverbox.h"

#include "core/batch/coverexport.h"
#include "core/batch/outputguard.h"
#include "core/errors/errortext.h"
#include "core/tags/picturefacts.h"
#include "core/textfiles/wholefile.h"
#include "pictures/coverpicture.h"
#include "ui/dialogs/prompter.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>

namespace {

// The first local file among dropped or pasted links.
QString LocalFileOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// The image bytes carried by dropped or pasted data: JPEG and PNG as they
// come (a JPEG stays a JPEG), any other image encoded as PNG.
QByteArray ImageBytesOf(const QMimeData& data)
{
    for (const char* format : {"image/jpeg", "image/png"})
        if (data.hasFormat(QLatin1String(format)))
            return data.data(QLatin1String(format));
    if (!data.hasImage())
        return {};
    const QImage image = qvariant_cast<QImage>(data.imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString FormatName(const QString& mime)
{
    const QString name = mime.section(QLatin1Char('/'), 1).toUpper();
    return name.isEmpty() ? QStringLiteral("?") : name;
}

} // namespace

CoverBox::CoverBox(const clsCollection& inputs, Prompter& prompter, QWidget* parent)
    : QFrame(parent), m_inputs(inputs), m_prompter(prompter)
{
    setObjectName(QStringLiteral("pctCover"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAccessibleName(tr("Cover"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("lblCoverPicture"));
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_facts = new QLabel(this);
    m_facts->setObjectName(QStringLiteral("lblCoverFacts"));
    m_facts->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines always: the rows below do not jump as pictures come and go;
    // a line wider than the box is cut, whole in the tool tip.
    m_facts->setMinimumHeight(2 * m_facts->fontMetrics().lineSpacing());
    m_facts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The button is laid out by the panel, under the box's label: beside
    // the picture it would widen the panel's value column.
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("cmdCover"));
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(tr("Cover actions"));
    m_button->setAccessibleName(tr("Cover actions"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    buildMenu();
    m_button->setMenu(m_menu);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_picture, 0, 0);
    grid->addWidget(m_facts, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    updateView();
}

void CoverBox::buildMenu()
{
    // A child of the box: the menu belongs to the window for assistive tools.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("coverMenu"));
    m_setAction = m_menu->addAction(tr("&Set Cover..."), this, [this] {
        const QStringList chosen = m_prompter.chooseOpenFiles(
            window(), tr("Set Cover"), m_paths.isEmpty() ? QString() : QFileInfo(m_paths.first()).absolutePath(),
            {tr("Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"), tr("All Files (*)")});
        if (!chosen.isEmpty())
            setCoverFromFile(chosen.first());
    });
    m_removeAction = m_menu->addAction(tr("&Remove Cover"), this, &CoverBox::removeCover);
    m_saveAction = m_menu->addAction(tr("Save Cover &As..."), this, &CoverBox::saveCoverAs);
    m_menu->addSeparator();
    m_keepAction = m_menu->addAction(tr("&Keep Each File's Cover"), this, &CoverBox::keepEachFilesCover);
    m_menu->addSeparator();
    m_exportAction = m_menu->addAction(tr("&Export Covers..."), this, &CoverBox::exportCoversRequested);
    m_setAction->setObjectName(QStringLiteral("mnuSetCover"));
    m_removeAction->setObjectName(QStringLiteral("mnuRemoveCover"));
    m_saveAction->setObjectName(QStringLiteral("mnuSaveCover"));
    m_keepAction->setObjectName(QStringLiteral("mnuKeepCover"));
    m_exportAction->setObjectName(QStringLiteral("mnuCoverBoxExport"));
}

void CoverBox::showSelection(const QStringList& paths)
{
    m_paths = paths;
    m_pending = CoverChange();
    m_selection = SelectionCover();
    m_worker.cancel();
    if (paths.size() > kBackgroundThreshold) {
        m_worker.start(paths, [this](const SelectionCover& cover) { selectionWorkedOut(cover); });
        updateView();
        return;
    }
    const std::atomic_bool never{false};
    selectionWorkedOut(CommonCoverOf(paths, never));
}

void CoverBox::selectionWorkedOut(const SelectionCover& cover)
{
    m_selection = cover;
    updateView();
    Q_EMIT coverChanged();
}

void CoverBox::setCoverFromFile(const QString& path)
{
    setPrepared(PrepareCoverFile(path));
}

void CoverBox::setCoverFromBytes(const QByteArray& bytes)
{
    setPrepared(PrepareCover(bytes));
}

void CoverBox::setPrepared(const PreparedCover& prepared)
{
    if (!prepared.ok()) {
        m_prompter.inform(window(), tr("Set Cover"), prepared.error, QMessageBox::Warning);
        return;
    }
    m_pending.kind = CoverChange::Kind::Set;
    m_pending.picture = prepared.picture;
    updateView();
    Q_EMIT coverChanged();
}

void CoverBox::removeCover()
{
    m_pending = CoverChange();
    m_pending.kind = CoverChange::Kind::Remove;
    updateView();
    Q_EMIT coverChanged();
}

void CoverBox::keepEachFilesCover()
{
    m_pending = CoverChange();
    updateView();
    Q_EMIT coverChanged();
}

void CoverBox::saveCoverAs()
{
    const AttachedPicture* picture = shownPicture();
    if (!picture)
        return;
    // The export's rule: the picture's own bytes name its format, or it is
    // not saved (a ".bin" of unknown bytes helps nobody).
    const QString extension = CoverFileExtension(*picture).mid(1);
    if (extension.isEmpty()) {
        m_prompter.inform(window(), tr("Save Cover As"),
                          tr("The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); "
                             "it is not saved."),
                          QMessageBox::Warning);
        return;
    }
    const QString folder = m_paths.isEmpty() ? QString() : QFileInfo(m_paths.first()).absolutePath();
    const QString name = QStringLiteral("cover.") + extension;
    const QString target = m_prompter.chooseSaveFile(
        window(), tr("Save Cover As"), folder.isEmpty() ? name : folder + QLatin1Char('/') + name,
        {tr("%1 Images (*.%2)").arg(FormatName(PictureFactsOf(picture->bytes).mime), extension),
         tr("All Files (*)")});
    if (target.isEmpty())
        return;
    if (const QString refusal = OutputRefusal(target, m_inputs, {}); !refusal.isEmpty()) {
        m_prompter.inform(window(), tr("Save Cover As"), tr("The cover was not saved: %1").arg(refusal),
                          QMessageBox::Warning);
        return;
    }
    if (const FileError error = ReplaceFileContent(target, picture->bytes))
        m_prompter.inform(window(), tr("Save Cover As"),
                          tr("The cover could not be saved as %1: %2").arg(target, ErrorText(error)),
                          QMessageBox::Warning);
}

const AttachedPicture* CoverBox::shownPicture() const
{
    if (m_pending.kind == CoverChange::Kind::Set)
        return &m_pending.picture;
    if (m_pending.kind == CoverChange::Kind::Keep && m_selection.kind == SelectionCover::Kind::Same
        && m_selection.picture)
        return &*m_selection.picture;
    return nullptr;
}

void CoverBox::updateView()
{
    if (m_pending.kind == CoverChange::Kind::Remove)
        showText(tr("< remove >"));
    else if (const AttachedPicture* picture = shownPicture())
        showPicture(*picture);
    else if (m_worker.busy())
        showText(QStringLiteral("..."));
    else if (m_paths.isEmpty())
        showText(QString());
    else if (m_selection.kind == SelectionCover::Kind::Different)
        showText(tr("< different >"));
    else
        showText(tr("< none >"));
    updateActions();
}

void CoverBox::showPicture(const AttachedPicture& picture)
{
    const PictureFacts facts = PictureFactsOf(picture.bytes);
    QImage image;
    image.loadFromData(picture.bytes);
    if (image.isNull()) {
        m_picture->setPixmap(QPixmap());
        m_picture->setText(tr("< unreadable >"));
    } else {
        // Drawn at the screen's own pixel density: sharp on high-DPI screens.
        const qreal ratio = devicePixelRatioF();
        const int side = qRound((kPictureSide - 2) * ratio);
        QPixmap pixmap = QPixmap::fromImage(
            image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        m_picture->setPixmap(pixmap);
    }
    const QString size = locale().formattedDataSize(facts.bytes, 1, QLocale::DataSizeTraditionalFormat);
    const QString format = tr("%1 × %2 %3").arg(facts.width).arg(facts.height).arg(FormatName(facts.mime));
    const QString bytes = m_pending.kind == CoverChange::Kind::Set ? tr("New: %1").arg(size) : size;
    m_facts->setText(format + QLatin1Char('\n') + bytes);
    m_facts->setToolTip(m_facts->text());
    m_picture->setAccessibleDescription(format + QStringLiteral(", ") + bytes);
}

void CoverBox::showText(const QString& text)
{
    m_picture->setPixmap(QPixmap());
    m_picture->setText(text);
    m_picture->setAccessibleDescription(text);
    m_facts->clear();
    m_facts->setToolTip(QString());
}

void CoverBox::updateActions()
{
    const bool selected = !m_paths.isEmpty();
    const bool filesHavePictures = m_selection.kind != SelectionCover::Kind::None || m_worker.busy();
    m_setAction->setEnabled(selected);
    m_removeAction->setEnabled(selected && m_pending.kind != CoverChange::Kind::Remove
                               && (filesHavePictures || m_pending.kind == CoverChange::Kind::Set));
    m_saveAction->setEnabled(shownPicture() != nullptr);
    m_keepAction->setEnabled(!m_pending.keeps());
    m_exportAction->setEnabled(selected && filesHavePictures);
}

void CoverBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!isEnabled())
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(m_picture->geometry().center());
    m_menu->popup(at);
}

void CoverBox::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!m_paths.isEmpty() && (!LocalFileOf(*data).isEmpty() || data->hasImage()
                               || data->hasFormat(QStringLiteral("image/jpeg"))
                               || data->hasFormat(QStringLiteral("image/png"))))
        event->acceptProposedAction();
}

void CoverBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QString file = LocalFileOf(*data);
    if (!file.isEmpty())
        setCoverFromFile(file);
    else
        setCoverFromBytes(ImageBytesOf(*data));
    event->acceptProposedAction();
}

void CoverBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        return;
    }
    QFrame::keyPressEvent(event);
}

void CoverBox::pasteFromClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || m_paths.isEmpty())
        return;
    const QString file = LocalFileOf(*data);
    if (!file.isEmpty()) {
        setCoverFromFile(file);
        return;
    }
    const QByteArray bytes = ImageBytesOf(*data);
    if (!bytes.isEmpty())
        setCoverFromBytes(bytes);
}

void CoverBox::focusInEvent(QFocusEvent* event)
{
    // A box without text shows its focus by a heavier frame.
    m_picture->setLineWidth(2);
    QFrame::focusInEvent(event);
}

void CoverBox::focusOutEvent(QFocusEvent* event)
{
    m_picture->setLineWidth(1);
    QFrame::focusOutEvent(event);
}

void CoverBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        updateActions();
    QFrame::changeEvent(event);
}
