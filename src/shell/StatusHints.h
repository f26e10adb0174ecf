#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// The status line: pointing at a control shows its hint in `panInfo`;
// pointing at the window's background empties it. The line keeps the text
// its layout gives it until the pointer first moves over either.
class StatusHints : public QObject {
public:
    explicit StatusHints(QLabel* panInfo);

    void setHint(QWidget* control, const QString& text);
    void clearOn(QWidget* background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);

    QLabel* m_panInfo;
    QHash<QObject*, QString> m_texts;
};
