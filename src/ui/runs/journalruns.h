#pragma once

#include <QtGlobal>

/// The number of the newest run kept in the program's journal (0: none).
qint64 NewestKeptRun();

/// The journal number of the run that started after run `before` was the
/// newest, when it can be undone; 0 otherwise (the journal is off, or the
/// run was refused before it changed anything).
qint64 UndoableRunAfter(qint64 before);
