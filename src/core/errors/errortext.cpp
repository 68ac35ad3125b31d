#include "core/errors/errortext.h"

#include <cstring>

FileError FileError::system(int code)
{
    FileError e;
    e.kind = Kind::System;
    e.systemCode = code;
    return e;
}

FileError FileError::other(const QString& description)
{
    FileError e;
    e.kind = Kind::Other;
    e.description = description;
    return e;
}

QString SystemErrorMessage(int code)
{
    if (code == 0)
        return {};
    char buffer[256];
    // The GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    QString message = QString::fromLocal8Bit(text);
    while (message.endsWith(u'\n') || message.endsWith(u'\r'))
        message.chop(1);
    return message;
}

QString ErrorText(const FileError& error)
{
    switch (error.kind) {
    case FileError::Kind::System:
        if (error.systemCode != 0)
            return QStringLiteral("DLLError (") + SystemErrorMessage(error.systemCode) + u')';
        break;
    case FileError::Kind::Other:
        return QStringLiteral("Error (") + error.description + u')';
    case FileError::Kind::None:
        break;
    }
    return QStringLiteral("No or unknown error.");
}
