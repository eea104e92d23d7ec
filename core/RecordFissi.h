#pragma once
// Writer and reader of files made of fixed 128-byte records, one field at the start of
// each record (numbers little-endian, texts as a length word and Windows-1252 bytes).
// One field walk over a record serves both: it calls reale/int16/int32/testo/... with
// the record number and the field.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <bit>

#include "FormatoProgetto.h"
#include "ModOrvantoSL.h"
#include "platform/Cp1252.h"

namespace RecordFissi {

using namespace FormatoProgetto;

// Builds a file of `numeroRecord` zeroed records, each field written at the start of its
// record. A text the file cannot hold as given (longer than its field, or with characters
// outside Windows-1252) is refused: the first one is remembered, and the bytes must not
// be written.
class Scrittore
{
public:
    explicit Scrittore(int numeroRecord) : m_dati(qsizetype(numeroRecord) * DimensioneRecord, '\0') {}

    QByteArray dati() const { return m_dati; }

    // True when every text fitted; otherwise the record of the first refused text and why.
    bool ok() const { return m_rifiutato == 0; }
    int recordRifiutato() const { return m_rifiutato; }
    QString motivoRifiuto() const { return m_motivo; }
    // "Campo \"<campo>\": <why>.", the message of the refused text.
    QString erroreTesto(const QString &campo) const { return QStringLiteral("Campo \"%1\": %2.").arg(campo, m_motivo); }

    void reale(int rec, float v) { uint32(rec, 0, std::bit_cast<quint32>(v)); }
    void int16(int rec, qint16 v) { uint16(rec, 0, quint16(v)); }
    void int32(int rec, qint32 v) { uint32(rec, 0, quint32(v)); }
    void testo(int rec, const QString &t) { testoA(rec, 0, t, MaxTesto); }
    void testoFisso(int rec, const QString &t, int n)
    {
        QByteArray b = codifica(rec, t, n).left(n);
        b.append(n - b.size(), ' ');
        metti(rec, 0, b);
    }
    void valore(int rec, const Valore &v)
    {
        if (!v.isValid()) {
            uint16(rec, 0, TipoVuoto);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Short:
            uint16(rec, 0, TipoInt16);
            uint16(rec, DimTipo, quint16(v.value<qint16>()));
            return;
        case QMetaType::Int:
            uint16(rec, 0, TipoInt32);
            uint32(rec, DimTipo, quint32(v.toInt()));
            return;
        case QMetaType::Float:
            uint16(rec, 0, TipoFloat);
            uint32(rec, DimTipo, std::bit_cast<quint32>(v.toFloat()));
            return;
        case QMetaType::QString:
            uint16(rec, 0, TipoTesto);
            testoA(rec, DimTipo, v.toString(), MaxTestoValore);
            return;
        default: break;
        }
        // Doubles, and any other number, as an 8-byte double.
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) {
            uint16(rec, 0, TipoDouble);
            uint64(rec, DimTipo, std::bit_cast<quint64>(d));
        } else {
            uint16(rec, 0, TipoTesto);
            testoA(rec, DimTipo, v.toString(), MaxTestoValore);
        }
    }

    // Raw bytes at `da` in record `rec` (a mark a reader looks for).
    void marca(int rec, int da, const QByteArray &b) { metti(rec, da, b); }

private:
    void metti(int rec, int da, const QByteArray &b)
    {
        Q_ASSERT(da + b.size() <= DimensioneRecord);
        Q_ASSERT(rec >= 1 && Posizione(rec) + da + b.size() <= m_dati.size());
        if (rec < 1 || Posizione(rec) + da + b.size() > m_dati.size())
            return;
        std::copy(b.begin(), b.end(), m_dati.begin() + Posizione(rec) + da);
    }
    template <class T> void numero(int rec, int da, T v)
    {
        QByteArray b(sizeof(T), '\0');
        qToLittleEndian(v, b.data());
        metti(rec, da, b);
    }
    void uint16(int rec, int da, quint16 v) { numero(rec, da, v); }
    void uint32(int rec, int da, quint32 v) { numero(rec, da, v); }
    void uint64(int rec, int da, quint64 v) { numero(rec, da, v); }
    // Never longer than the record holds, so it never runs into the next record.
    void testoA(int rec, int da, const QString &t, int massimo)
    {
        const QByteArray b = codifica(rec, t, massimo).left(massimo);
        uint16(rec, da, quint16(b.size()));
        metti(rec, da + DimLunghezza, b);
    }
    // The Windows-1252 bytes of `t`; a text that does not come back whole from at most
    // `massimo` bytes is refused.
    QByteArray codifica(int rec, const QString &t, int massimo)
    {
        bool intero = true;
        const QByteArray b = Cp1252::fromUnicode(t, &intero);
        if (m_rifiutato != 0)
            return b;
        if (!intero) {
            m_rifiutato = rec;
            m_motivo = QStringLiteral("il testo contiene caratteri che il file non può contenere (%1)")
                           .arg(Cp1252::unrepresentable(t));
        } else if (b.size() > massimo) {
            m_rifiutato = rec;
            m_motivo = QStringLiteral("il testo è lungo %1 caratteri, il file ne può contenere al più %2")
                           .arg(b.size())
                           .arg(massimo);
        }
        return b;
    }

