// Stream facts of real audio made by lame and twolame, checked against the
// encoder settings and against mutagen as an independent reader.
#include "core/tags/mpegfacts.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 2.0;

// Two seconds of a quiet stereo sine as a 16-bit PCM WAV file.
bool WriteSineWav(const QString& path)
{
    const int frames = int(kRate * kSeconds);
    QByteArray pcm(frames * 4, '\0');
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = qToLittleEndian(qint16(8000 * std::sin(i * 0.05)));
        out[2 * i + 1] = qToLittleEndian(qint16(8000 * std::sin(i * 0.07)));
    }
    QByteArray wav("RIFF");
    auto le32 = [&wav](quint32 v) { for (int s = 0; s < 32; s += 8) wav += char(v >> s); };
    auto le16 = [&wav](quint16 v) { wav += char(v); wav += char(v >> 8); };
    le32(36 + pcm.size());
    wav += "WAVEfmt ";
    le32(16); le16(1); le16(2); le32(kRate); le32(kRate * 4); le16(4); le16(16);
    wav += "data";
    le32(pcm.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav + pcm) == wav.size() + pcm.size();
}

bool RunTool(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// mutagen's view of the file: version, layer, bitrate, sample_rate, mode,
// length, and the ID3v2 major version (-1 without a tag).
QJsonObject MutagenInfo(const QString& path)
{
    static const QString script = QStringLiteral(
        "import json, sys, mutagen.mp3\n"
        "f = mutagen.mp3.MP3(sys.argv[1])\n"
        "i = f.info\n"
        "print(json.dumps({'version': i.version, 'layer': i.layer, 'bitrate': i.bitrate,\n"
        "  'sample_rate': i.sample_rate, 'mode': i.mode, 'length': i.length,\n"
        "  'id3v2': f.tags.version[1] if f.tags is not None else -1}))\n");
    QByteArray json;
    if (!RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path}, &json))
        return {};
    return QJsonDocument::fromJson(json).object();
}

QString VersionName(double version)
{
    return version == 2.5 ? QStringLiteral("2.5") : QString::number(int(version));
}

const char* const kModes[] = {"Stereo", "Joint stereo", "Dual channel", "Mono"};

struct EncoderCase {
    const char* name;
    const char* program;
    QStringList args;
    const char* version;
    short layer;
    int frequency;
    const char* mode;
    int cbrBitrate;  ///< the bit rate asked for; 0 for VBR
    int id3v1 = -1;
    int id3v2 = -1;
};

} // namespace

