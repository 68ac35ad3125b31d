#pragma once

#include "core/errors/fileerror.h"

#include <QString>

/// The operating system's message for an error code, without a closing line
/// break, in English whatever the desktop's language: it goes into result
/// lines and records, which scripts read. Empty for code 0 and when the
/// system has no text.
QString SystemErrorMessage(int code);

/// One-line text of a failure for a result line:
/// "DLLError (<system message>)" for an operating-system error,
/// "Error (<description>)" for any other, the reason as it stands for a
/// refusal, "No or unknown error." for none.
QString ErrorText(const FileError& error);

/// Takes the C library's messages in English for the whole program (the
/// application object set them to the desktop's language), so that texts
/// made by the system inside records and result lines (a file's error
/// description) read the same on every machine. Call once after the
/// application object is built.
void KeepSystemMessagesEnglish();
