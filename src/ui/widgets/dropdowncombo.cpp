#include "ui/widgets/dropdowncombo.h"

#include <QAbstractItemView>
#include <QFontMetrics>

#include <algorithm>

void SetComboDropWidth(QComboBox& combo)
{
    const QFontMetrics metrics(combo.font());
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
    int width = widest + 10;
    if (combo.count() >= 9)
        width += 15;
    combo.view()->setMinimumWidth(width);
}

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {}

void DropDownCombo::showPopup()
{
    if (m_widthStale) {
        SetComboDropWidth(*this);
        m_widthStale = false;
    }
    QComboBox::showPopup();
}