    QByteArray m_dati;
    int m_rifiutato = 0;
    QString m_motivo;
};

// Reads fields from the file's bytes; the first failure stops it and is remembered.
class Lettore
{
public:
    explicit Lettore(QByteArray dati) : m_dati(std::move(dati)) {}

    bool ok() const { return m_errore.isEmpty(); }
    QString errore() const { return m_errore; }
    int recordFallito() const { return m_record; }

    void reale(int rec, float &v)
    {
        quint32 u;
        if (uint32(rec, 0, u))
            v = std::bit_cast<float>(u);
    }
    void int16(int rec, qint16 &v)
    {
        quint16 u;
        if (uint16(rec, 0, u))
            v = qint16(u);
    }
    void int32(int rec, qint32 &v)
    {
        quint32 u;
        if (uint32(rec, 0, u))
            v = qint32(u);
    }
    void testo(int rec, QString &t) { testoA(rec, 0, MaxTesto, t); }
    void testoFisso(int rec, QString &t, int n)
    {
        QByteArray b;
        if (prendi(rec, 0, n, b))
            t = Cp1252::toUnicode(b);
    }
    void valore(int rec, Valore &v)
    {
        quint16 tipo;
        if (!uint16(rec, 0, tipo))
            return;
        switch (qint16(tipo)) {
        case TipoVuoto: v = Valore(); return;
        case TipoInt16: {
            quint16 u;
            if (uint16(rec, DimTipo, u))
                v = ValoreInt16(qint16(u));
            return;
        }
        case TipoInt32: {
            quint32 u;
            if (uint32(rec, DimTipo, u))
                v = QVariant::fromValue<qint32>(qint32(u));
            return;
        }
        case TipoFloat: {
            quint32 u;
            if (uint32(rec, DimTipo, u))
                v = QVariant::fromValue<float>(std::bit_cast<float>(u));
            return;
        }
        case TipoDouble: {
            quint64 u;
            if (uint64(rec, DimTipo, u))
                v = ValoreDouble(std::bit_cast<double>(u));
            return;
        }
        case TipoTesto: {
            QString t;
            if (testoA(rec, DimTipo, MaxTestoValore, t))
                v = t;
            return;
        }
        default: fallisci(rec, QStringLiteral("tipo di valore %1 non previsto").arg(qint16(tipo)));
        }
    }

    // Record 1: the text, or nothing when it cannot be read; never a failure.
    QString versione()
    {
        QString t;
        if (!testoA(RecVersione, 0, MaxTesto, t))
            t.clear();
        m_errore.clear();
        m_record = 0;
        return t;
    }

    // Marks the read failed at record `rec`, unless an earlier failure stands.
    void fallisci(int rec, const QString &perche)
    {
        if (m_errore.isEmpty()) {
            m_record = rec;
            m_errore = QStringLiteral("Record %1: %2.").arg(rec).arg(perche);
        }
    }

private:
    // Bytes [da, da + n) of record rec; `da + n` never passes the record's end.
    bool prendi(int rec, int da, int n, QByteArray &b)
    {
        if (!ok())
            return false;
        Q_ASSERT(da + n <= DimensioneRecord);
        const qint64 pos = Posizione(rec) + da;
        if (pos + n > m_dati.size()) {
            fallisci(rec, QStringLiteral("il file termina prima della fine del campo"));
            return false;
        }
        b = m_dati.mid(pos, n);
        return true;
    }
    template <class T> bool numero(int rec, int da, T &v)
    {
        QByteArray b;
        if (!prendi(rec, da, int(sizeof(T)), b))
            return false;
        v = qFromLittleEndian<T>(b.constData());
        return true;
    }
    bool uint16(int rec, int da, quint16 &v) { return numero(rec, da, v); }
    bool uint32(int rec, int da, quint32 &v) { return numero(rec, da, v); }
    bool uint64(int rec, int da, quint64 &v) { return numero(rec, da, v); }
    bool testoA(int rec, int da, int massimo, QString &t)
    {
        quint16 n;
        if (!uint16(rec, da, n))
            return false;
        // A length the record cannot hold is damage: reading it would run into the next record.
        if (n > massimo) {
            fallisci(rec, QStringLiteral("lunghezza del testo %1 oltre i %2 caratteri del record").arg(n).arg(massimo));
            return false;
        }
        QByteArray b;
        if (!prendi(rec, da + DimLunghezza, n, b))
            return false;
        t = Cp1252::toUnicode(b);
        return true;
    }

    const QByteArray m_dati;
    QString m_errore;
    int m_record = 0;
};

// Writes the whole of `dati` to `dev`, which may take part of the bytes at a time; only
// a refusal stops the write. False, with the reason in *errore, when not every byte went.
bool ScriviTutto(QIODevice &dev, const QByteArray &dati, QString *errore);

} // namespace RecordFissi
