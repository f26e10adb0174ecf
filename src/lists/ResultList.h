#pragma once

#include "lists/LineTable.h"
#include "lists/ListFinder.h"
#include "lists/ListLines.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QListView;
class QPushButton;
class LinesModel;

// How a result list keeps its lines: sorted (list order), or in the order
// they were read from the file.
enum class ListOrder { Sorted, FileOrder };

inline const QString kEmptyListMessage = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The list panel that the five result-list windows share: the list of
// fixed-width lines with its find field and "Trova" command. A window keeps
// one, made over its own controls, and binds its handlers to it. It lives as
// long as the list control.
class ResultList : public QObject {
public:
    // Enter in the find field moves to the find command, where Enter runs
    // it; a double-click anywhere in the list runs `doubleClick`.
    ResultList(QListView* lstRecords, QLineEdit* txtTrova, QPushButton* btnTrova, std::function<void()> doubleClick);

    // What showing a window does: the last search text is forgotten, the
    // first line (if any) is selected, and the find field is emptied.
    void reset();
    // Removes every line; none is left selected.
    void clear();
    // Shows `lines`, sorted all at once for a sorted list; the items become
    // wider than the list, which then scrolls sideways.
    void fill(LineTable lines, ListOrder order);

    const LineTable& lines() const;
    int selectedRow() const;  // -1 when no line is selected
    void selectRow(int row);

    // "Trova": looks for the find field's text in the lines.
    void find();

    // Finding the record behind the selected line: calls act(record,
    // position) for every record of the file at `path` whose line equals
    // it. Nothing is done without a selected line; a failed read ends the
    // walk without a message, leaving done what was done.
    void actOnSelectedLine(const QString& path, LineKind kind,
                           const std::function<void(QByteArrayView record, qint64 position)>& act) const;

private:
    QListView* m_view;
    QLineEdit* m_findField;
    LinesModel* m_model;
    ListFinder m_finder;
};
