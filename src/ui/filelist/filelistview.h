#pragma once

#include <QPixmap>
#include <QTableView>

/// The file list's table: reports mouse and key events to the list's front
/// end after the table has applied its own selection handling, and shows
/// the drop picture while it has no rows.
class FileListView : public QTableView {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

Q_SIGNALS:
    /// A press or double click on the rows, at a viewport position.
    void mousePressed(const QPoint& pos);
    /// A release over the rows, after the selection followed it.
    void mouseReleased(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos);
    /// Delete pressed in the list; the table does nothing else with it.
    void deletePressed();
    /// A key released in the list (not an auto-repeat).
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    /// The Menu key, Shift+F10 or the desktop's keyboard menu request: the
    /// row menu is wanted at the current row.
    void keyboardMenuRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap m_emptyPicture;
};
