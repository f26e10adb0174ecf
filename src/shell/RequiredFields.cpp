#include "shell/RequiredFields.h"

#include "shell/Messages.h"
#include "storage/Text.h"

#include <QLineEdit>

bool checkRequiredFields(std::initializer_list<RequiredField> fields)
{
    for (const RequiredField& required : fields) {
        if (trimBlanks(required.field->text()).isEmpty()) {
            showWarning(required.warning);
            required.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}
