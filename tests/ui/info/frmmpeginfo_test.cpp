/*
 * Tests the MPEG info dialog against real files. Helpers write a two-second WAV tone, encode it
 * with the lame command-line encoder, and ask python3's mutagen for a separate bit rate, while
 * Mp3Builder makes small files without any tool. Each test points a clsID3 at a path, builds
 * frmMPEGInfo over that tag with an en_US locale, shows it, and reads its label and read-only
 * boxes back through TextsOf or the dialog's public widget members. The fixture gives each test
 * its own temporary directory. Two tests remove the file, before or after the first read, to show
 * which facts the dialog keeps and which the tag object keeps.
 */
#include "ui/info/frmmpeginfo.h"

#include "core/tags/clsid3.h"
#include "support/mp3builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Two seconds of a stereo tone at 44.1 kHz as a 16-bit PCM WAV file.
bool WriteToneWav(const QString& path)
{
    constexpr int rate = 44100;
    // 44100 frames a second for two seconds is 88200 frames; at four bytes a frame (two channels
    // of 16 bits) the sample block is 352800 bytes.
    constexpr int frames = rate * 2;
    QByteArray samples(frames * 4, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        // Left and right get sines stepping 0.05 and 0.07 radians a sample, so the channels
        // differ. An amplitude of 8000 stays well inside the qint16 range, and each sample is
        // stored little-endian as WAV requires.
        qToLittleEndian<qint16>(qint16(8000 * std::sin(i * 0.05)), samples.data() + i * 4);
        qToLittleEndian<qint16>(qint16(8000 * std::sin(i * 0.07)), samples.data() + i * 4 + 2);
    }
    // The standard 44-byte RIFF/WAVE header: one PCM fmt chunk followed directly by the data
    // chunk.
    QByteArray header(44, '\0');
    auto put32 = [&header](int at, quint32 v) { qToLittleEndian<quint32>(v, header.data() + at); };
    auto put16 = [&header](int at, quint16 v) { qToLittleEndian<quint16>(v, header.data() + at); };
    header.replace(0, 4, "RIFF");
    // The RIFF size counts everything after its own eight bytes: 36 header bytes plus the data,
    // here 36 + 352800 = 352836.
    put32(4, quint32(36 + samples.size()));
    header.replace(8, 8, "WAVEfmt ");
    // An fmt chunk of 16 bytes, format 1 (uncompressed PCM), 2 channels.
    put32(16, 16);
    put16(20, 1);
    put16(22, 2);
    put32(24, rate);
    // Byte rate 44100 × 4 = 176400, block align 4 bytes per frame, 16 bits per sample.
    put32(28, rate * 4);
    put16(32, 4);
    put16(34, 16);
    header.replace(36, 4, "data");
    // The data chunk length is the sample bytes alone.
    put32(40, quint32(samples.size()));
    // Mp3Builder::WriteFile serves only as a byte writer here, and its result is the helper's
    // result.
    return Mp3Builder::WriteFile(path, header + samples);
}

/// Encodes the tone with lame and the given options; the MP3's path, or ""
/// when lame failed.
QString EncodeWithLame(const QTemporaryDir& dir, const QString& name, const QStringList& options)
{
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    // The tone is written once per directory and reused by any later encode in the same test.
    if (!QFileInfo::exists(wav) && !WriteToneWav(wav))
        return {};
    const QString mp3 = dir.filePath(name);
    QProcess lame;
    // --quiet comes first, then the caller's options, and lame takes the input and output paths as
    // its last two arguments.
    lame.start(QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} + options + QStringList{wav, mp3});
    // A run past 60 seconds, a crash or a nonzero exit all give the empty string, which every
    // caller asserts against.
    if (!lame.waitForFinished(60000) || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0)
        return {};
    return mp3;
}

/// The average bit rate of a file in kbit/s as python3-mutagen reads it.
int MutagenBitrate(const QString& path)
{
    QProcess python;
    // The one-liner prints mutagen's bit rate in bit/s. The path goes in as sys.argv[1], so the
    // file name needs no quoting inside the script.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, mutagen.mp3; "
                                                       "print(mutagen.mp3.MP3(sys.argv[1]).info.bitrate)"),
                  path});
    // A timeout or a failed script gives -1. Output that does not parse becomes 0, so the caller's
    // check for a positive value rejects both.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return -1;
    // Converts to kbit/s with rounding: 190456 bit/s gives 190.
    return int(std::lround(python.readAllStandardOutput().trimmed().toDouble() / 1000.0));
}

