#pragma once

#include "core/filelist/clscollection.h"
#include "core/settings/clsini.h"
#include "ui/support/scriptedwindowprompter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class QWidget;

/// A program folder with settings, stored patterns and substitutions, and a
/// collection of two real MP3 files, the first a little over 1 MB (whose
/// size text is the longest the information window shows for small files).
class EveryWindowFixture {
public:
    EveryWindowFixture();

    QString programFolder() const { return m_program.path() + QStringLiteral("/"); }
    QString musicPath(const QString& name) const { return m_music.filePath(name); }

    clsINI ini;
    ScriptedWindowPrompter prompter;
    clsCollection collection;
    /// The item keys of the two files, in loading order.
    QStringList keys;
    QString bigFile;

private:
    QTemporaryDir m_config;
    QTemporaryDir m_program;
    QTemporaryDir m_music;
};

/// Called with a name for what is shown ("General page", "rename mode") and
/// the window, once it is shown and laid out.
using WindowLook = std::function<void(const QString& part, QWidget& window)>;

/// One window of the program: how to open it over the fixture and show
/// each of its pages or modes to the look.
struct WindowCase {
    const char* name;
    std::function<void(EveryWindowFixture& fixture, const WindowLook& look)> open;
};

/// Every window and dialog of the program.
const std::vector<WindowCase>& EveryWindow();
