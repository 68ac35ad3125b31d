#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A string literal handed to a window text setter without going through a
/// translation function.
struct UntranslatedText {
    int line = 0;   ///< 1-based line of the literal in the scanned text
    QString call;   ///< the setter or constructor it was handed to
    QString text;   ///< the literal as written, adjacent pieces joined

    bool operator==(const UntranslatedText&) const = default;
};

/// The literals of `source` (C++ text) passed to the usual window text
/// setters (setText, setWindowTitle, setToolTip, addAction, the message
/// boxes, the prompters, the constructors of labels, buttons, check boxes,
/// group boxes and banners, ...) outside tr(), QCoreApplication::translate()
/// and the QT_TR_NOOP family. Comments are skipped. A literal without a
/// letter ("%1", "..."), one that reads like an object name ("mnuFile",
/// "lblAction2", "mnuAddMenu_LVW(0)") and one of `allowed` is no text to
/// translate and is not listed.
QList<UntranslatedText> FindUntranslatedTexts(const QString& source, const QStringList& allowed);
