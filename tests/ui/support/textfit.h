#pragma once

#include <QStringList>

class QWidget;

/// Every shown label, line edit, combo box, push button, check box, radio
/// button and group box inside `top` (and `top` itself) whose text needs
/// more room than the widget gives it, measured with the widget's own font
/// metrics and style: one line each, "objectName (class): 'text' needs
/// W x H px, has w x h px". A box that scrolls its text is accepted when its
/// tool tip holds the whole text.
QStringList TextsThatDoNotFit(const QWidget& top);

/// Every shown list with column headers inside `top` whose columns leave
/// an empty header section at the right: "objectName: columns take W of
/// V px".
QStringList ListsWithAnEmptyHeaderEnd(const QWidget& top);