TEST(MpegAudio, FactsOfEncodedFilesMatchSettingsAndMutagen)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("sine.wav"));
    ASSERT_TRUE(WriteSineWav(wav));
    const QStringList quiet{QStringLiteral("--quiet")};
    const EncoderCase cases[] = {
        {"CBR 128 with LAME's Info header", "lame", {"-b", "128", "-m", "j"}, "1", 3, 44100, "Joint stereo", 128},
        {"CBR 128 without a LAME header", "lame", {"-t", "-b", "128", "-m", "s"}, "1", 3, 44100, "Stereo", 128},
        {"VBR -V2 with Xing", "lame", {"-V2"}, "1", 3, 44100, "Joint stereo", 0},
        {"mono VBR, Xing after the short side information", "lame", {"-V2", "-m", "m"}, "1", 3, 44100, "Mono", 0},
        {"MPEG 2", "lame", {"--resample", "22.05", "-b", "64"}, "2", 3, 22050, "Joint stereo", 64},
        {"MPEG 2 mono VBR", "lame", {"--resample", "16", "-m", "m", "-V5"}, "2", 3, 16000, "Mono", 0},
        {"MPEG 2.5", "lame", {"--resample", "8", "-b", "32"}, "2.5", 3, 8000, "Joint stereo", 32},
        {"tagged CBR", "lame", {"-b", "128", "--add-id3v2", "--tt", "Title", "--tn", "3"},
         "1", 3, 44100, "Joint stereo", 128, 1, 3},
        {"layer II dual channel", "twolame", {"-b", "192", "-m", "d"}, "1", 2, 44100, "Dual channel", 192},
    };
    int n = 0;
    for (const EncoderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString encoder = QStandardPaths::findExecutable(QString::fromLatin1(c.program));
        ASSERT_FALSE(encoder.isEmpty()) << c.program << " is missing: tools/install-deps.sh installs it";
        const QString mp3 = dir.filePath(QStringLiteral("out%1.mp3").arg(++n));
        ASSERT_TRUE(RunTool(encoder, quiet + c.args + QStringList{wav, mp3}));

        MpegFacts facts;
        ASSERT_TRUE(ReadMpegFactsOf(mp3, facts));
        EXPECT_EQ(facts.MPEGVersion, QString::fromLatin1(c.version));
        EXPECT_EQ(facts.MPEGLayer, c.layer);
        EXPECT_EQ(facts.Frequency, c.frequency);
        EXPECT_EQ(facts.ChannelMode, QString::fromLatin1(c.mode));
        EXPECT_EQ(facts.vbr, c.cbrBitrate == 0);
        if (c.cbrBitrate != 0) {
            EXPECT_EQ(facts.Bitrate, c.cbrBitrate);
        }
        EXPECT_EQ(facts.ID3v1Version, c.id3v1);
        EXPECT_EQ(facts.ID3v2Version, c.id3v2);
        EXPECT_EQ(facts.fileSize, QFile(mp3).size());

        // Our length counts the encoder's delay and padding, which mutagen
        // takes off: allow three frames.
        const int samplesPerFrame = c.layer == 3 && c.frequency < 32000 ? 576 : 1152;
        const double tolerance = 3.0 * samplesPerFrame / c.frequency;
        EXPECT_NEAR(facts.Length, kSeconds, tolerance);

        const QJsonObject m = MutagenInfo(mp3);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(facts.MPEGVersion, VersionName(m[QStringLiteral("version")].toDouble()));
        EXPECT_EQ(facts.MPEGLayer, m[QStringLiteral("layer")].toInt());
        EXPECT_EQ(facts.Frequency, m[QStringLiteral("sample_rate")].toInt());
        EXPECT_EQ(facts.ChannelMode, QString::fromLatin1(kModes[m[QStringLiteral("mode")].toInt() & 3]));
        EXPECT_NEAR(facts.Length, m[QStringLiteral("length")].toDouble(), tolerance);
        // mutagen averages over its own byte and length figures (without the
        // encoder's delay and padding): close, not equal, on two seconds.
        EXPECT_NEAR(facts.Bitrate, m[QStringLiteral("bitrate")].toDouble() / 1000.0, 1.0 + facts.Bitrate * 0.08);
        EXPECT_EQ(facts.ID3v2Version, m[QStringLiteral("id3v2")].toInt());
    }
}

TEST(MpegAudio, LameMarksCbrWithInfoAndVbrWithXing)
{
    // The headers the cases above rely on are where the frame search looks.
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    ASSERT_FALSE(lame.isEmpty()) << "lame is missing: tools/install-deps.sh installs it";
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("sine.wav"));
    ASSERT_TRUE(WriteSineWav(wav));
    struct Case { QStringList args; int xingOffset; const char* marker; };
    const Case cases[] = {
        {{"-b", "128", "-m", "j"}, 36, "Info"},
        {{"-V2", "-m", "m"}, 21, "Xing"},
        {{"--resample", "16", "-m", "m", "-V5"}, 13, "Xing"},
    };
    for (const Case& c : cases) {
        const QString mp3 = dir.filePath(QStringLiteral("out.mp3"));
        ASSERT_TRUE(RunTool(lame, QStringList{QStringLiteral("--quiet")} + c.args + QStringList{wav, mp3}));
        QFile file(mp3);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(64).mid(c.xingOffset, 4), QByteArray(c.marker)) << c.args.join(' ').toStdString();
    }
}
