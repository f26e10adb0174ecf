#pragma once

#include "members/ExpiryListWindow.h"
#include "ui_CertScaduti.h"

// The members whose medical certificate has expired.
class TfrmCertScaduti : public ExpiryListWindow<Ui::TfrmCertScaduti> {
public:
    explicit TfrmCertScaduti(QWidget* parent = nullptr)
        : ExpiryListWindow(parent, {&TSchedaIscritto::ScadenzaCertificato, LineKind::Certificate,
                                    QStringLiteral("Riepilogo certificati medici scaduti")})
    {
    }

    // Where a chosen member goes, with its position; set by the caller
    // before showing.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { setMemberLoader(std::move(load)); }
};
