// The tag panel's cover box through the real main window: what it shows for
// a selection, a cover set by file, by drop and by paste and written by
// "Go", a cover removed, saved and exported.
#include "core/tags/coverart.h"
#include "ui/panels/coverbox.h"
#include "ui/panels/tagpanel.h"
#include "ui/window/windowfixture.h"
#include "support/pipewatchdog.h"

#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

QByteArray ImageBytes(QColor colour, const char* format, int side = 64)
{
    // A solid square of the given colour, encoded in the given format; tests compare the files'
    // covers with these exact bytes.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

Mp3Builder::Frame PictureFrame(const QByteArray& bytes, const QByteArray& mime, int type)
{
    AttachedPicture picture;
    picture.mime = mime;
    picture.type = type;
    picture.bytes = bytes;
    // picture.type follows the ID3v2 picture types: startWithCovers uses 3 for a front cover and 4
    // for a back cover.
    return {"APIC", ApicData(picture, 3)};
}

class CoverTest : public WindowTest {
protected:
    // The three pictures differ in colour and the back cover also in format, so bytes alone tell
    // which picture a file holds.
    const QByteArray m_red = ImageBytes(Qt::red, "PNG");
    const QByteArray m_blue = ImageBytes(Qt::blue, "PNG");
    const QByteArray m_back = ImageBytes(Qt::green, "JPEG");

    void writeWithPictures(const QString& name, const QList<Mp3Builder::Frame>& pictures)
    {
        // The title frame comes first and the pictures follow in the order given, which is how
        // "blue" gets its back cover ahead of its front cover.
        QList<Mp3Builder::Frame> frames = {Mp3Builder::TextFrame("TIT2", name)};
        frames += pictures;
        const QString path = pathOf(u"music/"_s + name + u".mp3"_s);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Silent MPEG frames after the tag make the file an MP3 with audio.
        ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::Id3v2Tag(frames) + Mp3Builder::SilentMpegFrames(4)));
    }

    // "red1", "red2": the same front cover; "blue": another one and a back
    // cover; "bare": no picture.
    frmMain& startWithCovers()
    {
        writeWithPictures(u"red1"_s, {PictureFrame(m_red, "image/png", 3)});
        writeWithPictures(u"red2"_s, {PictureFrame(m_red, "image/png", 3)});
        writeWithPictures(u"blue"_s, {PictureFrame(m_back, "image/jpeg", 4), PictureFrame(m_blue, "image/png", 3)});
        writeWithPictures(u"bare"_s, {});
        // The files must exist before the folder is opened, and the folder chooser's answer is
        // queued before Open Folder asks for it.
        frmMain& w = start();
        w.show();
        m_prompter.folderAnswers.append(musicFolder());
        find<QAction>("mnuOpenFolder")->trigger();
        return w;
    }

    QString musicFile(const QString& name) const { return pathOf(u"music/"_s + name + u".mp3"_s); }

    /// Clicks the rows of these files (names without ".mp3"), the first
    /// plainly, the others with Ctrl, as a user selects them.
    void selectFiles(const QStringList& names)
    {
        QTableView* view = window().fileList().view();
        bool first = true;
        for (const QString& name : names) {
            int row = 0;
            // Looks for the list row whose item holds this file, because the list's order need not
            // follow the order of the names.
            while (row < window().fileList().count()
                   && window().collection().item(window().fileList().keyAt(row))->Filename() != musicFile(name))
                ++row;
            ASSERT_LT(row, window().fileList().count()) << name.toStdString();
            // Clicks the centre of column 1's cell: the first click replaces the selection and
            // each Ctrl click adds a row to it.
            const QRect cell = view->visualRect(view->model()->index(row, 1));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }

    CoverBox& box() { return window().tagPanel().coverBox(); }
    QString pictureText() { return find<QLabel>("lblCoverPicture")->text(); }
    // The label shows either a pixmap or a text, and showsPicture tells which of the two it is.
    bool showsPicture() { return !find<QLabel>("lblCoverPicture")->pixmap().isNull(); }
    QString factsText() { return find<QLabel>("lblCoverFacts")->text(); }

    static QByteArray coverBytesOf(const QString& path)
    {
        // Reads the cover as the core code picks it out of the file; a file without one gives
        // empty bytes.
        const CoverOfFile cover = ReadCoverOf(path);
        return cover.picture ? cover.picture->bytes : QByteArray();
    }

    // Go is cmdSApply; it writes the pending tag changes, and a pending cover among them.
    void clickGo() { QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton); }

    /// The ways a picture file reaches the box.
    enum class Way { File, Drop, Paste };

    /// Offers the box `file` by "Set Cover...", by dropping it or by pasting
    /// it as a link.
    void offerFile(Way way, const QString& file)
    {
        QMimeData links;
        // One local-file URL serves all three ways: it is queued for the chooser, dropped as is,
        // or copied into a new QMimeData, since the clipboard takes ownership of what it is given.
        links.setUrls({QUrl::fromLocalFile(file)});
        if (way == Way::File) {
            m_prompter.openFilesAnswers.append({file});
            find<QAction>("mnuSetCover")->trigger();
        } else if (way == Way::Drop) {
            const QPoint centre = box().rect().center();
            QDragEnterEvent enter(centre, Qt::CopyAction, &links, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box(), &enter);
            // The drop is sent only after the drag enter has been accepted; a refused enter
            // already fails here.
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(centre), Qt::CopyAction, &links, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box(), &drop);
        } else {
            auto* data = new QMimeData;
            data->setUrls(links.urls());
            QApplication::clipboard()->setMimeData(data);
            // The box must have the focus for the Ctrl+V key press to reach it.
            box().setFocus();
            QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        }
    }
};

} // namespace

