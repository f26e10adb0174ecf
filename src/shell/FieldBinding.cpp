/*
 * Reads and writes a bound control's text by trying each supported control type in turn: line
 * edit, label, plain-text memo, check box. Memo text goes through the storage conversions between
 * record form and memo form, and a check box goes through the yes/no text.
 */
#include "shell/FieldBinding.h"

#include "storage/MemoText.h"
#include "storage/Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QPlainTextEdit>

QString boundText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // The raw text: the plain text would turn no-break spaces into blanks.
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return recordTextFromMemo(memo->document()->toRawText());
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return yesNoText(box->isChecked());
    // Only these four control types may be bound.
    Q_UNREACHABLE();
}

// A control of any other type is left as it is.
void setBoundText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(memoTextFromRecord(text));
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        if (const std::optional<bool> checked = yesNoValue(text))
            box->setChecked(*checked);
    }
}
