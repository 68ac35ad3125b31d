#include "core/tags/clsid3.h"
#include "core/tags/id3v2writer.h"

// Placeholder bodies until the tag readers and writers land.

void clsID3::setFilename(const QString& path)
{
    m_filename = path;
    GetID3Tags();
}

void clsID3::GetID3Tags() {}

bool clsID3::UpdateID3Tags(int ID3v2Revision, bool ClearExistingTags, FileError* failure)
{
    // Both tags in one open: the ID3v1 tag at the end, the ID3v2 tag at the start.
    const FileError error = WriteTags(*this, ID3v2Revision == 0 ? 3 : 4, ClearExistingTags);
    if (failure)
        *failure = error;
    return error.ok();
}

bool clsID3::ReadMPEGInfo()
{
    m_mpegInfoRead = true;
    return ReadMpegFactsOf(m_filename, m_facts);
}

void clsID3::ClearTagFields()
{
    for (QString* field : {&Artist, &Title, &Album, &Year, &TrackNumber, &Comments, &Genre,
                           &Composer, &OriginalArtist, &Copyright, &EncodedBy})
        field->clear();
}

QString clsID3::GetGenreName(int) { return {}; }
int clsID3::GetGenreIndex(const QString&) { return 255; }
