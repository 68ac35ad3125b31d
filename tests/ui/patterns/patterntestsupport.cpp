#include "patterntestsupport.h"

#include "support/mp3builder.h"

#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "core/tags/clsid3.h"
#include "core/textfiles/textfile.h"
#include "core/tags/tagfields.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace PatternTests {

PatternFixture::PatternFixture()
{
    ini.Filename = QDir(m_dir.path()).filePath(QStringLiteral("settings.ini"));
}

QString PatternFixture::patternsPath() const
{
    return PatternsFilePath(m_dir.path());
}

void PatternFixture::writePatterns(const QStringList& lines) const
{
    WriteTextLines(patternsPath(), lines);
}

QStringList PatternFixture::patternLines() const
{
    QStringList lines;
    ReadTextLines(patternsPath(), lines);
    return lines;
}

QString PatternFixture::addFile(const QString& relativePath, const FixtureTags& tags)
{
    const QString path = QDir(m_dir.path()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QList<Mp3Builder::Frame> frames;
    const std::array<std::pair<QByteArray, QString>, 6> texts{{
        {"TPE1", tags.artist}, {"TIT2", tags.title}, {"TALB", tags.album},
        {"TYER", tags.year}, {"TRCK", tags.track}, {"TCON", tags.genre}}};
    for (const auto& [id, text] : texts) {
        if (!text.isEmpty())
            frames.append(Mp3Builder::TextFrame(id, text));
    }
    if (!tags.comment.isEmpty())
        frames.append(Mp3Builder::CommentFrame(tags.comment));
    QByteArray bytes = frames.isEmpty() ? QByteArray() : Mp3Builder::Id3v2Tag(frames);
    bytes += Mp3Builder::SilentMpegFrames(3);
    Mp3Builder::WriteFile(path, bytes);
    collection.Add(path);
    return collection.lastIssuedKey();
}

QByteArray PatternFixture::hashFiles() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const clsID3* tag : collection.Items()) {
        hash.addData(tag->Filename().toUtf8());
        hash.addData(Mp3Builder::ReadFile(tag->Filename()));
    }
    return hash.result();
}

bool PatternFixture::tagObjectsMatchDisk() const
{
    for (const clsID3* tag : collection.Items()) {
        clsID3 fresh;
        fresh.setFilename(tag->Filename());
        for (const TagFieldRow& row : kTagFields) {
            if (fresh.*row.member != tag->*row.member)
                return false;
        }
    }
    return true;
}

QString PatternFixture::setting(const SettingKey& key)
{
    return ReadSetting(ini, key);
}

void PatternFixture::set(const SettingKey& key, const QString& value)
{
    WriteSetting(ini, key, value);
}

PatternDialogContext PatternFixture::context()
{
    PatternDialogContext context{ini, m_dir.path(), collection};
    context.selectedKeys = selected;
    context.manualValues = manual;
    context.prompter = &prompter;
    context.refreshPatterns = [this] { ++refreshCalls; };
    return context;
}

void SaveScreen(QWidget& widget, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(folder);
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace PatternTests
