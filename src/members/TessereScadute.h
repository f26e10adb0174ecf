#pragma once

#include "members/ExpiryListWindow.h"
#include "ui_TessereScadute.h"

// The members whose membership card has expired, or (scope ExpiringSoon)
// expires within the notice.
class TfrmTessereScadute : public ExpiryListWindow<Ui::TfrmTessereScadute> {
public:
    explicit TfrmTessereScadute(QWidget* parent = nullptr, ExpiryScope scope = ExpiryScope::Expired)
        : ExpiryListWindow(parent, {&TSchedaIscritto::ScadenzaTessera, LineKind::Member, QStringLiteral("Riepilogo tessere scadute"), QStringLiteral("Tessere in scadenza entro il %1")},
                           scope)
    {
    }

    // Where a chosen member goes, with its position; set by the caller
    // before showing.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { setMemberLoader(std::move(load)); }
};
