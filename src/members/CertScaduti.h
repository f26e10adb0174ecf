#pragma once

#include "members/ExpiryListWindow.h"
#include "ui_CertScaduti.h"

// The members whose medical certificate has expired, or (scope ExpiringSoon)
// expires within the notice.
class TfrmCertScaduti : public ExpiryListWindow<Ui::TfrmCertScaduti> {
public:
    explicit TfrmCertScaduti(QWidget* parent = nullptr, ExpiryScope scope = ExpiryScope::Expired)
        : ExpiryListWindow(parent, {&TSchedaIscritto::ScadenzaCertificato, LineKind::Certificate, QStringLiteral("Riepilogo certificati medici scaduti"), QStringLiteral("Certificati in scadenza entro il %1")},
                           scope)
    {
    }

    // Where a chosen member goes, with its position; set by the caller
    // before showing.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { setMemberLoader(std::move(load)); }
};
