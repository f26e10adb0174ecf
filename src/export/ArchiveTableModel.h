#pragma once

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"

#include <QAbstractTableModel>

// An export grid's contents for a table view: column 0 numbers the loaded
// rows, the other columns are the archive's, editable unless marked read-only.
// The view asks only for the cells it shows, so a grid of any size costs the
// packed table and nothing per cell.
class ArchiveTableModel : public QAbstractTableModel {
public:
    explicit ArchiveTableModel(const ArchiveExport& archive, QObject* parent = nullptr);

    const ArchiveExport& archive() const { return m_archive; }
    const ArchiveTable& table() const { return m_table; }
    void setTable(ArchiveTable table);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grid column of a name ("colNum", "colTipo", ...); -1 for none.
    int columnNamed(const QString& name) const;
    // The grid width of column `column`.
    int columnWidth(int column) const;

private:
    const ArchiveExport& m_archive;
    ArchiveTable m_table;
};
