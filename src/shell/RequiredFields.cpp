/*
 * Checks the required line edits in the given order. Both overloads share one template, so a brace
 * list and a built vector behave the same.
 */
#include "shell/RequiredFields.h"

#include "shell/Messages.h"
#include "storage/Text.h"

#include <QLineEdit>

namespace {
template <typename Fields>
bool allFilled(const Fields& fields)
{
    for (const RequiredField& required : fields) {
        if (trimBlanks(required.field->text()).isEmpty()) {
            showWarning(required.warning);
            required.field->setFocus(Qt::OtherFocusReason);
            // The loop stops at the first blank field, so only one warning shows at a time.
            return false;
        }
    }
    return true;
}
}

bool checkRequiredFields(std::initializer_list<RequiredField> fields)
{
    return allFilled(fields);
}

bool checkRequiredFields(const std::vector<RequiredField>& fields)
{
    return allFilled(fields);
}