TEST_F(CoverTest, TheBoxShowsWhatTheSelectedFilesShare)
{
    // Manual editing on keeps the box enabled.
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    startWithCovers();
    struct Case {
        QStringList files;
        QByteArray picture;  // the one shown, if any
        QString text;
    };
    // Files that share a cover show it; differing covers, or a cover mixed with a bare file, show
    // "< different >"; a bare file alone shows "< none >".
    const Case cases[] = {
        {{u"red1"_s}, m_red, {}},
        {{u"red1"_s, u"red2"_s}, m_red, {}},
        {{u"blue"_s}, m_blue, {}},  // its front cover, though a back cover comes first
        {{u"red1"_s, u"blue"_s}, {}, u"< different >"_s},
        {{u"red1"_s, u"bare"_s}, {}, u"< different >"_s},
        {{u"bare"_s}, {}, u"< none >"_s},
    };
    for (const Case& c : cases) {
        selectFiles(c.files);
        const std::string label = c.files.join(u',').toStdString();
        EXPECT_EQ(showsPicture(), !c.picture.isEmpty()) << label;
        // A picture comes with its facts: width × height, format, then on the next line the byte
        // count as the box's locale formats it with one decimal.
        if (!c.picture.isEmpty())
            EXPECT_EQ(factsText(), u"64 × 64 PNG\n%1"_s.arg(box().locale().formattedDataSize(
                                       c.picture.size(), 1, QLocale::DataSizeTraditionalFormat)))
                << label;
        else
            EXPECT_EQ(pictureText(), c.text) << label;
    }
}

