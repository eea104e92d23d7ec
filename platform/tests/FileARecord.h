#pragma once
// For the tests of files made of fixed-size records: .hex listings of hand-made files, one
// record of a file, and a device that fails part-way through reading or writing.
// TEST_DATA_DIR is the including test target's data folder.

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <cstring>
#include <gtest/gtest.h>

namespace TestSupport {

// The whole file of `records` records of `record` bytes described by a .hex listing in the test
// data: a line `N: hex bytes` starts record N (from 1) with those bytes, the rest is zero.
inline QByteArray LeggiHex(const QString &nome, int records, int record)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << nome.toStdString();
    QByteArray dati(records * record, '\0');
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const int duepunti = riga.indexOf(QLatin1Char(':'));
        const int rec = riga.left(duepunti).toInt();
        const QByteArray byte = QByteArray::fromHex(riga.mid(duepunti + 1).toLatin1());
        EXPECT_LE(byte.size(), record) << "record " << rec;
        EXPECT_LE(rec, records);
        std::memcpy(dati.data() + (rec - 1) * record, byte.constData(), byte.size());
    }
    return dati;
}

// Record `rec` (from 1) of a file of `record`-byte records.
inline QByteArray RecordDi(const QByteArray &file, int rec, int record)
{
    return file.mid((rec - 1) * record, record);
}

// `file` with the 16-bit little-endian `valore` at byte `da` of record `rec` (from 1).
inline QByteArray ConIntero16(QByteArray file, int rec, int da, quint16 valore, int record)
{
    file[(rec - 1) * record + da] = char(valore & 0xFF);
    file[(rec - 1) * record + da + 1] = char(valore >> 8);
    return file;
}

// A device holding `dati` that fails once `limite` bytes have gone through it; `scritti` keeps
// what was written before the failure.
class DispositivoGuasto : public QIODevice
{
public:
    DispositivoGuasto(qint64 limite, QByteArray dati = {}) : m_limite(limite), m_dati(std::move(dati)) {}

    QByteArray scritti;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = qMin(max, qMin<qint64>(m_limite, m_dati.size()) - m_pos);
        if (n <= 0) {
            setErrorString(QStringLiteral("guasto del disco simulato"));
            return -1;
        }
        std::memcpy(data, m_dati.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 n = qMin(len, m_limite - scritti.size());
        if (n <= 0) {
            setErrorString(QStringLiteral("guasto del disco simulato"));
            return -1;
        }
        scritti.append(data, n);
        return n;
    }

private:
    qint64 m_limite;
    QByteArray m_dati;
    qint64 m_pos = 0;
};

} // namespace TestSupport
