#pragma once

#include <QLocale>
#include <QTranslator>

/// The windows' language: the program's own texts and those of Qt's
/// dialogs (file chooser, message boxes), installed for the object's
/// lifetime. A language without a translation leaves the windows English.
/// Build the windows while it lives: texts are looked up as they are set.
class WindowLanguage {
public:
    explicit WindowLanguage(const QLocale& locale);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    /// Whether the program's own texts are translated into the language.
    bool hasProgramTexts() const { return m_programInstalled; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