/// "n b (M MB)" worked out apart from the code under test, for sizes below
/// one million bytes.
QString ExpectedSizeText(qint64 bytes)
{
    // Megabytes are binary (1048576 bytes) with two decimals, then trailing zeros and a bare dot
    // are stripped while a dot remains: 524288 gives "0.50" then "0.5"; 0 gives "0.00", "0.0",
    // "0." then "0"; 33024 gives "0.03".
    QString megabytes = QString::number(double(bytes) / 1048576.0, 'f', 2);
    while (megabytes.contains(u'.') && (megabytes.endsWith(u'0') || megabytes.endsWith(u'.')))
        megabytes.chop(1);
    // The byte count uses en_US grouping, so 33024 becomes "33,024 b (0.03 MB)".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(bytes) + QStringLiteral(" b (") + megabytes
        + QStringLiteral(" MB)");
}

// One field for the file-name label and one for each value box, in the order TextsOf fills them.
struct ShownTexts {
    QString fileName, fileSize, length, version, bitRate, sampleRate, channelMode, id3v1, id3v2;
};

// Reads the widgets straight from the dialog's members. The braced list must stay in ShownTexts'
// field order, or values land in the wrong fields.
ShownTexts TextsOf(const frmMPEGInfo& dialog)
{
    return {dialog.lblFileName->text(),    dialog.txtFileSize->text(),   dialog.txtLength->text(),
            dialog.txtMPEGVersion->text(), dialog.txtBitRate->text(),    dialog.txtSampleRate->text(),
            dialog.txtChannelMode->text(), dialog.txtID3v1->text(),      dialog.txtID3v2->text()};
}

class frmMPEGInfoTest : public ::testing::Test {
protected:
    // The default locale is set as well as the one passed to each dialog, so text formatted with
    // either still matches the en_US expectations.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A fresh directory for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
    // Passed to frmMPEGInfo so its number formatting does not depend on the machine's locale.
    const QLocale m_locale{QLocale::English, QLocale::UnitedStates};
};

TEST_F(frmMPEGInfoTest, ShowsTheFactsOfAConstantBitRateFile)
{
    // -b 128 asks lame for a constant 128 kbit/s stream.
    const QString path = EncodeWithLame(m_dir, QStringLiteral("cbr.mp3"), {QStringLiteral("-b"), QStringLiteral("128")});
    ASSERT_FALSE(path.isEmpty()) << "lame failed";
    clsID3 tag;
    tag.setFilename(path);
    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();

    const ShownTexts shown = TextsOf(dialog);
    EXPECT_EQ(shown.fileName, QStringLiteral("cbr.mp3"));
    // The size is compared with what the file system reports, formatted separately by
    // ExpectedSizeText.
    EXPECT_EQ(shown.fileSize, ExpectedSizeText(QFileInfo(path).size()));
    // Two seconds of sound plus the encoder's delay and padding frames.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0:02\\.0\\d\\d$")).match(shown.length).hasMatch())
        << shown.length.toStdString();
    EXPECT_EQ(shown.version, QStringLiteral("MPEG 1 Layer III"));
    EXPECT_EQ(shown.bitRate, QStringLiteral("128 CBR"));
    EXPECT_EQ(shown.sampleRate, QStringLiteral("44100 Hz"));
    EXPECT_EQ(shown.channelMode, QStringLiteral("Joint stereo"));
    // No tag options were given to lame, so both tag boxes are expected to read No.
    EXPECT_EQ(shown.id3v1, QStringLiteral("No"));
    EXPECT_EQ(shown.id3v2, QStringLiteral("No"));
    // Showing the dialog left the tag object marked as having read the MPEG data.
    EXPECT_TRUE(tag.mpegInfoRead());
}

