#include "lists/ResultList.h"

#include "lists/ListScan.h"
#include "shell/EnterKey.h"
#include "shell/EventHook.h"
#include "shell/Messages.h"
#include "storage/RecordFile.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <exception>

// The lines as a model: every item carries its own font and colour, so that
// no style of the list applies to them, and all items share one size, so
// that the list lays out a hundred thousand of them without measuring each.
// A line's text is decoded when the list asks for it, for the rows it paints.
class LinesModel : public QAbstractListModel {
public:
    // Wider than the list, so that long lines scroll sideways.
    static constexpr int FilledItemWidth = 1600;

    explicit LinesModel(QObject* parent) : QAbstractListModel(parent), m_font(QStringLiteral("Courier New"), 12)
    {
        // Where Courier New is missing, another fixed-pitch face keeps the columns aligned.
        m_font.setStyleHint(QFont::TypeWriter);
        m_rowHeight = QFontMetrics(m_font).height() + 2;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_lines.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_lines.at(index.row());
        case Qt::FontRole:
            return m_font;
        case Qt::ForegroundRole:
            return QBrush(QColor::fromRgba(0xFF000000));
        case Qt::SizeHintRole:
            return QSize(FilledItemWidth, m_rowHeight);
        default:
            return {};
        }
    }

    const LineTable& lines() const { return m_lines; }

    void setLines(LineTable lines)
    {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    }

private:
    LineTable m_lines;
    QFont m_font;
    int m_rowHeight;
};

ResultList::ResultList(QListView* lstRecords, QLineEdit* txtTrova, QPushButton* btnTrova,
                       std::function<void()> doubleClick)
    : QObject(lstRecords), m_view(lstRecords), m_findField(txtTrova), m_model(new LinesModel(this))
{
    m_view->setModel(m_model);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    enterMovesFocusToCommand(txtTrova, btnTrova);
    // Enter on the list does what a double-click does: the keyboard's way
    // to a line's record.
    onEnterKey(m_view, doubleClick);
    // Anywhere in the list, not only on a line: with no line selected the
    // window still goes through its double-click (and closes).
    onEvent(m_view->viewport(), [doubleClick = std::move(doubleClick)](QEvent* event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        doubleClick();
        return true;
    });
}

void ResultList::reset()
{
    m_finder.reset();
    if (!lines().isEmpty())
        selectRow(0);
    m_findField->clear();
}

void ResultList::clear()
{
    m_model->setLines({});
}

void ResultList::fill(LineTable lines, ListOrder order)
{
    if (order == ListOrder::Sorted)
        lines.sort();
    m_model->setLines(std::move(lines));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

const LineTable& ResultList::lines() const
{
    return m_model->lines();
}

int ResultList::selectedRow() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ResultList::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

void ResultList::find()
{
    if (lines().isEmpty()) {
        showPlainMessage(kEmptyListMessage);
        return;
    }
    try {
        if (const std::optional<int> row = m_finder.find(lines(), selectedRow(), m_findField->text()))
            selectRow(*row);
    } catch (const std::exception&) {
        // A find that fails leaves the list as it was, without a message.
    }
}

void ResultList::actOnSelectedLine(const QString& path, LineKind kind,
                                   const std::function<void(QByteArrayView, qint64)>& act) const
{
    const int row = selectedRow();
    if (row < 0)
        return;
    try {
        actOnRecordsBehindLine(path, kind, lines().at(row), act);
    } catch (const RecordFileError&) {
        // The window closes all the same; what was done before the failure stays.
    }
}
