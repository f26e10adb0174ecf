#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

// A card's status line shows a hint whole, in the status font (Tahoma, 12
// points) that both cards share.
inline void checkStatusLineHolds(const QLabel* panInfo, const QString& hint)
{
    QCOMPARE(panInfo->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(panInfo->font().pointSize(), 12);
    const int needed = QFontMetrics(panInfo->font()).horizontalAdvance(hint);
    QVERIFY2(needed <= panInfo->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px needed, %2 px wide").arg(needed).arg(panInfo->contentsRect().width())));
}
