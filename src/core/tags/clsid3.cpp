#include "core/tags/clsid3.h"

#include "core/safety/writegroup.h"
#include "core/tags/genres.h"
#include "core/tags/id3v2writer.h"
#include "core/tags/id3v2reader.h"
#include "core/tags/tagfilereader.h"
#include "core/tags/tagfields.h"

#include <algorithm>

const MpegFacts& clsID3::mpegFacts() const
{
    static const MpegFacts unread;
    return m_facts.held ? *m_facts.held : unread;
}

void clsID3::setFilename(const QString& path, PictureFacts* picture)
{
    m_filename = path;
    GetID3Tags(picture);
}

void clsID3::GetID3Tags(PictureFacts* picture)
{
    if (picture)
        *picture = PictureFacts();
    // One open for both tags; the last bytes serve the ID3v1 tag and the
    // footer of a tag appended at the end alike.
    const TagFileReader file(m_filename);
    if (!file.isOpen())
        return;
    file.readHead();
    char tail[TagTailSize];
    const qint64 tailSize = std::min<qint64>(file.size(), TagTailSize);
    file.readAt(file.size() - tailSize, tail, tailSize);
    ReadFileTags(file, QByteArrayView(tail, tailSize), *this, picture);
}

bool clsID3::UpdateID3Tags(int ID3v2Revision, bool ClearExistingTags, FileError* failure, const CoverChange& cover)
{
    // Both tags in one open: the ID3v1 tag at the end, the ID3v2 tag at the start.
    return updateThrough([&] { return WriteTags(*this, ID3v2Revision == 0 ? 3 : 4, ClearExistingTags, cover); },
                         failure);
}

bool clsID3::ReadAndUpdateID3Tags(const FieldEdit& edit, int ID3v2Revision, bool ClearExistingTags,
                                  FileError* failure, const CoverChange& cover)
{
    return updateThrough(
        [&] { return ReadEditWriteTags(*this, edit, ID3v2Revision == 0 ? 3 : 4, ClearExistingTags, cover); },
        failure);
}

bool clsID3::updateThrough(const std::function<FileError()>& write, FileError* failure)
{
    WriteGroup* group = WriteGroup::active();
    const qsizetype firstTicket = group ? group->issued() : 0;
    const FileError error = write();
    // The new file may wait in the group; should the run be stopped before
    // it replaces the old one, the file counts as not started, and the
    // fields show its old tags again.
    if (group)
        group->onDiscarded(firstTicket, [this] {
            ClearTagFields();
            GetID3Tags();
        });
    if (failure)
        *failure = error;
    return error.ok();
}

bool clsID3::ReadMPEGInfo()
{
    // A second read overwrites only what the file yields: the same object.
    if (!m_facts.held)
        m_facts.held = std::make_unique<MpegFacts>();
    return ReadMpegFactsOf(m_filename, *m_facts.held);
}

void clsID3::ClearTagFields()
{
    for (const TagFieldRow& row : kTagFields)
        (this->*row.member).clear();
}

QString clsID3::GetGenreName(int GenreIndex)
{
    return ::GenreName(GenreIndex);
}

int clsID3::GetGenreIndex(const QString& GenreName)
{
    return ::GenreIndex(GenreName);
}
