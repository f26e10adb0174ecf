#pragma once

#include "ui_Calendario.h"

#include <QDialog>

#include <functional>

// The date picker: hands the picked date, as date text, to the field that
// opened it. The mode word in lblMemory says which field that is; the picker
// does nothing for a word it does not know.
class TfrmCalendario : public QDialog, private Ui::TfrmCalendario {
public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

    void btnImportaDataClick();
    void btnAnnullaClick();

    // Where the picked date goes; set by the caller before showing.
    // The mode word of the field that opened the picker.
    void setMode(const QString& mode) { lblMemory->setText(mode); }
    void setOnImport(std::function<void(const QString&)> import) { m_import = std::move(import); }

    // Whether the picker serves a mode word (compared exactly, untrimmed).
    static bool knowsMode(const QString& mode);

private:
    std::function<void(const QString&)> m_import;
};