TEST_F(CoverTest, ASetCoverIsWrittenByGoWhateverWayItCameIn)
{
    for (const Way way : {Way::File, Way::Drop, Way::Paste}) {
        // Each pass writes its files again and starts a new window, and the TearDown call at its
        // end closes that window, so one pass's writes cannot change the next.
        SCOPED_TRACE(int(way));
        writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
        startWithCovers();
        const QByteArray jpeg = ImageBytes(Qt::yellow, "JPEG", 200);
        const QString imageFile = makeFile(u"new cover.jpeg"_s, jpeg);
        selectFiles({u"red1"_s, u"blue"_s, u"bare"_s});
        EXPECT_EQ(pictureText(), u"< different >"_s);

        // The paste pass puts raw JPEG bytes on the clipboard rather than a link, so both image
        // data and offerFile's link paste get covered.
        if (way != Way::Paste) {
            offerFile(way, imageFile);
        } else {
            auto* data = new QMimeData;
            data->setData(u"image/jpeg"_s, jpeg);
            QApplication::clipboard()->setMimeData(data);
            box().setFocus();
            QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_TRUE(showsPicture());
        // A cover that is set but not yet written shows "New: " before its size; nothing reaches
        // the files until Go.
        EXPECT_TRUE(factsText().startsWith(u"200 × 200 JPEG\nNew: "_s)) << factsText().toStdString();
        ASSERT_EQ(box().pendingChange().kind, CoverChange::Kind::Set);

        clickGo();
        // All three selected files get the new bytes, whatever they held before: a differing
        // cover, a back cover and a front cover, or none at all.
        for (const QString& name : {u"red1"_s, u"blue"_s, u"bare"_s})
            EXPECT_EQ(coverBytesOf(musicFile(name)), jpeg) << name.toStdString();
        // red2 is outside the selection and must keep its own cover.
        EXPECT_EQ(coverBytesOf(musicFile(u"red2"_s)), m_red) << "not selected";
        // The box shows the files as they are now: the new cover, nothing pending.
        EXPECT_TRUE(box().pendingChange().keeps());
        EXPECT_TRUE(factsText().startsWith(u"200 × 200 JPEG\n"_s)) << factsText().toStdString();
        EXPECT_FALSE(factsText().contains(u"New"_s));
        TearDown();
    }
}

TEST_F(CoverTest, AFileThatIsNoRegularFileIsRefusedWhateverWayItCameIn)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    startWithCovers();
    selectFiles({u"red1"_s});
    // Three paths that are not regular files: the device itself, a link to it with a picture's
    // name, and a FIFO named like a JPEG.
    const QString link = pathOf(u"zero.png"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, link));
    const QString pipe = pathOf(u"pipe.jpg"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Before, /dev/zero filled memory until the window aborted, and the pipe
    // held the window for ever.
    for (const QString& file : {u"/dev/zero"_s, link, pipe}) {
        for (const Way way : {Way::File, Way::Drop, Way::Paste}) {
            SCOPED_TRACE(file.toStdString() + ' ' + std::to_string(int(way)));
            m_prompter.asked.clear();
            const PipeWatchdog watchdog(pipe);
            offerFile(way, file);
            // Every refusal must tell the user under the Set Cover title, leave nothing pending
            // and still show red1's own picture.
            ASSERT_FALSE(m_prompter.asked.isEmpty());
            const auto& told = m_prompter.asked.last();
            EXPECT_EQ(told.kind, u"inform"_s);
            EXPECT_EQ(told.title, u"Set Cover"_s);
            EXPECT_EQ(told.text, u"The path names a device, a pipe or a socket, not a regular file."_s);
            EXPECT_TRUE(box().pendingChange().keeps());
            EXPECT_TRUE(showsPicture());  // still red1's own cover
        }
    }
}

TEST_F(CoverTest, RemoveTakesTheShownPictureAndKeepsTheOthers)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    startWithCovers();
    selectFiles({u"blue"_s});
    // Remove only marks the change: the label shows "< remove >" until Go writes it.
    find<QAction>("mnuRemoveCover")->trigger();
    EXPECT_EQ(pictureText(), u"< remove >"_s);
    // Go takes only the picture shown, the front cover, so the file's cover then reads back as its
    // back cover.
    clickGo();
    // The back cover stays and is now the one shown.
    EXPECT_EQ(coverBytesOf(musicFile(u"blue"_s)), m_back);
}

TEST_F(CoverTest, NothingChangesWhileManualEditingIsOff)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=0"_s});
    startWithCovers();
    selectFiles({u"red1"_s});
    // With manual editing off the box is disabled; a direct call to removeCover followed by Go
    // must still leave red1 as it was.
    EXPECT_FALSE(box().isEnabled());
    box().removeCover();
    clickGo();
    EXPECT_EQ(coverBytesOf(musicFile(u"red1"_s)), m_red);
}

TEST_F(CoverTest, SaveCoverAsWritesThePictureBytes)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    startWithCovers();
    // Both selected files share the red cover, so there is one picture to save, and the saved file
    // must hold exactly its bytes.
    selectFiles({u"red1"_s, u"red2"_s});
    const QString target = pathOf(u"saved.png"_s);
    m_prompter.saveAnswers.append(target);
    find<QAction>("mnuSaveCover")->trigger();
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), m_red);
}

