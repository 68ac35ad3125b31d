#pragma once

#include "core/patterns/fileoutcome.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

struct UndoOptions;

/// Gives the journal a temporary state folder ($XDG_STATE_HOME) while it
/// lives, so that a test's runs are the only ones in it.
class TemporaryJournal {
public:
    TemporaryJournal();
    ~TemporaryJournal();
    TemporaryJournal(const TemporaryJournal&) = delete;
    TemporaryJournal& operator=(const TemporaryJournal&) = delete;

    /// The journal folder the runs use now.
    QString folder() const;

private:
    QTemporaryDir m_state;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

/// Every file (its bytes) and every folder ("name/" with no bytes) below
/// `root`, by path relative to it.
using FileTree = QMap<QString, QByteArray>;
FileTree TreeOf(const QString& root);

/// Flips one byte of the body of the first record of run `runId`'s entries
/// in `journalFolder`: its CRC no longer matches, and the run cannot be read
/// ("entry 1 cannot be read").
void DamageFirstRecord(const QString& journalFolder, qint64 runId);

/// Undoes run `runId` of the current journal folder as a whole run and gives
/// the files' outcomes; `error` gets what kept it from starting.
QList<FileOutcome> UndoWholeRun(qint64 runId, const UndoOptions& options, QString* error = nullptr);
