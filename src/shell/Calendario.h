#pragma once

#include "ui_Calendario.h"

#include <QDialog>

class QLineEdit;

// The date picker: writes the picked date into the field named by the mode
// word in lblMemory, on that field's screen.
class TfrmCalendario : public QDialog, public Ui::TfrmCalendario {
public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

    void btnImportaDataClick();
    void btnAnnullaClick();

    // The field that receives the date for a mode word (compared exactly);
    // null for an unknown word or a screen that has no such field.
    static QLineEdit* receivingField(const QString& mode);
};
