#include "storage/SchedaIscritto.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

#include <algorithm>

namespace {

using Card = TSchedaIscritto;

// Offsets follow from the capacities: each field is its length byte plus N bytes,
// packed one after the other.
std::array<Card::Field, Card::FieldCount> layout()
{
    std::array<Card::Field, Card::FieldCount> f = {{
        {"Nominativo", 50, 0, &Card::Nominativo},
        {"Sesso", 1, 0, &Card::Sesso},
        {"DataNascita", 10, 0, &Card::DataNascita},
        {"Cittadinanza", 50, 0, &Card::Cittadinanza},
        {"LuogoNascita", 50, 0, &Card::LuogoNascita},
        {"Indirizzo", 120, 0, &Card::Indirizzo},
        {"Citta", 50, 0, &Card::Citta},
        {"Cap", 10, 0, &Card::Cap},
        {"Nazione", 50, 0, &Card::Nazione},
        {"CodiceFiscale", 16, 0, &Card::CodiceFiscale},
        {"Peso", 50, 0, &Card::Peso},
        {"Statura", 120, 0, &Card::Statura},
        {"ScadenzaCertificato", 120, 0, &Card::ScadenzaCertificato},
        {"Sport", 120, 0, &Card::Sport},
        {"Email", 50, 0, &Card::Email},
        {"TelCasa", 30, 0, &Card::TelCasa},
        {"Cellulare", 30, 0, &Card::Cellulare},
        {"Tessera", 50, 0, &Card::Tessera},
        {"Quota", 50, 0, &Card::Quota},
        {"RilascioTessera", 10, 0, &Card::RilascioTessera},
        {"ScadenzaTessera", 10, 0, &Card::ScadenzaTessera},
        {"Praticante", 50, 0, &Card::Praticante},
        {"LuogoNascitaPraticante", 50, 0, &Card::LuogoNascitaPraticante},
        {"DataNascitaPraticante", 10, 0, &Card::DataNascitaPraticante},
        {"IndirizzoPraticante", 250, 0, &Card::IndirizzoPraticante},
        {"Note", 250, 0, &Card::Note},
        {"File01", 250, 0, &Card::File01},
        {"File02", 250, 0, &Card::File02},
        {"File03", 250, 0, &Card::File03},
        {"Desc01", 250, 0, &Card::Desc01},
        {"Desc02", 250, 0, &Card::Desc02},
        {"Desc03", 250, 0, &Card::Desc03},
    }};
    int offset = 0;
    for (auto& field : f) {
        field.offset = offset;
        offset += field.capacity + 1;
    }
    Q_ASSERT(offset == Card::Size);
    return f;
}

// A short string holds at most 255 characters whatever its declared capacity.
constexpr qsizetype ShortStringLimit = 255;

}  // namespace

const std::array<TSchedaIscritto::Field, TSchedaIscritto::FieldCount>& TSchedaIscritto::fields()
{
    static const auto table = layout();
    return table;
}

QString& TSchedaIscritto::at(int i)
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    return this->*fields()[i].member;
}

const QString& TSchedaIscritto::at(int i) const
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    return this->*fields()[i].member;
}

int TSchedaIscritto::fieldIndex(QString TSchedaIscritto::*member)
{
    const auto& table = fields();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Field& f) { return f.member == member; });
    Q_ASSERT(found != table.end());
    return int(found - table.begin());
}

QByteArray TSchedaIscritto::toBytes() const
{
    QByteArray record(Size, '\0');
    for (const Field& field : fields()) {
        // toAnsi gives one byte per character (a surrogate pair included), so the
        // 255-character limit is counted on its bytes.
        const QByteArray text = toAnsi(trimBlanks(this->*field.member)).left(ShortStringLimit);
        const qsizetype length = std::min<qsizetype>(text.size(), field.capacity);
        record[field.offset] = static_cast<char>(length);
        std::copy_n(text.constData(), length, record.data() + field.offset + 1);
    }
    return record;
}

TSchedaIscritto TSchedaIscritto::fromBytes(QByteArrayView bytes)
{
    TSchedaIscritto card;
    for (int i = 0; i < FieldCount; ++i)
        card.*fields()[i].member = fromAnsi(storedText(bytes, i));
    return card;
}

QByteArrayView TSchedaIscritto::storedText(QByteArrayView record, int i)
{
    Q_ASSERT(i >= 0 && i < FieldCount);
    const Field& field = fields()[i];
    // A record cut short reads as if padded with zeros: its missing fields are empty.
    if (record.size() <= field.offset)
        return {};
    // A damaged length byte must not pull in the next field's bytes.
    const qsizetype length = std::min<qsizetype>({static_cast<unsigned char>(record[field.offset]),
                                                  field.capacity, record.size() - field.offset - 1});
    QByteArrayView text = record.sliced(field.offset + 1, length);
    // Windows-1252 keeps the codes 0 to 32 as they are, so the blanks of the
    // text are the blanks of its bytes.
    while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= 32)
        text.chop(1);
    return text;
}
