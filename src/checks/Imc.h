#pragma once

#include "checks/BodyMassIndex.h"
#include "ui_Imc.h"

#include <QDialog>

#include <optional>

class QKeyEvent;

// Works out the body-mass index from a weight and a height and names its
// weight class, for women or for men. Nothing is stored and nothing goes back
// to the window that opened it.
class TfrmImc : public QDialog, private Ui::TfrmImc {
public:
    explicit TfrmImc(QWidget* parent = nullptr);
    // The weight and height the card holds, to start from.
    void setMeasures(const QString& weight, const QString& height)
    {
        txtPeso->setText(weight);
        txtStatura->setText(height);
    }

    // Whether the key is swallowed.
    bool txtPesoKeyDown(const QKeyEvent* key);
    bool txtStaturaKeyDown(const QKeyEvent* key);
    void btnDonnaClick();
    void btnUomoClick();
    void btnAnnullaClick();
    void btnChiudiClick();

private:
    bool inputKeyDown(const QKeyEvent* key, QWidget* next);
    void clearResult();
    void calculate(BmiTable table, QLabel* classLabel, QLabel* otherLabel);
    // The number in a field, or nothing after warning that it is none.
    std::optional<double> readInput(QLineEdit* field, const QString& notANumberMessage);
};