TEST_F(frmMPEGInfoTest, ShowsTheAverageOfAVariableBitRateFileAndItsTags)
{
    // -V 2 gives a variable-bit-rate stream; with --add-id3v2, a title and a track number the file
    // is expected to carry both tag kinds.
    const QString path = EncodeWithLame(m_dir, QStringLiteral("vbr.mp3"),
                                        {QStringLiteral("-V"), QStringLiteral("2"), QStringLiteral("--add-id3v2"),
                                         QStringLiteral("--tt"), QStringLiteral("Tone"), QStringLiteral("--tn"),
                                         QStringLiteral("3")});
    ASSERT_FALSE(path.isEmpty()) << "lame failed";
    clsID3 tag;
    tag.setFilename(path);
    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();

    const ShownTexts shown = TextsOf(dialog);
    EXPECT_EQ(shown.fileSize, ExpectedSizeText(QFileInfo(path).size()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0:02\\.0\\d\\d$")).match(shown.length).hasMatch())
        << shown.length.toStdString();
    EXPECT_EQ(shown.version, QStringLiteral("MPEG 1 Layer III"));
    // Only the shape "<number> VBR" is fixed here; the number itself is checked against mutagen
    // below.
    const QRegularExpressionMatch bitRate = QRegularExpression(QStringLiteral("^(\\d+) VBR$")).match(shown.bitRate);
    ASSERT_TRUE(bitRate.hasMatch()) << shown.bitRate.toStdString();
    // mutagen reads the same file in a separate python3 process, which gives a second measure of
    // the average bit rate.
    const int mutagen = MutagenBitrate(path);
    ASSERT_GT(mutagen, 0);
    // Both average the same stream; they may count its edges differently.
    EXPECT_NEAR(bitRate.captured(1).toInt(), mutagen, 3);
    EXPECT_EQ(shown.sampleRate, QStringLiteral("44100 Hz"));
    // The track number set with --tn is what makes the ID3v1 tag version 1.1 rather than 1.0.
    EXPECT_EQ(shown.id3v1, QStringLiteral("Yes (ID3v1.1)"));
    EXPECT_EQ(shown.id3v2, QStringLiteral("Yes (ID3v2.3)"));
}

TEST_F(frmMPEGInfoTest, ShowsTheTagVersionsOfABuiltFile)
{
    // Built without lame: an ID3v2.4 tag with one TIT2 frame, then 20 silent MPEG frames, then an
    // ID3v1 tag with a title only.
    const QString path = m_dir.filePath(QStringLiteral("built.mp3"));
    Mp3Builder::TagOptions v24;
    // major = 4 selects ID3v2.4 for the built tag.
    v24.major = 4;
    ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"T")}, v24)
                                                + Mp3Builder::SilentMpegFrames(20)
                                                + Mp3Builder::Id3v1Tag({.title = "T"})));
    clsID3 tag;
    tag.setFilename(path);
    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();
    // No track number was given, so the ID3v1 tag reads as version 1.0.
    EXPECT_EQ(dialog.txtID3v1->text(), QStringLiteral("Yes (ID3v1.0)"));
    EXPECT_EQ(dialog.txtID3v2->text(), QStringLiteral("Yes (ID3v2.4)"));
    // The builder's silent frames are expected to read as a constant 128 kbit/s stream.
    EXPECT_EQ(dialog.txtBitRate->text(), QStringLiteral("128 CBR"));
}

TEST_F(frmMPEGInfoTest, AFileThatVanishedBeforeItWasReadShowsNothingInvented)
{
    const QString path = m_dir.filePath(QStringLiteral("gone.mp3"));
    // The file exists only long enough for setFilename and is removed before any dialog reads it.
    ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(20)));
    clsID3 tag;
    tag.setFilename(path);
    // From here on nothing can be read, so any fact shown would have to come from an earlier read,
    // and setFilename alone made none.
    ASSERT_TRUE(QFile::remove(path));

    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();
    const ShownTexts shown = TextsOf(dialog);
    // The name comes from the path alone, so it still shows; the size box stays empty rather than
    // reading Unknown.
    EXPECT_EQ(shown.fileName, QStringLiteral("gone.mp3"));
    EXPECT_EQ(shown.fileSize, QString());
    // Every other box falls back to the literal text Unknown.
    for (const QString& value : {shown.length, shown.version, shown.bitRate, shown.sampleRate, shown.channelMode,
                                 shown.id3v1, shown.id3v2})
        EXPECT_EQ(value, QStringLiteral("Unknown"));
}

TEST_F(frmMPEGInfoTest, AFileThatVanishedAfterBeingReadKeepsItsEarlierFacts)
{
    const QString path = m_dir.filePath(QStringLiteral("later.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(20)));
    clsID3 tag;
    tag.setFilename(path);
    // The first dialog reads the file while it exists, which fills its own boxes and the facts
    // kept in tag.
    frmMPEGInfo first(tag, nullptr, m_locale);
    first.show();
    const QString sizeText = ExpectedSizeText(QFileInfo(path).size());
    // ASSERT rather than EXPECT: the rest of the test only means something if the first read
    // succeeded.
    ASSERT_EQ(first.txtFileSize->text(), sizeText);
    ASSERT_TRUE(QFile::remove(path));

    // Coming back to the open window: what it cannot read again stays shown.
    first.fillFields();
    EXPECT_EQ(first.txtFileSize->text(), sizeText);
    EXPECT_EQ(first.txtBitRate->text(), QStringLiteral("128 CBR"));

    // A new window shows the facts the tag object kept, but no size.
    frmMPEGInfo second(tag, nullptr, m_locale);
    second.show();
    // The size is not kept in the tag object, so a window built after the removal has none to
    // show.
    EXPECT_EQ(second.txtFileSize->text(), QString());
    EXPECT_EQ(second.txtMPEGVersion->text(), QStringLiteral("MPEG 1 Layer III"));
    EXPECT_EQ(second.txtSampleRate->text(), QStringLiteral("44100 Hz"));
    EXPECT_EQ(second.txtID3v1->text(), QStringLiteral("No"));
}

TEST_F(frmMPEGInfoTest, ALongFileNameIsCutToTheLabel)
{
    // 120 x's plus .mp3 is far wider than the label. The file is never created, so only the name
    // is involved.
    const QString name = QString(120, u'x') + QStringLiteral(".mp3");
    clsID3 tag;
    tag.setFilename(m_dir.filePath(name));
    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();
    const QString shown = dialog.lblFileName->text();
    // The label must show a prefix of the name followed by two dots, and the whole shown text must
    // fit within the label's width.
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".."))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(2)));
    EXPECT_LE(QFontMetrics(dialog.lblFileName->font()).horizontalAdvance(shown), dialog.lblFileName->width());
    // The tooltip keeps the full name, so the cut loses nothing.
    EXPECT_EQ(dialog.lblFileName->toolTip(), name);
}

