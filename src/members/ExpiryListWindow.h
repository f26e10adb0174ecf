#pragma once

#include "lists/ResultListWindow.h"
#include "members/ExpiredMembers.h"
#include "members/MemberFiles.h"
#include "shell/Clock.h"
#include "shell/FormatSettings.h"
#include "storage/SchedaIscritto.h"

#include <functional>
#include <utility>

// Which expiry an expiry list is about: the date field of the member card it
// reads, the kind of its lines, the title of its printed list of expired
// members, and the title of the list of those about to expire, around the
// notice's last day (%1).
struct ExpiryListKind {
    QString TSchedaIscritto::*expiry;
    LineKind lines;
    QString printTitle;
    QString expiringSoonTitle;
};

// The members whose date in the list's expiry field has passed (or, for the
// scope ExpiringSoon, falls within the notice), listed when the window is
// shown, under a line that says how many records were left out when some
// dates did not read (lblEscluse); a double-click hands the member to the
// member card. The list of those about to expire is the same window under
// its own title, on screen and on paper.
template <typename Layout>
class ExpiryListWindow : public ResultListWindow<Layout> {
public:
    void lstRecordsDblClick() override
    {
        this->takeSelectedLine(memberArchivePath(), m_kind.lines, [this](QByteArrayView record, qint64 position) {
            if (m_loadMember)
                m_loadMember(TSchedaIscritto::fromBytes(record), position);
        });
    }

protected:
    ExpiryListWindow(QWidget* parent, ExpiryListKind kind, ExpiryScope scope)
        : ResultListWindow<Layout>(parent, {QStringLiteral("Riepilogo dati"), kind.printTitle}),
          m_kind(std::move(kind)),
          m_scope(scope)
    {
        // The caption keeps the leading blank every caption has.
        if (m_scope == ExpiryScope::ExpiringSoon)
            this->setWindowTitle(QLatin1Char(' ') + expiringSoonTitle());
    }

    void listShown() override
    {
        ExpiryList expired = expiredMembers(memberArchivePath(), m_kind.lines,
                                            TSchedaIscritto::fieldIndex(m_kind.expiry), m_scope, today(),
                                            systemDateSeparator());
        // Said only when records were left out, so that the list is not taken
        // for the whole archive.
        this->lblEscluse->setText(expiryCountLine(expired));
        this->list().fill(std::move(expired.lines), ListOrder::Sorted);
        this->lblEscluse->setVisible(expired.unreadableDates > 0);
        this->txtTrova->setFocus(Qt::OtherFocusReason);
    }

    QString printTitle() const override
    {
        return m_scope == ExpiryScope::ExpiringSoon ? expiringSoonTitle() : ResultListWindow<Layout>::printTitle();
    }

    void setMemberLoader(std::function<void(const TSchedaIscritto&, qint64)> load) { m_loadMember = std::move(load); }

private:
    QString expiringSoonTitle() const { return m_kind.expiringSoonTitle.arg(dateToText(expiryNoticeEnd(today()))); }

    ExpiryListKind m_kind;
    ExpiryScope m_scope;
    std::function<void(const TSchedaIscritto&, qint64)> m_loadMember;
};
