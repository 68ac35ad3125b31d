#pragma once

#include "core/errors/fileerror.h"

#include <QString>

/// The operating system's message for an error code, without a closing line
/// break; code 0 means the current errno. Empty when the system has no text.
QString SystemErrorMessage(int code = 0);

/// One-line text of a failure for a result line:
/// "DLLError (<system message>)" for an operating-system error,
/// "Error (<description>)" for any other, "No or unknown error." for none.
QString ErrorText(const FileError& error);
