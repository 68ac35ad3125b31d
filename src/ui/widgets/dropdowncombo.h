#pragma once

#include <QComboBox>

/// Widens a combo's drop-down list to its widest entry in the combo's font,
/// plus 10 pixels, plus another 15 when it has 9 or more entries.
void SetComboDropWidth(QComboBox& combo);

/// A combo box whose drop-down list is widened (`SetComboDropWidth`) when it
/// opens, not each time its entries change: measuring the entries of a
/// selection of many files (a title each) takes longer than filling them,
/// and most fillings are never opened.
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent = nullptr);

    /// The entries changed: the list is measured again when it next opens.
    void widenDropDownOnOpen() { m_widthStale = true; }

    void showPopup() override;

private:
    bool m_widthStale = true;
};
