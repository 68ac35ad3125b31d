/*
 * Builds the failure values that file operations return and turns them into the one-line texts of
 * result lines. The system's part of each text comes from the C locale, so it reads in English on
 * every desktop.
 */
#include "core/errors/errortext.h"

#include <clocale>
#include <cstring>

#include <locale.h>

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

FileError FileError::refusal(const QString& reason)
{
    FileError e;
    e.kind = Kind::Refusal;
    e.description = reason;
    return e;
}

QString SystemErrorMessage(int code)
{
    if (code == 0)
        return {};
    // The C locale's text, made once and kept: strerror_l's answer lives
    // as long as the locale object.
    static const locale_t english = newlocale(LC_MESSAGES_MASK, "C", locale_t(nullptr));
    // When the C locale cannot be made, the bare code is given instead, as "error 2" for code 2.
    if (english == locale_t(nullptr))
        return QStringLiteral("error %1").arg(code);
    QString message = QString::fromLocal8Bit(strerror_l(code, english));
    // Trailing CR and LF characters are chopped, so the message fits inside a one-line result.
    while (message.endsWith(u'\n') || message.endsWith(u'\r'))
        message.chop(1);
    return message;
}

QString ErrorText(const FileError& error)
{
    switch (error.kind) {
    case FileError::Kind::System:
        // A System error whose code is 0 falls through to the "No or unknown error." text below.
        if (error.systemCode != 0)
            return QStringLiteral("DLLError (") + SystemErrorMessage(error.systemCode) + u')';
        break;
    case FileError::Kind::Other:
        return QStringLiteral("Error (") + error.description + u')';
    case FileError::Kind::Refusal:
        return error.description;
    case FileError::Kind::None:
        break;
    }
    return QStringLiteral("No or unknown error.");
}

void KeepSystemMessagesEnglish()
{
    std::setlocale(LC_MESSAGES, "C");
}
