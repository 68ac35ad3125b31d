#include "ui/substitutions/frmsubstitutionsadd.h"

#include "ui/common/icons.h"
#include "ui/common/bannerwidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString withoutSeparators(QString text)
{
    return text.remove(kSubstitutionSeparator);
}

} // namespace

frmSubstitutionsAdd::frmSubstitutionsAdd(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSubstitutionsAdd"));
    setWindowTitle(tr("Add Substitution"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowIcon(ProgramIcon());

    auto* banner = new BannerWidget(tr("Substitution"), tr("Type the text to replace and its replacement."), this);
    banner->setObjectName(QStringLiteral("pctHeader"));

    DummyLabels[0] = new QLabel(tr("Convert:"), this);
    DummyLabels[0]->setObjectName(QStringLiteral("DummyLabels_0"));
    DummyLabels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DummyLabels[1] = new QLabel(tr("To:"), this);
    DummyLabels[1]->setObjectName(QStringLiteral("DummyLabels_1"));
    DummyLabels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtFrom = new QLineEdit(this);
    txtFrom->setObjectName(QStringLiteral("txtFrom"));
    txtTo = new QLineEdit(this);
    txtTo->setObjectName(QStringLiteral("txtTo"));
    txtFrom->installEventFilter(this);
    txtTo->installEventFilter(this);
    DummyLabels[0]->setBuddy(txtFrom);
    DummyLabels[1]->setBuddy(txtTo);

    cmdAdd = new QPushButton(tr("Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdAdd, &QPushButton::clicked, this, &frmSubstitutionsAdd::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(DummyLabels[0], 0, 0);
    fields->addWidget(txtFrom, 0, 1);
    fields->addWidget(DummyLabels[1], 1, 0);
    fields->addWidget(txtTo, 1, 1);
    fields->setColumnMinimumWidth(1, 220);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addLayout(fields);
    body->addSpacing(6);
    body->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(banner);
    outer->addLayout(body);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSubstitutionsAdd::prepareAdd()
{
    m_result.reset();
    txtFrom->clear();
    txtTo->clear();
    cmdAdd->setText(tr("Add"));
    txtFrom->setFocus();
}

void frmSubstitutionsAdd::prepareEdit(const Substitution& current)
{
    m_result.reset();
    txtFrom->setText(current.from);
    txtTo->setText(current.to);
    cmdAdd->setText(tr("OK"));
    txtFrom->setFocus();
}

std::optional<Substitution> frmSubstitutionsAdd::showAdd()
{
    prepareAdd();
    exec();
    return m_result;
}

std::optional<Substitution> frmSubstitutionsAdd::showEdit(const Substitution& current)
{
    prepareEdit(current);
    exec();
    return m_result;
}

void frmSubstitutionsAdd::cmdAdd_Click()
{
    m_result = Substitution{withoutSeparators(txtFrom->text()), withoutSeparators(txtTo->text())};
    accept();
}

bool frmSubstitutionsAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A mouse click would place the cursor after the focus arrives, so
        // the selection waits for the event loop.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}
