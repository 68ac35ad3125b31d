#include "ui/dialogs/frmerror.h"

#include "ui/common/icons.h"
#include "ui/widgets/monospacefont.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmError::frmError(const QString& message, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmError"));
    setWindowTitle(QStringLiteral("Lorvane"));
    setModal(true);

    m_pctIcon = new QLabel(this);
    m_pctIcon->setObjectName(QStringLiteral("pctIcon"));
    m_pctIcon->setPixmap(LorvaneIcon(IconName::Error).pixmap(QSize(17, 17), devicePixelRatioF()));

    m_lblCaption = new QLabel(tr("Following error has occured:"), this);
    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));

    m_txtError = new QPlainTextEdit(message, this);
    m_txtError->setObjectName(QStringLiteral("txtError"));
    m_txtError->setReadOnly(true);
    m_txtError->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtError->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtError->setFont(MonospaceFont(9));

    // The caption names the box for screen readers.
    m_lblCaption->setBuddy(m_txtError);

    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(m_pctIcon);
    captionRow->addWidget(m_lblCaption, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 12, 8, 8);
    layout->addLayout(captionRow);
    layout->addWidget(m_txtError, 1);
    layout->addLayout(buttonRow);

    // 4470 by 2910 twips, or what a larger font needs.
    setFixedSize(layout->totalMinimumSize().expandedTo(QSize(298, 194)));
    m_cmdOK->setFocus();
}

QString frmError::message() const
{
    return m_txtError->toPlainText();
}

void frmError::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QApplication::beep();
}
