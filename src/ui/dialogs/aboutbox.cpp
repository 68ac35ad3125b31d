#include "ui/dialogs/aboutbox.h"

#include "ui/common/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

QString AboutVersionText(int major, int minor, int revision)
{
    return QStringLiteral("v%1.%2%3").arg(major).arg(minor).arg(revision);
}

namespace {

QString ProgramVersionText()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(LORVANE_VERSION));
    return AboutVersionText(version.majorVersion(), version.minorVersion(), version.microVersion());
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("pctIcon"));
    icon->setPixmap(ProgramIcon().pixmap(48, 48));

    auto* name = new QLabel(QStringLiteral("Lorvane"), this);
    name->setObjectName(QStringLiteral("lblProduct"));
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    name->setFont(bold);

    auto* version = new QLabel(ProgramVersionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    // The button row sits 120 twips (8 px) from the right and bottom edges.
    layout->setContentsMargins(16, 16, 8, 8);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    setFixedSize(sizeHint().expandedTo(QSize(300, 140)));
}
