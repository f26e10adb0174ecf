/*
 * Builds the texts a lesson booking needs: a member's participant entry, the participant list with
 * that entry added, and the question asked when a certificate or card has expired. It also decides
 * which lesson records await confirmation and gathers their lines from a course file.
 */
#include "lessons/Bookings.h"

#include "lists/ListScan.h"
#include "shell/FormatSettings.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

QString participantEntry(const TSchedaIscritto& member)
{
    return member.Nominativo + QStringLiteral(" (cel. ") + member.Cellulare + QLatin1Char(')');
}

QString participantsWithEntry(const QString& participants, const QString& entry)
{
    // Trimming first means a stored list ending in a line break does not gain a second one before
    // the new entry.
    const QString before = trimBlanks(participants);
    if (before.isEmpty())
        return entry;
    // Line feed then carriage return, in that order: "Rossi (cel. 1)" plus "Bianchi (cel. 2)"
    // becomes "Rossi (cel. 1)\n\rBianchi (cel. 2)".
    return before + QStringLiteral("\n\r") + entry;
}

QString expiredBookingQuestion(const TSchedaIscritto& member, const QDate& lessonDay, const QDate& today,
                               QChar dateSeparator)
{
    const std::optional<QDate> certificate = dateFromText(member.ScadenzaCertificato, dateSeparator);
    const std::optional<QDate> card = dateFromText(member.ScadenzaTessera, dateSeparator);
    // The certificate is checked against the lesson day but the card against today. With a lesson
    // on 12/05 and today 09/05, a certificate ending 10/05 asks; a card ending 11/05 does not. A
    // date that does not read gives no value and counts as not expired.
    const bool certificateExpired = certificate && *certificate < lessonDay;
    const bool cardExpired = card && *card < today;
    if (!certificateExpired && !cardExpired)
        return {};
    const QString name = trimBlanks(member.Nominativo);
    QString warning;
    if (certificateExpired && cardExpired) {
        warning = QStringLiteral("Attenzione: il certificato medico di %1 è scaduto il %2 e la tessera è scaduta il %3.")
                      .arg(name, dateToText(*certificate, dateSeparator), dateToText(*card, dateSeparator));
    } else if (certificateExpired) {
        warning = QStringLiteral("Attenzione: il certificato medico di %1 è scaduto il %2.")
                      .arg(name, dateToText(*certificate, dateSeparator));
    } else {
        warning = QStringLiteral("Attenzione: la tessera di %1 è scaduta il %2.").arg(name, dateToText(*card, dateSeparator));
    }
    return warning + QStringLiteral(" Aggiungere comunque il partecipante alla lezione?");
}

bool awaitsConfirmation(QByteArrayView lessonRecord)
{
    // The field index is looked up once, on the first call, and reused for every record after it.
    static const int confirmation = TSchedaLezione::fieldIndex(&TSchedaLezione::Confermata);
    return yesNoValue(fromAnsi(TSchedaLezione::storedText(lessonRecord, confirmation))) == false;
}

LineTable unconfirmedLessonLines(const QString& path)
{
    // Declared outside the try, so the lines collectLines added before throwing are the ones
    // returned.
    LineTable lines;
    try {
        collectLines(path, LineKind::Lesson, [](QByteArrayView lesson) {
            return awaitsConfirmation(lesson) ? ListVerdict::List : ListVerdict::Skip;
        }, lines);
    } catch (const RecordFileError&) {
        // The list shows what was read before the failure, without a message.
    }
    return lines;
}
