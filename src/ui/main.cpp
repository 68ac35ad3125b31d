#include "ui/frmmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lorvane"));
    QApplication::setApplicationVersion(QStringLiteral(LORVANE_VERSION));
    frmMain window;
    window.show();
    return app.exec();
}
