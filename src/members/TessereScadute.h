#pragma once

#include "members/ExpiryListWindow.h"
#include "ui_TessereScadute.h"

// The members whose membership card has expired.
class TfrmTessereScadute : public ExpiryListWindow<Ui::TfrmTessereScadute> {
public:
    explicit TfrmTessereScadute(QWidget* parent = nullptr)
        : ExpiryListWindow(parent, {&TSchedaIscritto::ScadenzaTessera, LineKind::Member,
                                    QStringLiteral("Riepilogo tessere scadute")})
    {
    }

    // Where a chosen member goes, with its position; set by the caller
    // before showing.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { setMemberLoader(std::move(load)); }
};
