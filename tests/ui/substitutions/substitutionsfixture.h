#pragma once

#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "ui/substitutions/scriptedprompter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A program folder of its own with an empty settings.ini, as start-up
/// leaves it, the store pointed at it, and a scripted prompter.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_ini.Filename = SettingsFilePath(m_folder.path() + u'/');
        QFile file(m_ini.Filename);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    /// The whole settings file as text, line ends as written.
    QString fileText() const
    {
        QFile file(m_ini.Filename);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    void writeFileText(const QByteArray& text)
    {
        QFile file(m_ini.Filename);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir m_folder;
    clsINI m_ini;
    settings_dialog_tests::ScriptedPrompter m_prompter;
};
