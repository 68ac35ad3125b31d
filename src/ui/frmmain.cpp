#include "ui/frmmain.h"

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lorvane"));
    setMinimumSize(400, 200);
    resize(800, 560);
}
