#pragma once

#include "members/ExpiredMembers.h"
#include "members/ExpiryCounts.h"
#include "ui_ExpiryStrip.h"

#include <QWidget>

#include <optional>

class QThread;

// The launcher's strip of expiries: how many medical certificates and
// membership cards have expired, and how many expire within the notice,
// each count a command that opens the list behind it. The counts are made
// on a thread of their own, so the launcher shows at once and the counts
// follow as soon as they are ready; a refresh asked while counting counts
// again once the count under way ends.
class ExpiryStrip : public QWidget, private Ui::ExpiryStrip {
public:
    explicit ExpiryStrip(QWidget* parent = nullptr);
    ~ExpiryStrip() override;

    // Counts the member archive again, as of today.
    void refresh();
    // Whether a count is under way or waiting; tests wait for the end.
    bool counting() const { return m_thread != nullptr; }

    void btnCertScadutiClick();
    void btnCertInScadenzaClick();
    void btnTessereScaduteClick();
    void btnTessereInScadenzaClick();

private:
    void startCount();
    void countEnded(const std::optional<ExpiryCounts>& counts);
    void showCounts(const std::optional<ExpiryCounts>& counts);
    template <typename List>
    void openList(ExpiryScope scope);

    QThread* m_thread = nullptr;
    bool m_countAgain = false;
};
