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

    // The quantities a steel card may not leave blank: fyk, ftk and E (boxes 2 to 4).
    static void acciaioValido(SchedaAcciaio *s)
    {
        s->Text1[2]->setText(QStringLiteral("235"));
        s->Text1[3]->setText(QStringLiteral("360"));
        s->Text1[4]->setText(QStringLiteral("210000"));
    }

    // Types into a box as a user does (replacing what it holds).
    static void scrivi(QLineEdit *box, const QString &testo)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, testo);
    }
};