TEST_F(CoverTest, SaveCoverAsKeepsOffAudioAndSavesNoPictureOfUnknownFormat)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    // Its stored MIME type says "image/mp3"; its bytes are no picture.
    writeWithPictures(u"odd"_s, {PictureFrame(QByteArray(500, 'x'), "image/mp3", 3)});
    // A file outside the music folder with a picture's name but MP3 frames as its content.
    const QString outside = makeFile(u"elsewhere/other.png"_s, Mp3Builder::SilentMpegFrames(3));
    startWithCovers();
    struct Case {
        const char* name;
        QString file;     // the selected file, without ".mp3"
        QString target;   // the chooser's answer; "": the chooser is not opened
        QString message;
    };
    // Two targets are refused, a file the run reads and a file of MP3 audio, and a picture of no
    // known format is refused before any target is asked for.
    const Case cases[] = {
        {"a file of the list", u"red1"_s, musicFile(u"red2"_s),
         u"The cover was not saved: %1 is one of the files this run reads; it is not replaced"_s.arg(
             musicFile(u"red2"_s))},
        {"an MP3 file by a picture's name", u"red1"_s, outside,
         u"The cover was not saved: %1 holds MP3 audio or tags (or cannot be read to tell); it is not replaced"_s
             .arg(outside)},
        {"a picture in no known format", u"odd"_s, {},
         u"The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); it is not saved."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectFiles({c.file});
        // The target's bytes are read first, so the test can check afterwards that the refused
        // save left them as they were.
        const QByteArray before = c.target.isEmpty() ? QByteArray() : Mp3Builder::ReadFile(c.target);
        m_prompter.asked.clear();
        if (!c.target.isEmpty())
            m_prompter.saveAnswers.append(c.target);
        find<QAction>("mnuSaveCover")->trigger();

        // A refused target means the chooser is asked and then an inform message follows; an
        // unknown format means only the inform message.
        const QStringList expectedKinds =
            c.target.isEmpty() ? QStringList{u"inform"_s} : QStringList{u"save"_s, u"inform"_s};
        EXPECT_EQ(m_prompter.kinds(), expectedKinds);
        ASSERT_FALSE(m_prompter.asked.isEmpty());
        EXPECT_EQ(m_prompter.asked.last().title, u"Save Cover As"_s);
        EXPECT_EQ(m_prompter.asked.last().text, c.message);
        if (!c.target.isEmpty()) {
            EXPECT_EQ(Mp3Builder::ReadFile(c.target), before);
        }
    }
    // Nothing but the MP3 files in their folder: no "cover.bin" or the like.
    EXPECT_EQ(QDir(musicFolder()).entryList(QDir::Files),
              QStringList({u"bare.mp3"_s, u"blue.mp3"_s, u"odd.mp3"_s, u"red1.mp3"_s, u"red2.mp3"_s}));
}

TEST_F(CoverTest, ExportCoversSavesEachFoldersCoverOnceAndShowsTheSummary)
{
    startWithCovers();
    selectAll();
    // The export dialog's watcher clicks cmdExportCovers; each watcher counts its dialog, and each
    // dialog must come up exactly once.
    ModalWatcher exportDialog("frmCoverExport", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(u"cmdExportCovers"_s)->click();
    });
    ModalWatcher summary("frmSummary");
    find<QAction>("mnuExportCovers")->trigger();
    EXPECT_EQ(exportDialog.handled, 1);
    EXPECT_EQ(summary.handled, 1);
    // The red and blue covers differ: the first one saved keeps the name.
    QFile saved(pathOf(u"music/cover.png"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // red1 and red2 share one cover and blue has another, and either may be saved first, so both
    // sets of bytes are accepted.
    EXPECT_TRUE(bytes == m_red || bytes == m_blue);
}

TEST_F(CoverTest, ALargeSelectionIsWorkedOutInTheBackground)
{
    writeSettings({u"[TAGGING]"_s, u"manual_edit=1"_s});
    // The loop runs from 0 to kBackgroundThreshold inclusive, so the folder holds one file more
    // than the threshold and the selection works out in the background.
    for (int i = 0; i <= CoverBox::kBackgroundThreshold; ++i)
        writeWithPictures(u"track %1"_s.arg(i, 3, 10, QChar(u'0')), {PictureFrame(m_red, "image/png", 3)});
    frmMain& w = start();
    w.show();
    m_prompter.folderAnswers.append(musicFolder());
    find<QAction>("mnuOpenFolder")->trigger();
    selectAll();
    // While the work runs the label shows "..."; each wait below allows 20 seconds.
    EXPECT_EQ(pictureText(), u"..."_s);
    QTRY_VERIFY_WITH_TIMEOUT(!box().working(), 20000);
    EXPECT_TRUE(showsPicture());

    // A run started meanwhile stops the work; the selection is worked out
    // again after the run, not left at "...".
    window().fileList().view()->clearSelection();
    selectAll();
    ASSERT_TRUE(box().working());
    clickGo();
    QTRY_VERIFY_WITH_TIMEOUT(!box().working(), 20000);
    // After the run ends the selection is worked out again, so a picture shows instead of "...".
    EXPECT_TRUE(showsPicture());
}
