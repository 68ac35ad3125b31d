#pragma once

#include "core/errors/fileerror.h"

#include <QString>

/// The operating system's message for an error code, without a closing line
/// break. Empty for code 0 and when the system has no text.
QString SystemErrorMessage(int code);

/// One-line text of a failure for a result line:
/// "DLLError (<system message>)" for an operating-system error,
/// "Error (<description>)" for any other, "No or unknown error." for none.
QString ErrorText(const FileError& error);
