// The settings store both ways over generated content: names and values holding every
// character of the code page and beyond it, controls, line breaks, the file's own separator
// and escape character, a comment's mark and blanks at the ends, written one by one and all
// at once, then read back from the file by a store that starts afresh.
#include <QFile>
#include <gtest/gtest.h>

#include "LettereCp1252.h"
#include "TestSupport.h"
#include "platform/SettingsStore.h"

namespace {

using GiroImpostazioniTest = TestSupport::Sandbox;

struct Voce
{
    QString app, sezione, chiave, valore;
};

// The generated entries: each text at a different place of the names and of the value.
QList<Voce> VociGenerate()
{
    QString lettere;
    for (const auto &[c, b] : LettereCp1252::Tutte(0x01))
        lettere += c;
    const QStringList testi = {
        lettere,
        QStringLiteral("riga 1\r\nriga 2\nriga 3\rriga 4\r\n"),
        QStringLiteral("a\tb\t\tc\t"),
        QStringLiteral("\\"),
        QStringLiteral("fine con \\"),
        QStringLiteral("\\t non è un TAB, \\n non è un a capo, \\\\ due"),
        QStringLiteral("#commento"),
        QStringLiteral("  blank ai lati  "),
        QStringLiteral(" "),
        QString::fromUtf8("Ω ≥ ρ · 🙂 — città"),
        QString(QChar(0x2028)) + QStringLiteral("separatori") + QChar(0x2029) + QChar(0x85) + QChar(0x0B) + QChar(0x0C),
        QString(4000, QLatin1Char('w')),
    };
    QList<Voce> voci;
    int n = 0;
    for (const QString &t : testi) {
        ++n;
        voci.append({QStringLiteral("Orvanto"), QStringLiteral("Valori"), QStringLiteral("v%1").arg(n), t});
        voci.append({QStringLiteral("Orvanto"), t, QStringLiteral("chiave"), QStringLiteral("sezione %1").arg(n)});
        voci.append({QStringLiteral("Orvanto"), QStringLiteral("Chiavi"), t, QStringLiteral("chiave %1").arg(n)});
        voci.append({t, QStringLiteral("Sezione"), QStringLiteral("k"), QStringLiteral("programma %1").arg(n)});
    }
    voci.append({QStringLiteral("Orvanto"), QStringLiteral("Vuoti"), QString(), QString()});
    return voci;
}

TEST_F(GiroImpostazioniTest, WhatIsWrittenIsReadBackFromTheFile)
{
    const QList<Voce> voci = VociGenerate();
    for (const bool insieme : {false, true}) {
        SCOPED_TRACE(insieme ? "all in one write" : "one by one");
        SettingsStore &s = SettingsStore::instance();
        const QString file = percorso(insieme ? QStringLiteral("insieme.txt") : QStringLiteral("una.txt"));
        s.setFilePath(file);
        if (insieme) {
            QHash<QString, QVector<SettingsStore::Voce>> perApp;
            QStringList ordine;
            for (const Voce &v : voci) {
                if (!perApp.contains(v.app))
                    ordine << v.app;
                perApp[v.app].append({v.sezione, v.chiave, v.valore});
            }
            for (const QString &app : ordine)
                ASSERT_TRUE(s.setValues(app, perApp[app])) << s.lastError().toStdString();
        } else {
            for (const Voce &v : voci)
                ASSERT_TRUE(s.setValue(v.app, v.sezione, v.chiave, v.valore)) << s.lastError().toStdString();
        }

        s.setFilePath(percorso(QStringLiteral("altro.txt"))); // forget what is in memory
        s.setFilePath(file);
        for (const Voce &v : voci) {
            EXPECT_TRUE(s.contains(v.app, v.sezione, v.chiave))
                << v.app.toStdString() << " | " << v.sezione.toStdString() << " | " << v.chiave.toStdString();
            EXPECT_EQ(s.value(v.app, v.sezione, v.chiave, QStringLiteral("(assente)")).toStdString(),
                      v.valore.toStdString())
                << v.app.toStdString() << " | " << v.sezione.toStdString() << " | " << v.chiave.toStdString();
        }
        // The sections read back hold their keys in the order they were written.
        QStringList chiavi;
        for (const Voce &v : voci)
            if (v.app == QLatin1String("Orvanto") && v.sezione == QLatin1String("Chiavi"))
                chiavi << v.chiave;
        QStringList lette;
        for (const auto &[k, valore] : s.section(QStringLiteral("Orvanto"), QStringLiteral("Chiavi")))
            lette << k;
        EXPECT_EQ(lette, chiavi);
    }
}

} // namespace
