#include "storage/SchedaLezione.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

#include <algorithm>
#include <cstring>

namespace {

using Card = TSchedaLezione;

std::array<Card::Field, Card::FieldCount> layout()
{
    std::array<Card::Field, Card::FieldCount> f = {{
        {"Tipo", 121, 0, &Card::Tipo},
        {"Data", 11, 0, &Card::Data},
        {"OraInizio", 6, 0, &Card::OraInizio},
        {"OraFine", 6, 0, &Card::OraFine},
        {"Istruttore", 121, 0, &Card::Istruttore},
        {"Partecipanti", 5001, 0, &Card::Partecipanti},
        {"Totale", 6, 0, &Card::Totale},
        {"Location", 121, 0, &Card::Location},
        {"Note", 501, 0, &Card::Note},
        {"Confermata", 3, 0, &Card::Confermata},
    }};
    int offset = 0;
    for (auto& field : f) {
        field.offset = offset;
        offset += field.bytes;
    }
    Q_ASSERT(offset == Card::Size);
    return f;
}

}  // namespace

const std::array<TSchedaLezione::Field, TSchedaLezione::FieldCount>& TSchedaLezione::fields()
{
    static const auto table = layout();
    return table;
}

QString& TSchedaLezione::at(int i)
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    return this->*fields()[i].member;
}

const QString& TSchedaLezione::at(int i) const
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    return this->*fields()[i].member;
}

int TSchedaLezione::fieldIndex(QString TSchedaLezione::*member)
{
    const auto& table = fields();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Field& f) { return f.member == member; });
    Q_ASSERT(found != table.end());
    return int(found - table.begin());
}

QByteArray TSchedaLezione::toBytes() const
{
    // Starting from zeros gives every array its terminator and a clean tail.
    QByteArray record(Size, '\0');
    for (const Field& field : fields()) {
        const QByteArray text = toAnsi(this->*field.member);
        const qsizetype length = std::min<qsizetype>(text.size(), field.bytes - 1);
        std::copy_n(text.constData(), length, record.data() + field.offset);
    }
    return record;
}

TSchedaLezione TSchedaLezione::fromBytes(QByteArrayView bytes)
{
    TSchedaLezione card;
    for (int i = 0; i < FieldCount; ++i)
        card.*fields()[i].member = fromAnsi(storedText(bytes, i));
    return card;
}

QByteArrayView TSchedaLezione::storedText(QByteArrayView record, int i)
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    const Field& field = fields()[i];
    // A record cut short reads as if padded with zeros.
    if (record.size() <= field.offset)
        return {};
    const QByteArrayView array = record.sliced(field.offset, std::min<qsizetype>(field.bytes, record.size() - field.offset));
    // An array without a terminator is read to its own end, never into the next one.
    const void* zero = std::memchr(array.data(), 0, size_t(array.size()));
    return zero ? array.first(static_cast<const char*>(zero) - array.data()) : array;
}

std::optional<bool> TSchedaLezione::confirmed() const
{
    return yesNoValue(Confermata);
}

QString TSchedaLezione::confirmationText(bool confirmed)
{
    return yesNoText(confirmed);
}
