#include "core/errors/errortext.h"
#include "core/safety/recoverycopy.h"
#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "ui/mainwindow/frmmain.h"
#include "ui/common/windowlanguage.h"
#include "ui/dialogs/prompter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lorvane"));
    QApplication::setApplicationVersion(QStringLiteral(LORVANE_VERSION));
    // Docks and task switchers find the menu entry, and with it the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("lorvane"));
    KeepSystemMessagesEnglish();
    const WindowLanguage language(QLocale::system());

    // The window creates settings.ini in this folder when it is missing.
    const QString programFolder = ProgramFolder();
    // A write that cannot keep its recovery copy beside the file keeps it here.
    SetSpareRecoveryFolder(programFolder + QStringLiteral("recovery"));
    clsINI ini;
    DialogPrompter prompter;
    frmMain window(ini, programFolder, prompter);
    window.show();
    return app.exec();
}
