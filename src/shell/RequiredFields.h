#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QLineEdit;

struct RequiredField {
    QLineEdit* field;
    QString warning;
};

// Checks the fields in order: the first that holds only blanks gets its
// warning and the focus, and the check fails. True when all are filled.
bool checkRequiredFields(std::initializer_list<RequiredField> fields);
bool checkRequiredFields(const std::vector<RequiredField>& fields);
