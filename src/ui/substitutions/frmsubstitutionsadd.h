#pragma once

#include "core/patterns/substitutions.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

/// Edits one substitution for a substitution manager: add mode starts with
/// empty boxes and confirms with "Add", edit mode starts with the row's texts
/// and confirms with "OK". The confirmed texts lose every GS character (the
/// separator of the stored list); nothing else is refused, empty texts and
/// blanks included. Cancel, Esc or the close box give nothing.
class frmSubstitutionsAdd : public QDialog {
    Q_OBJECT
public:
    explicit frmSubstitutionsAdd(QWidget* parent = nullptr);

    /// Add mode, shown modally; the typed substitution, or nothing when cancelled.
    std::optional<Substitution> showAdd();
    /// Edit mode for `current`, shown modally; the edited substitution, or
    /// nothing when cancelled.
    std::optional<Substitution> showEdit(const Substitution& current);

    /// Prepares either mode without showing the dialog (tests show it themselves).
    void prepareAdd();
    void prepareEdit(const Substitution& current);
    /// What the confirming button took; nothing until it is pressed.
    const std::optional<Substitution>& result() const { return m_result; }

    QLabel* DummyLabels[2] = {};
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdAdd_Click();

    std::optional<Substitution> m_result;
};
