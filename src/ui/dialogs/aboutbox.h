#pragma once

#include <QDialog>

/// The version line of the about box: "v", the major number, ".", then the
/// minor and the revision numbers written one after the other.
QString AboutVersionText(int major, int minor, int revision);

/// The about box: the program's icon, its name and version, and "&OK".
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
};
