/*
 * Fills the list with the unconfirmed lessons of the course file set on the window each time it is
 * shown, in file order. A double-click hands the chosen lesson and its position to the load
 * callback; with no callback set, the line is taken but nothing is loaded.
 */
#include "lessons/DaConfermare.h"

#include "lessons/Bookings.h"

TfrmDaConfermare::TfrmDaConfermare(QWidget* parent)
    : ResultListWindow(parent, {QStringLiteral("Riepilogo lezioni da confermare"), QStringLiteral("Lezioni da confermare per ")})
{
}

void TfrmDaConfermare::listShown()
{
    list().fill(unconfirmedLessonLines(m_courseFile), ListOrder::FileOrder);
    // The search field takes focus after the list is filled, so typing starts a search at once.
    txtTrova->setFocus(Qt::OtherFocusReason);
}

QString TfrmDaConfermare::printTitle() const
{
    return ResultListWindow::printTitle() + m_courseName;
}

void TfrmDaConfermare::lstRecordsDblClick()
{
    takeSelectedLine(m_courseFile, LineKind::Lesson, [this](QByteArrayView record, qint64 position) {
        if (m_loadLesson)
            m_loadLesson(TSchedaLezione::fromBytes(record), position);
    });
}
