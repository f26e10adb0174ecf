#pragma once

#include "support/TestSeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QStringList>
#include <QtTest>

#include <functional>

// A result list window's list, read and worked as a user does.

inline QStringList shownLines(const QListView* list)
{
    QStringList lines;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

inline int selectedRow(const QListView* list)
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A double-click on a line: its first click selects it. The list's window
// must be shown.
inline void doubleClickLine(QListView* list, int row)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A double-click below the last line.
inline void doubleClickBelowTheLines(QListView* list)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
}

// Clicks `command` of `owner` and runs `operate` on the dialog of type Dialog
// it opens, shown as the user sees it. Checks that exactly one such dialog
// opened, owned by `owner`.
template <typename Dialog>
void operateDialog(QWidget* owner, QAbstractButton* command, const std::function<void(Dialog*)>& operate)
{
    int opened = 0;
    bool active = false;
    QWidget* parent = nullptr;
    ModalAnswerer answer([&](QDialog* dialog) {
        auto* window = dynamic_cast<Dialog*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        ++opened;
        parent = window->parentWidget();
        window->show();
        // A dialog counts as active along with its owner; wait for the
        // dialog itself to take the keyboard.
        active = QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
        if (active)
            operate(window);
        return window->result();
    });
    command->click();
    QCOMPARE(opened, 1);
    QVERIFY(active);
    QCOMPARE(parent, owner);
}
