#pragma once
// Fixture: working copies of the shipped archives, open, with no card left over from
// another test and the card counters at zero for the test (put back after it).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "archives/windows/ModLutria_Acciaio.h"
#include "archives/windows/SchedaAcciaio.h"
#include "archives/windows/SchedaProf.h"
#include "archives/windows/SchedeProfili.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "ArchiviDiProva.h"

class SchedeDiProva : public ArchiviDiProva
{
protected:
    void SetUp() override
    {
        ArchiviDiProva::SetUp();
        apri();
        m_contatori = {NumSchedeAcciaio, NumSchedeProf};
        NumSchedeAcciaio = 0;
        NumSchedeProf = 0;
    }
    void TearDown() override
    {
        // Collected first: deleting a card also deletes its pop-ups, which are top-level too.
        QList<QWidget *> schede;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<SchedaAcciaio *>(w) || qobject_cast<SchedaProf *>(w))
                schede << w;
        qDeleteAll(schede);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NumSchedeAcciaio = m_contatori.first;
        NumSchedeProf = m_contatori.second;
        ArchiviDiProva::TearDown();
    }

    // Cards still open, of one kind.
    template <class T> static int aperte()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<T *>(w) && w->isVisible())
                ++n;
        return n;
    }

    static RecordsetRef materiali(const QString &sql, const QVariantList &parametri = {})
    {
        RecordsetRef rs;
        QString errore;
        LeggiRecordset_Materiali(rs, sql, errore, parametri);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        return rs;
    }
    static RecordsetRef profili(const QString &sql, const QVariantList &parametri = {})
    {
        RecordsetRef rs;
        QString errore;
        LeggiRecordset_Profili(rs, sql, errore, parametri);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        return rs;
    }

    std::pair<qint16, qint16> m_contatori; // steel and section cards counted before the test

    // A steel every quantity of which lies in its domain (boxes 2 to 8).
    static void acciaioValido(SchedaAcciaio *s)
    {
        s->Text1[2]->setText(QStringLiteral("235"));
        s->Text1[3]->setText(QStringLiteral("360"));
        s->Text1[4]->setText(QStringLiteral("210000"));
        s->Text1[5]->setText(QStringLiteral("80769"));
        s->Text1[6]->setText(QStringLiteral("0,3"));
        s->Text1[7]->setText(QStringLiteral("0,000012"));
        s->Text1[8]->setText(QStringLiteral("7850"));
    }

    // A section every quantity of which lies in its domain (an IPE 120, boxes 1 to 12).
    static void profiloValido(SchedaProf *s)
    {
        const char *misure[12] = {"120", "64", "4,4", "6,3", "13,2", "10,4", "317,8", "52,96", "4,9", "27,67",
                                  "8,65", "1,45"};
        for (int i = 1; i <= 12; ++i)
            s->Text1[i]->setText(QString::fromLatin1(misure[i - 1]));
    }

    // Types into a box as a user does (replacing what it holds).
    static void scrivi(QLineEdit *box, const QString &testo)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, testo);
    }
};