TEST_F(frmMPEGInfoTest, CaptionsAndControls)
{
    clsID3 tag;
    // Built from a tag with no file name and never shown, so the value boxes stay empty.
    frmMPEGInfo dialog(tag);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MPEG Info"));
    // Labels are found by the object names lblTitles_0 to lblTitles_7 and must carry these
    // captions in this order, including the trailing space after Version.
    const char* captions[] = {"BitRate:", "SampleRate:", "Channel Mode:", "Length:",
                              "Version: ", "File Size:", "ID3v1:",      "ID3v2:"};
    for (int i = 0; i < 8; ++i) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblTitles_%1").arg(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), QLatin1String(captions[i]));
    }
    // Every value box must exist under this object name, be read-only and start empty.
    for (const char* name : {"txtFileSize", "txtLength", "txtMPEGVersion", "txtBitRate", "txtSampleRate",
                             "txtChannelMode", "txtID3v1", "txtID3v2"}) {
        auto* box = dialog.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_TRUE(box->text().isEmpty()) << name;
    }
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    // The OK button is the default one, so Enter closes the dialog.
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(frmMPEGInfoTest, ShownModallyAndClosedByOkOrEscape)
{
    const QString path = m_dir.filePath(QStringLiteral("modal.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(20)));
    clsID3 tag;
    tag.setFilename(path);

    frmMPEGInfo byOk(tag, nullptr, m_locale);
    QString seenWhileOpen;
    // showEx runs a modal loop and returns only when the dialog closes, so the zero-delay timer
    // fires inside that loop. With the dialog as context object, the callback is dropped if the
    // dialog is already gone.
    QTimer::singleShot(0, &byOk, [&] {
        seenWhileOpen = byOk.txtMPEGVersion->text();
        QTest::mouseClick(byOk.cmdOK, Qt::LeftButton);
    });
    // Clicking OK ends the loop with Accepted; the version text recorded inside the loop shows the
    // fields were filled while the dialog was open.
    EXPECT_EQ(byOk.showEx(), int(QDialog::Accepted));
    EXPECT_EQ(seenWhileOpen, QStringLiteral("MPEG 1 Layer III"));

    // Escape anywhere in the window closes it, also from a value box.
    frmMPEGInfo byEscape(tag, nullptr, m_locale);
    // Focus moves into a read-only value box first, so the Escape goes to that box and must still
    // reach the dialog.
    QTimer::singleShot(0, &byEscape, [&] {
        byEscape.txtBitRate->setFocus();
        QTest::keyClick(byEscape.txtBitRate, Qt::Key_Escape);
    });
    // Escape rejects the dialog, so showEx returns Rejected.
    EXPECT_EQ(byEscape.showEx(), int(QDialog::Rejected));
}

TEST_F(frmMPEGInfoTest, RendersToAPicture)
{
    // A long file name shows the cut label in the picture, and the VBR encode with a tag gives a
    // dialog with every box filled.
    const QString path = EncodeWithLame(m_dir, QStringLiteral("Artist - A Rather Long Title For The Label.mp3"),
                                        {QStringLiteral("-V"), QStringLiteral("2"), QStringLiteral("--add-id3v2"),
                                         QStringLiteral("--tt"), QStringLiteral("T")});
    ASSERT_FALSE(path.isEmpty());
    clsID3 tag;
    tag.setFilename(path);
    frmMPEGInfo dialog(tag, nullptr, m_locale);
    dialog.show();
    // The picture goes into a screens folder beside the test binary, created if missing; only
    // whether the save succeeds is checked.
    const QString screens = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(screens);
    EXPECT_TRUE(dialog.grab().save(screens + QStringLiteral("/frmMPEGInfo.png")));
}

} // namespace
