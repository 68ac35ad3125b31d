#include "ui/common/windowlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

WindowLanguage::WindowLanguage(const QLocale& locale)
{
    // "de_AT" finds lorvane_de; English finds nothing and stays as written.
    if (m_program.load(locale, QStringLiteral("lorvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's own texts only where ours exist: an English window keeps English
    // buttons in its message boxes whatever else the system ships.
    if (m_programInstalled
        && m_qt.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

WindowLanguage::~WindowLanguage()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}
