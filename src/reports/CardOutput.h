#pragma once

#include "reports/Report.h"

#include <QString>

#include <functional>

class QDialog;

enum class CardOutput { Preview, Print };

// What the print and preview windows of a card do with its page: build and
// prepare it, then show it in the engine's preview or print it through the
// print dialog, as one guarded block. A failure of the engine or of the
// printer shows `failureWarning`; a print dialog cancelled shows nothing.
// The window closes either way.
void outputCard(QDialog* window, CardOutput output, const std::function<Report()>& build,
                const QString& failureWarning);
