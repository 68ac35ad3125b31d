#include "core/tags/clsid3.h"

// Placeholder bodies until the tag readers and writers land.

void clsID3::setFilename(const QString& path)
{
    m_filename = path;
    GetID3Tags();
}

void clsID3::GetID3Tags() {}

bool clsID3::UpdateID3Tags(int, bool, FileError* failure)
{
    if (failure)
        *failure = FileError::other(QStringLiteral("Not implemented"));
    return false;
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
