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
// reads, the kind of its lines, and the title of its printed list.
struct ExpiryListKind {
    QString TSchedaIscritto::*expiry;
    LineKind lines;
    QString printTitle;
};

// The members whose date in the list's expiry field has passed, listed when
// the window is shown, under a line that says how many records were left out
// when some dates did not read (lblEscluse); a double-click hands the member
// to the member card.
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
    ExpiryListWindow(QWidget* parent, ExpiryListKind kind)
        : ResultListWindow<Layout>(parent, {QStringLiteral("Riepilogo dati"), kind.printTitle}), m_kind(std::move(kind))
    {
    }

    void listShown() override
    {
        ExpiryList expired = expiredMembers(memberArchivePath(), m_kind.lines,
                                            TSchedaIscritto::fieldIndex(m_kind.expiry), today(),
                                            systemDateSeparator());
        // Said only when records were left out, so that the list is not taken
        // for the whole archive.
        this->lblEscluse->setText(expiryCountLine(expired));
        this->list().fill(std::move(expired.lines), ListOrder::Sorted);
        this->lblEscluse->setVisible(expired.unreadableDates > 0);
        this->txtTrova->setFocus(Qt::OtherFocusReason);
    }

    void setMemberLoader(std::function<void(const TSchedaIscritto&, qint64)> load) { m_loadMember = std::move(load); }

private:
    ExpiryListKind m_kind;
    std::function<void(const TSchedaIscritto&, qint64)> m_loadMember;
};
