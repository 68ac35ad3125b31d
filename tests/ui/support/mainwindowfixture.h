#pragma once

#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "ui/mainwindow/frmmain.h"
#include "ui/support/scriptedwindowprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

/// A main window over a program folder of its own, with a scripted
/// prompter; the error report's exit is only counted.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        // Nothing a test starts may reach the real user's configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    QString programFolder() const { return m_folder.path() + QStringLiteral("/"); }
    QString settingsPath() const { return SettingsFilePath(programFolder()); }

    /// settings.ini with these lines (CR LF between them).
    void writeSettings(const QStringList& lines)
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    QByteArray settingsBytes() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// A stored value, read as the program reads it ("" when absent).
    QString stored(const QString& section, const QString& key)
    {
        clsINI reader;
        reader.Filename = settingsPath();
        reader.section = section;
        return reader.OpenINI(key, QString());
    }

    frmMain& start()
    {
        m_window = std::make_unique<frmMain>(m_ini, programFolder(), m_prompter);
        m_window->setErrorExit([this] { ++m_programEnds; });
        return *m_window;
    }

    frmMain& window() { return *m_window; }

    template <typename T>
    T* find(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }

    /// A file under the temporary folder, with its folders.
    QString makeFile(const QString& relative, const QByteArray& content = "not really audio")
    {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
    QString pathOf(const QString& relative) const { return m_folder.filePath(relative); }

    void TearDown() override { m_window.reset(); }

    QTemporaryDir m_config;
    QTemporaryDir m_folder;
    clsINI m_ini;
    ScriptedWindowPrompter m_prompter;
    std::unique_ptr<frmMain> m_window;
    int m_programEnds = 0;
};
