#include "ui/export/frmcoverexport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCoverExport::frmCoverExport(int fileCount, const QString& pattern, bool replaceExisting, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCoverExport"));
    setWindowTitle(tr("Export Covers"));
    auto* column = new QVBoxLayout(this);

    auto* what = new QLabel(tr("Save the cover of each of the %n selected file(s) in the file's folder.", nullptr,
                               fileCount),
                            this);
    what->setObjectName(QStringLiteral("lblWhat"));
    what->setWordWrap(true);
    column->addWidget(what);

    auto* label = new QLabel(tr("&Name pattern:"), this);
    m_pattern = new QLineEdit(pattern, this);
    m_pattern->setObjectName(QStringLiteral("txtCoverPattern"));
    label->setBuddy(m_pattern);
    column->addWidget(label);
    column->addWidget(m_pattern);
    auto* hint = new QLabel(tr("Tokens such as %al or %ar take the file's tags; \".jpg\" or \".png\" follows "
                               "the picture's format. Files of one folder with the same picture save it once."),
                            this);
    hint->setObjectName(QStringLiteral("lblCoverHint"));
    hint->setWordWrap(true);
    column->addWidget(hint);

    m_replace = new QCheckBox(tr("&Replace files that already exist"), this);
    m_replace->setObjectName(QStringLiteral("chkReplaceCovers"));
    m_replace->setChecked(replaceExisting);
    column->addWidget(m_replace);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_export = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    m_export->setObjectName(QStringLiteral("cmdExportCovers"));
    m_export->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setMinimumWidth(380);
}

QString frmCoverExport::pattern() const
{
    const QString typed = m_pattern->text().trimmed();
    return typed.isEmpty() ? QStringLiteral("cover") : typed;
}

bool frmCoverExport::replaceExisting() const
{
    return m_replace->isChecked();
}
