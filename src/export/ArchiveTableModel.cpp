#include "export/ArchiveTableModel.h"

namespace {
// Grid column 0 numbers the rows; column c > 0 is archive column c - 1.
constexpr int kFirstArchiveColumn = 1;
}

ArchiveTableModel::ArchiveTableModel(const ArchiveExport& archive, QObject* parent)
    : QAbstractTableModel(parent), m_archive(archive), m_table(int(archive.columns.size()), kEmptyGridRows)
{
}

void ArchiveTableModel::setTable(ArchiveTable table)
{
    Q_ASSERT(table.columnCount() == int(m_archive.columns.size()));
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ArchiveTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstArchiveColumn + m_table.columnCount();
}

QVariant ArchiveTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() < kFirstArchiveColumn)
        return index.row() < m_table.loadedRows() ? QString::number(index.row() + 1) : QString();
    return m_table.text(index.row(), index.column() - kFirstArchiveColumn);
}

bool ArchiveTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_table.setText(index.row(), index.column() - kFirstArchiveColumn, value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ArchiveTableModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < kFirstArchiveColumn || m_archive.columns[index.column() - kFirstArchiveColumn].readOnly)
        return shown;
    return shown | Qt::ItemIsEditable;
}

QVariant ArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < kFirstArchiveColumn ? kRowNumberHeader : m_archive.columns[section - kFirstArchiveColumn].header;
}

int ArchiveTableModel::columnNamed(const QString& name) const
{
    if (name == QLatin1String("colNum"))
        return 0;
    for (int i = 0; i < int(m_archive.columns.size()); ++i) {
        if (m_archive.columns[i].name == name)
            return kFirstArchiveColumn + i;
    }
    return -1;
}

int ArchiveTableModel::columnWidth(int column) const
{
    return column < kFirstArchiveColumn ? kRowNumberWidth : m_archive.columns[column - kFirstArchiveColumn].width;
}
